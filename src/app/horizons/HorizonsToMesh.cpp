/*
 * Builds the 3D mesh from the horizons by extruding layers over the 2D mesh. The handler checks
 * the preconditions, runs the wizard and starts the conversion, which works directly on the
 * project's 2D and 3D mesh records. For each 2D piece it makes a primary TIN, interpolates and
 * intersects the surfaces at its vertices, reorders them to the 2D nodes, extrudes and finishes
 * the layers. With several subdomains the 3D record is a scratch that is handed to a builder and
 * emptied after each piece. Failures travel as HorException to one handler, while destructors
 * restore the 2D mesh's state.
 */
#include "app/horizons/HorizonsToMesh.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "app/tin/MeshToTin.h"
#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "core/view/DataExtents.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/New3DMeshFinish.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "geom/mesh/record/SubdomainMeshBuilder.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexList.h"
#include "map/commands/MapTo2DMesh.h"
#include "map/commands/MeshSetAside.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/SimulatorServices.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "map/meshgen/MeshingPolygons.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Returned by reference so that the setter can replace the stored wizard; it is empty until then.
std::function<bool(EHorizonsOptions&)>& meshWizard() {
  static std::function<bool(EHorizonsOptions&)> wizard;
  return wizard;
}

bool has3DMesh() {
  const meshrec& mesh = me3DMesh();
  // Subdomains count by themselves, because a mesh may have them while no nodes are loaded.
  return mesh.nodes.numNodes > 0 || mesh.elements.head || mesh.subdomains;
}

// The pieces of a 2D mesh of several subdomains, converted one at a time into a builder. A mesh of
// one subdomain is a plain mesh: it is converted as it stands and gets no builder.
class SubdomainPieces {
 public:
  SubdomainPieces() {
    meshrec& mesh2D = me2DMesh();
    if (!mesh2D.subdomains || mesh2D.subdomains->SubdomainCount() < 2) return;
    // The builder is made before any subdomain is hidden: the destructor does not run when a
    // constructor throws, so nothing may need restoring at this point.
    if (!meCreateSubdomainBuilder(&builder_, false)) throw HorException("Error creating mesh builder");
    mesh2D.GetSubdomainVisibility(shown_);
    mesh2D.GetSubdomainNames(names_);
    // Starting with the shown subdomains hidden lets the conversion see one piece at a time.
    for (int i = 0; i < Count(); ++i)
      if (shown_[static_cast<size_t>(i)]) mesh2D.HideSubdomain(i);
  }
  // Whatever way the conversion ended, the user's 2D mesh shows what it showed before.
  ~SubdomainPieces() {
    meDeleteSubdomainBuilder(&builder_);
    // For a plain mesh shown_ is empty and the loop does nothing.
    for (int i = 0; i < static_cast<int>(shown_.size()); ++i)
      if (shown_[static_cast<size_t>(i)]) me2DMesh().ShowSubdomain(i);
  }
  // The object owns a raw builder pointer; a copy would delete it a second time.
  SubdomainPieces(const SubdomainPieces&) = delete;
  SubdomainPieces& operator=(const SubdomainPieces&) = delete;

  // The builder is created just when the constructor finds two or more subdomains, so a null
  // pointer stands for a plain mesh.
  bool Several() const { return builder_ != nullptr; }
  // A plain mesh counts as one piece, which lets the conversion use the same loop for both cases.
  int Count() const { return Several() ? static_cast<int>(names_.size()) : 1; }
  void Show(int i) {
    if (Several()) me2DMesh().ShowSubdomain(i);
  }
  // Hands the 3D mesh made from piece i to the builder and empties the scratch for the next piece.
  void Take(int i, EHtoMesh& conversion) {
    meshrec& mesh3D = me3DMesh();
    // The mesh goes to the builder before the reset below empties it. The TIN, the surfaces and
    // the layers are dropped as well, since their sizes and order belong to this piece's nodes.
    meAddMeshToSubdomainBuilder(builder_, &mesh3D, names_[static_cast<size_t>(i)]);
    mesh3D.Reset();
    tnDeleteTin(conversion.primaryTin);
    me2DMesh().HideSubdomain(i);
    conversion.surfaces.clear();
    conversion.nodeLayers.clear();
    conversion.elementLayers.clear();
  }
  // The 3D mesh made of the pieces, showing those whose 2D pieces were shown; false when they are empty.
  bool Assemble() {
    // The caller turns false into the message that no nodes or elements were created.
    if (builder_->NodeCount() == 0 || builder_->ElementCount() == 0) return false;
    meshrec& mesh3D = me3DMesh();
    mesh3D.GetTreeItem();
    mesh3D.AdoptSubdomainBuilder(builder_, true);
    meDeleteSubdomainBuilder(&builder_);
    // The adopted pieces count as shown but none is loaded yet.
    for (int i = 0; i < static_cast<int>(shown_.size()); ++i)
      if (shown_[static_cast<size_t>(i)]) mesh3D.subdomains->Show(i, &mesh3D);
    meFinishNew3DMesh(mesh3D);
    return true;
  }

