#pragma once
// The object groups of an HDF5 project (ZOPA group type "MESH", anywhere in the file): each is told
// by its kind name ("TIN", "Scatterset2D", "Mesh2D", ...) and read by the reader registered for
// that kind, so TINs, scatter sets, solids and meshes share one walk in file order.
#include <hdf5.h>

#include <functional>
#include <string>
#include <vector>

struct ProjectReadContext;

// The kinds in the order in which a group's name is matched against them (as substrings).
inline constexpr const char* kMeshGroupKinds[] = {"TIN",    "Scatterset2D", "Scatterset3D", "Solid", "Mesh1D",
                                                  "Mesh2D", "Mesh3D",       "XSec",         "BHXSec"};

// Reads one open group of its kind; false when it did not read it (it has said why).
using ProjectMeshGroupReader = std::function<bool(hid_t group, ProjectReadContext& context)>;
// kind: one of kMeshGroupKinds, or "" for groups of no known kind. An empty reader removes it.
void daSetProjectMeshGroupReader(const std::string& kind, ProjectMeshGroupReader reader);
void daResetProjectMeshGroupReaders();

// The group's "PROPERTIES"/"ReadAs" when that holds exactly one string, else "".
std::string daiReadMeshGroupReadAs(hid_t group);
// The group's kind name: its "PROPERTIES"/"ReadAs" when that holds exactly one string, else one
// derived from its path or its first element type; "" when none applies.
std::string daiGetMeshGroupKindName(hid_t group);
// The first of kMeshGroupKinds contained in the kind name; "" when none is.
std::string daiMatchMeshGroupKind(const std::string& kindName);
// The paths of every group of type "MESH" below the group; empty when there are none.
void daiListHdf5MeshGroups(hid_t group, std::vector<std::string>& paths);
// Reads every mesh group of the file in list order with the reader of its kind. Throws ZQFileError.
void daiReadHdf5MeshGroups(ProjectReadContext& context);
