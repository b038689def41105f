#pragma once
// Horizons -> 3D Mesh: the layered mesh built from the horizons over the project's 2D mesh becomes
// the project's 3D mesh. Collapsed layers are merged away, the layers of one material evened out and
// optionally subdivided and refined. A 2D mesh of several subdomains is converted piece by piece.
#include <functional>
#include <memory>
#include <vector>

#include "app/horizons/Horizons.h"
#include "map/commands/MeshSetAside.h"

class ETreeItem;
class coveragerec;

class EHtoMesh : public EHorizons {
 public:
  EHtoMesh() = default;
  // Deletes the primary TIN it made and puts a user's 2D mesh moved aside back.
  ~EHtoMesh() override;

  // Thickens a layer thinner than the minimum element thickness while the surfaces are stored.
  void AdjustLayerCell(int row, int column) override;

  // The primary TIN from the 2D mesh, its vertices standing on the 2D nodes. With a meshing coverage
  // as the source the user's 2D mesh is moved aside first and the coverage meshed in its place; a
  // path that names no usable coverage throws.
  bool BuildPrimaryTin();
  // The extruded layers into the final 3D mesh.
  void FinishMesh();
  // Evens out every run of layers of one material in each node column.
  void RespaceMaterialLayers();
  // Splits the layers of each material into its target thickness or layer count; false when the
  // option is off.
  bool SubdivideMaterialLayers();

  // Surface values come per primary TIN vertex; the layers stand on the 2D nodes in list order.
  void SurfacesInNodeOrder();

 private:
  // The meshing coverage of the options meshed into the emptied 2D mesh.
  void MeshCoverage();

  std::vector<int> nodeOfVertex_;  // the 2D node list index of each primary TIN vertex
  coveragerec* meshingCoverage_ = nullptr;
  std::unique_ptr<EMeshSetAside> saved2DMesh_;  // put back when the conversion ends
};

// True when the 2D mesh has nodes (or a usable meshing coverage exists) and no 3D mesh stands in the
// way: an existing 3D mesh is deleted after the user agreed; refusing throws the abort marker.
bool bhiCheckMeshingOptions();
// The conversion; true on success. A failure has been reported and leaves no 3D mesh.
bool bhHorizonsToMesh(EHtoMesh& conversion);
// The handler of Horizons -> 3D Mesh.
void bhDoHorizonsToMesh();
// The mesh wizard edits a copy of the options; true when it was finished. The window layer installs it.
void bhSetMeshWizard(std::function<bool(EHorizonsOptions& options)> wizard);

// Whether an explorer item belongs in the wizard's meshing-coverage tree: folders, the FEMWATER,
// SEEP2D and WASH123D conceptual models, and coverages with "Meshing options" and without
// "Mesh Subdomains".
bool bhiIsMeshingCoverageItem(const ETreeItem* item);