 private:
  ESubDomainMeshBuilder* builder_ = nullptr;
  std::vector<bool> shown_;
  std::vector<std::string> names_;
};

// A coverage the mesh can be built on: meshed by its own options, as one piece.
bool usableMeshingCoverage(const coveragerec* coverage) {
  // A null coverage and one without attributes are both refused.
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  return atts && atts->GetArealTypes().count("Meshing options") && !atts->GetArealTypes().count("Mesh Subdomains");
}

// Quiet meshing: no dialog and no drawing while the conversion uses the 2D mesh record.
class QuietMeshing {
 public:
  // The earlier flag is remembered and put back instead of simply switching quiet off, so the
  // guard can be nested, and an exception from the meshing restores it too.
  QuietMeshing() : was_(myiGetQuietFlag()) { myiSetQuietFlag(true); }
  ~QuietMeshing() { myiSetQuietFlag(was_); }
  QuietMeshing(const QuietMeshing&) = delete;
  QuietMeshing& operator=(const QuietMeshing&) = delete;

 private:
  bool was_;
};

}  // namespace

void bhSetMeshWizard(std::function<bool(EHorizonsOptions&)> wizard) { meshWizard() = std::move(wizard); }

bool EHorizons::RunMeshWizard(EHorizonsOptions& persistent) { return RunWizard(meshWizard(), persistent); }

EHtoMesh::~EHtoMesh() {
  // The destructor's body runs before the members are destroyed, so the TIN is gone before the
  // saved 2D mesh is released.
  if (primaryTin) tnDeleteTin(primaryTin);
}

// Row is the upper surface of the layer and row - 1 the lower, so row 0 has no layer to adjust.
// With a minimum of 2, surfaces at 10 and 10.5 become 8.5 and 10.5 in row 1, but 10 and 12 in a
// higher row. Raising a surface thins the layer above it, so rows have to be handled from the
// bottom up.
void EHtoMesh::AdjustLayerCell(int row, int column) {
  if (!options.useMinimumThickness || options.minimumThickness <= gmTolerance || row <= 0) return;
  std::vector<float>& upper = surfaces[static_cast<size_t>(row)];
  std::vector<float>& lower = surfaces[static_cast<size_t>(row - 1)];
  const auto c = static_cast<size_t>(column);
  const float thickness = upper[c] - lower[c];
  const auto minimum = static_cast<float>(options.minimumThickness);
  // A layer of zero or negative thickness is left alone, so a collapsed layer is not brought back
  // to life here.
  if (thickness <= 0.0f || thickness >= minimum) return;
  // The bottom surface gives way downwards; every other layer grows upwards.
  if (row == 1)
    lower[c] = upper[c] - minimum;
  else
    upper[c] = lower[c] + minimum;
}

