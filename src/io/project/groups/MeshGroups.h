#pragma once
// The 2D and 3D meshes in the project file: the mesh group "2DMesh" below "2DMeshModule" (or
// "3DMesh" below "3DMeshModule") holds the nodes sorted by id, the elements with their type codes,
// materials and ids and their nodes as 1-based places in that order, the mesh's properties
// ("Visible", "GUID", "ReadAs" = "Mesh2D" or "Mesh3D") and its node datasets. The node and element
// readers here serve every reader of a mesh group.
#include <hdf5.h>

#include <string>
#include <vector>

struct Guid;
struct ProjectReadContext;
struct ProjectWriteContext;

// Kinds of the mesh objects, as the writer and the dataset groups know them.
inline constexpr int MESH_KIND_2D = 3;
inline constexpr int MESH_KIND_3D = 6;

// Writes the mesh group of the 2D mesh (kind 3) or the 3D mesh (any other kind) into the open module
// group. False when a dataset or a library call failed; what was written stays in the file.
bool daiWriteHdf5Mesh(hid_t module, int kind, const ProjectWriteContext& context);
// Writes "Visible", "GUID" and "ReadAs" into the mesh group's "PROPERTIES". Throws ZQFileError.
void daiWriteHdf5MeshProperties(hid_t mesh, bool visible, const Guid& guid, const std::string& readAs);

struct MeshGroupNodes {
  std::vector<double> x, y, z;
  std::vector<int> ids;  // empty when the group stores no ids, or not one per node
  int count() const { return static_cast<int>(x.size()); }
};
// False when the stored node count does not match the locations (nothing is allocated for a count
// the arrays do not hold). Throws ZQFileError.
bool daiReadHdf5MeshNodes(hid_t mesh, MeshGroupNodes& nodes);

struct MeshGroupElements {
  std::vector<int> types;      // one per element
  std::vector<int> materials;  // empty when not stored one per element
  std::vector<int> ids;        // likewise
  int maxNodes = 0;            // columns of nodes
  std::vector<int> nodes;      // count x maxNodes 1-based node places; 0 or less in unused places
  int count() const { return static_cast<int>(types.size()); }
};
// False when the stored element count does not match the arrays. Throws ZQFileError.
bool daiReadHdf5MeshElements(hid_t mesh, MeshGroupElements& elements);

// Writes the arrays into the mesh group: the node ids and element materials and ids only when there
// is one per node or element. Throws ZQFileError.
void daiWriteHdf5MeshNodes(hid_t mesh, const MeshGroupNodes& nodes, int compression);
void daiWriteHdf5MeshElements(hid_t mesh, const MeshGroupElements& elements, int compression);

// The first of those groups whose "ReadAs" is "Mesh3D", opened (the caller closes it); -1 when none.
hid_t daiFindHdf53DMeshGroup(hid_t group);

// Reads the mesh group into the 2D or 3D mesh: a fresh record is filled first, and the project's
// mesh is replaced only once every node and element was read. A damaged group is reported and leaves
// the mesh as it was. True when the mesh and its datasets were read.
bool daiReadHdf5Mesh(hid_t group, bool is2D, ProjectReadContext& context);
// Asks before replacing a mesh that has nodes; true when the user declined (nothing is read),
// else the result of daiReadHdf5Mesh.
bool daReplaceMeshFromGroup(bool is2D, hid_t group, ProjectReadContext& context);

// The mesh steps of the project writer and the "Mesh2D" and "Mesh3D" group readers.
void daInstallMeshProjectGroups();