// The TIN's vertices carry the ids of the 2D nodes but may come in another order. Ids are
// therefore mapped to list indices: nodes 5, 9 and 12 get 0, 1 and 2, and a vertex with id 12
// stores 2. A differing count or an unknown id ends the conversion, because the surfaces could not
// be assigned to nodes.
bool EHtoMesh::BuildPrimaryTin() {
  if (!options.use2DMesh) MeshCoverage();
  if (!tnConvert2DMeshtoTin(&primaryTin, false)) throw HorException(HorException::kAbort);
  const meshrec& mesh2D = me2DMesh();
  if (primaryTin->vertices.count != mesh2D.nodes.numNodes) throw HorException("Error generating primary TIN.");
  std::unordered_map<int, int> indexOfNode;
  int index = 0;
  for (const noderec* n = mesh2D.nodes.first.get(); n; n = n->next.get()) indexOfNode[n->id] = index++;
  // The method runs once per piece, so the previous piece's indices must go first.
  nodeOfVertex_.clear();
  for (const vertexrec* v = primaryTin->vertices.head; v; v = v->next) {
    const auto found = indexOfNode.find(v->id);
    if (found == indexOfNode.end()) throw HorException("Error generating primary TIN.");
    nodeOfVertex_.push_back(found->second);
  }
  return true;
}

void EHtoMesh::MeshCoverage() {
  // Set aside once per conversion: on a later call the 2D record holds the mesh made from the
  // coverage, which must not take the place of the user's saved mesh.
  if (!saved2DMesh_) saved2DMesh_ = std::make_unique<EMeshSetAside>(me2DMesh(), true);
  const ETreeItem* root = ptGetMapRoot();
  // A missing root, an unknown path and an item that is not a coverage all end as a null coverage,
  // which the check below rejects.
  const auto* cover = dynamic_cast<const ETreeItemCover*>(root ? ptFindItemByPath(root, options.meshingCoveragePath) : nullptr);
  meshingCoverage_ = cover ? cover->Coverage() : nullptr;
  if (!usableMeshingCoverage(meshingCoverage_)) throw HorException("Unable to find coverage to create 2D mesh. Aborting.");
  const QuietMeshing quiet;
  if (!feMapTo2DMesh(meshingCoverage_, true)) throw HorException(HorException::kAbort);
}

// Moves each value from its vertex position to its node position: with nodeOfVertex_ 2, 0, 1 the
// row 10, 20, 30 becomes 20, 30, 10. Call it once per set of surfaces, after the steps that work
// in vertex order and before the extrusion; a second call would shuffle the values again.
void EHtoMesh::SurfacesInNodeOrder() {
  for (std::vector<float>& row : surfaces) {
    std::vector<float> byNode(row.size());
    for (size_t v = 0; v < row.size() && v < nodeOfVertex_.size(); ++v)
      byNode[static_cast<size_t>(nodeOfVertex_[v])] = row[v];
    row = std::move(byNode);
  }
  // The layers stand on the user's 2D mesh, in its own coordinates.
  offset = {0, 0, 0};
}

bool bhiIsMeshingCoverageItem(const ETreeItem* item) {
  if (!item) return false;
  // Folders are accepted whatever they contain.
  if (item->GetKind() == TI_FOLDER) return true;
  if (const auto* model = dynamic_cast<const ETreeItemConMod*>(item)) {
    const EConModKVX* record = model->GetModel();
    // A model item without a record is refused.
    return record && (record->m_model == "FEMWATER" || record->m_model == "SEEP2D" || record->m_model == "WASH123D");
  }
  const auto* cover = dynamic_cast<const ETreeItemCover*>(item);
  return cover && usableMeshingCoverage(cover->Coverage());
}

// There are three outcomes: false after a warning when there is nothing to build on, an exception
// when the user keeps the old 3D mesh, and true otherwise. Callers have to be ready for the
// exception.
bool bhiCheckMeshingOptions() {
  bool coverageUsable = false;
  // The search ends at the first usable coverage.
  for (const coveragerec* c = feCoverageList.head; c && !coverageUsable; c = c->next) coverageUsable = usableMeshingCoverage(c);
  if (me2DMesh().nodes.numNodes == 0 && !coverageUsable) {
    utMessage(MSG_WARNING,
              "You must have a coverage with \"Meshing Options\" turned on ("
              "without \"Mesh Subdomains\" turned on) or "
              "a 2D mesh already defined to use this command. Aborting.");
    return false;
  }
  if (has3DMesh()) {
    bool remove = false;
    utAskYesNo(MSG_WARNING,
               "Only one 3D mesh can be defined at one time; "
               "delete existing mesh? ",
               &remove, nullptr);
    if (!remove) throw HorException(HorException::kAbort);
    daDelete3DMeshData();
  }
  return true;
}

bool bhHorizonsToMesh(EHtoMesh& conversion) {
  EProgress progress;
  meshrec& mesh3D = me3DMesh();
  try {
    conversion.offset = {0, 0, 0};
    const EHorizonsOptions& options = conversion.options;
    // The TINs are looked up just for the modes that need them; otherwise the paths are ignored.
    if (options.topMode == HOR_FROM_TIN) conversion.topTin = bhiFindTinByPath(options.topTinPath);
    if (options.bottomMode == HOR_FROM_TIN) conversion.bottomTin = bhiFindTinByPath(options.bottomTinPath);
    progress.Begin("Checking Horizons");
    bhiCheckMeshingOptions();
    progress.Update(0.33);
    conversion.CollectHorizons();
    progress.Update(0.66);
    conversion.BuildHorizonScatterSet();
    progress.Update(1.0);
    progress.End();
    // Declared inside the try block, so its destructor has restored the 2D mesh's display by the
    // time the handler below runs.
    SubdomainPieces pieces;
    for (int i = 0; i < pieces.Count(); ++i) {
      pieces.Show(i);
      bhiCheck2DMeshForHorizons();
      progress.Begin("Horizon to Mesh");
      // The order in this loop is fixed: interpolation needs the TIN's vertices, the intersection
      // works on values in vertex order, and the extrusion needs them in node order.
      conversion.BuildPrimaryTin();
      progress.Update(0.04);
      int n = 0;
      bhiInterpolateToPrimaryTin(conversion, n);
      progress.Update(0.4);
      conversion.IntersectSurfaces(n, false);
      conversion.SurfacesInNodeOrder();
      progress.Update(0.55);
      conversion.ExtrudeSolids();
      conversion.FinishMesh();
      if (pieces.Several()) pieces.Take(i, conversion);
      progress.Update(1.0);
      progress.End();
    }
    // For several pieces the 3D record was emptied after each one, so the result is judged by the
    // builder's content; a plain mesh is judged by the record itself.
    const bool made = pieces.Several() ? pieces.Assemble() : mesh3D.nodes.numNodes > 0 && mesh3D.elements.head;
    if (!made)
      throw HorException(
          "Error: No 3D mesh nodes or elements were created. "
          "Check the input data to make sure that the horizons "
          "are properly ordered and that the top and bottom "
          "elevations have been set appropriately.");
    return true;
  } catch (const HorException& e) {
    if (!e.IsAbort() && *e.what()) utMessage(MSG_WARNING, e.what());
    // The record may hold a half-built mesh, so both it and its tree item are removed.
    mesh3D.Reset();
    mesh3D.DeleteTreeItem();
    progress.Update(1.0);
    return false;
  }
}

void bhDoHorizonsToMesh() {
  EHtoMesh conversion;
  try {
    // Checked before the wizard opens, so the user does not fill it in for a conversion that
    // cannot start.
    if (!bhiCheckMeshingOptions()) return;
  } catch (const HorException&) {
    return;  // the user kept the existing 3D mesh
  }
  if (!conversion.RunMeshWizard(bhMeshHorizonsOptions())) return;
  EWaitCursor wait;
  wait.Begin();
  if (!bhHorizonsToMesh(conversion)) return;
  meshrec& mesh3D = me3DMesh();
  mesh3D.GetTreeItem();
  mesh3D.SetVisible(true, true);
  // The boundary lists do not describe the new elements, so they are marked as out of date.
  mesh3D.boundaryListsCurrent = false;
  mdSet3DMeshDispAttsChanged(true);
  // The observation points' cached weights in the old elements no longer hold.
  fcDeleteFlowObservationFiles();
  // The view is framed before the redraw is requested, so the new mesh is drawn with the new
  // extents.
  FrameAllData(0, 0);
  drRequestRedraw(0);
}
