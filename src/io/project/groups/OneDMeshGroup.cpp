/*
 * Stores the project's 1D mesh in an HDF5 group and rebuilds it from there. Writing puts down
 * nodes and elements, then the river parts if the mesh is a river mesh, then properties and
 * datasets. Reading fills a fresh mesh that replaces the old one only once its geometry has passed
 * the checks; its datasets are attached afterwards. Node numbers count from 1 in the file and from
 * 0 in memory, so both directions must keep the same shift. Missing river groups mean empty lists,
 * while arrays that disagree with their counts fail the read.
 */
#include "io/project/groups/OneDMeshGroup.h"

#include <memory>
#include <numeric>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/materials/MaterialList.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "io/project/GroupItems.h"
#include "io/project/MeshGroupReaders.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/DatasetGroups.h"
#include "io/project/groups/MeshGroups.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

constexpr const char* kReadAs1D = "Mesh1D";
constexpr int kLineElementType = 100;
// The object kind of the 1D mesh's datasets.
constexpr int k1DMeshModuleKind = 11;

H5Handle genericGroup(hid_t parent, const char* name) {
  hid_t opened = -1;
  zqCreateGenericGroup(parent, name, &opened);
  return {opened, H5Gclose};
}

int countOf(std::size_t n) { return static_cast<int>(n); }

// Splits the points into three parallel arrays: index i in each belongs to point i. readLocations
// relies on the three having equal lengths.
void writeLocations(hid_t group, const std::vector<Point3d>& points, int compression) {
  std::vector<double> x, y, z;
  for (const Point3d& p : points) x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
  const int n = countOf(points.size());
  zqWriteDoubleArray(group, "X Locations", n, x.data(), compression);
  zqWriteDoubleArray(group, "Y Locations", n, y.data(), compression);
  zqWriteDoubleArray(group, "Z Locations", n, z.data(), compression);
}

// The length of a stored array; -1 when it is missing.
int storedLength(hid_t group, const char* name) {
  // Missing must differ from empty: 0 is a valid length, while the callers turn -1 into a failed
  // read.
  if (!daiHasItem(group, name)) return -1;
  int n = 0;
  zqGetDatasetSize(group, name, &n);
  return n;
}

// The three location arrays when each holds exactly n values; a missing count (n < 0) reads nothing.
bool readLocations(hid_t group, int n, std::vector<Point3d>& points) {
  if (n < 0) return false;
  // All three lengths are compared before any buffer is sized or any value read, so a mismatch
  // leaves the caller's points as they were.
  for (const char* name : {"X Locations", "Y Locations", "Z Locations"})
    if (storedLength(group, name) != n) return false;
  std::vector<double> x(static_cast<std::size_t>(n)), y(x.size()), z(x.size());
  zqReadDoubleArray(group, "X Locations", n, x.data());
  zqReadDoubleArray(group, "Y Locations", n, y.data());
  zqReadDoubleArray(group, "Z Locations", n, z.data());
  // Points are appended, not replaced; callers pass a list that is still empty.
  for (std::size_t i = 0; i < x.size(); ++i) points.push_back({x[i], y[i], z[i]});
  return true;
}

bool readInts(hid_t group, const char* name, int n, std::vector<int>& values) {
  // The stored length must equal n, because the read below fills exactly n values of a buffer
  // sized from n.
  if (n < 0 || storedLength(group, name) != n) return false;
  values.resize(static_cast<std::size_t>(n));
  zqReadIntArray(group, name, n, values.data());
  return true;
}

void writeNodesAndElements(hid_t group, const E1DMesh& mesh, int compression) {
  const int nodes = countOf(mesh.points.size());
  // The count is written even when it is 0; only the arrays are left out then.
  zqSetNodeCount(group, nodes);
  if (nodes > 0) {
    std::vector<double> x, y, z;
    for (const Point3d& p : mesh.points) x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
    zqWriteNodeX(group, nodes, x.data(), compression);
    zqWriteNodeY(group, nodes, y.data());
    zqWriteNodeZ(group, nodes, z.data());
  }
  const int elements = countOf(mesh.segments.size());
  zqSetElementCount(group, elements);
  // A mesh without segments gets neither element arrays nor the "Material" and "Id" properties.
  if (elements == 0) return;
  const std::vector<int> types(mesh.segments.size(), kLineElementType);
  std::vector<int> ends, ids(mesh.segments.size()), materials = mesh.elementMaterials;
  // Segment ends become 1-based node ids, two in a row per element: segments 0-1 and 1-2 are
  // stored as 1, 2, 2, 3. buildMesh takes the 1 off again.
  for (const E1DMesh::Segment& s : mesh.segments) ends.push_back(s.first + 1), ends.push_back(s.second + 1);
  std::iota(ids.begin(), ids.end(), 1);
  // The material array must have one entry per segment, but the mesh's own list may be shorter.
  // With 3 segments and 1 material, the last two elements get the default material; surplus
  // entries are cut off.
  materials.resize(mesh.segments.size(), mlGetDefaultMaterialId());
  zqWriteElementTypes(group, elements, types.data(), compression);
  zqWriteElementNodeIds(group, elements, 2, ends.data(), compression);
  hid_t opened = -1;
  // This call reports failure through its return value, so it is turned into the exception that
  // the header promises for library failures.
  if (xfOpenElementPropertyGroup(group, &opened) < 0) throw ZQFileError();
  const H5Handle properties(opened, H5Gclose);
  zqWriteIntArray(properties.get(), "Material", elements, materials.data(), compression);
  zqWriteIntArray(properties.get(), "Id", elements, ids.data(), compression);
}

// Writes one end of every structure as arrays in list order. Entry i of "Headwater", of
// "Tailwater" and of "Types" describes the same structure, which is how daiReadHdf5Structures
// joins them again.
void writeStructureSide(hid_t structures, const char* name, const std::vector<E1DMeshStruct>& list, bool headwater,
                        int compression) {
  const H5Handle side = genericGroup(structures, name);
  std::vector<Point3d> points;
  std::vector<int> attributes, junctionTypes;
  for (const E1DMeshStruct& s : list) {
    const E1DMeshStruct::End& end = headwater ? s.headwater : s.tailwater;
    points.push_back(end.at);
    attributes.push_back(end.attribute);
    junctionTypes.push_back(end.junctionType);
  }
  writeLocations(side.get(), points, compression);
  zqWriteIntArray(side.get(), "Att.", countOf(list.size()), attributes.data(), compression);
  zqWriteIntArray(side.get(), "JuncType", countOf(list.size()), junctionTypes.data(), compression);
}

void writeRiverModelParts(hid_t group, const E1DMeshWASH& mesh, int compression) {
  // Each of the three groups is created only for a list with entries; the readers take an absent
  // group as an empty list.
  if (!mesh.riverJunctions.empty()) {
    const H5Handle river = genericGroup(group, "RiverJuncs");
    const int n = countOf(mesh.riverJunctions.size());
    zqWriteIntArray(river.get(), "Size", 1, &n, -1);
    writeLocations(river.get(), mesh.riverJunctions, compression);
  }
  if (!mesh.storageJunctions.empty()) {
    const H5Handle storage = genericGroup(group, "StorageJuncs");
    std::vector<int> sizes;
    std::vector<Point3d> points;
    // Junctions are flattened into one run of points, with their sizes kept apart. Junctions of 2
    // and 3 points give "Size" 2, 3 and five locations, which the reader cuts back into the first
    // 2 and the next 3.
    for (const std::vector<Point3d>& junction : mesh.storageJunctions) {
      sizes.push_back(countOf(junction.size()));
      points.insert(points.end(), junction.begin(), junction.end());
    }
    zqWriteIntArray(storage.get(), "Size", countOf(sizes.size()), sizes.data(), compression);
    writeLocations(storage.get(), points, compression);
  }
  if (!mesh.structures.empty()) {
    const H5Handle structures = genericGroup(group, "Structures");
    const int n = countOf(mesh.structures.size());
    zqWriteIntArray(structures.get(), "NumStructs", 1, &n, -1);
    std::vector<int> types;
    for (const E1DMeshStruct& s : mesh.structures) types.push_back(s.kind);
    zqWriteIntArray(structures.get(), "Types", n, types.data(), compression);
    writeStructureSide(structures.get(), "Headwater", mesh.structures, true, compression);
    writeStructureSide(structures.get(), "Tailwater", mesh.structures, false, compression);
  }
}

bool readStructureSide(hid_t structures, const char* name, int n, std::vector<Point3d>& points,
                       std::vector<int>& attributes, std::vector<int>& junctionTypes) {
  if (!daiHasItem(structures, name)) return false;
  const H5Handle side = h5OpenGroup(structures, name);
  // The chain stops at the first array that is missing or not n long, so after a true result all
  // three lists hold n entries and can be indexed together.
  return side.valid() && readLocations(side.get(), n, points) && readInts(side.get(), "Att.", n, attributes) &&
         readInts(side.get(), "JuncType", n, junctionTypes);
}

// Builds the river model's mesh of the group; false when its arrays disagree with their counts.
bool buildMesh(hid_t group, E1DMeshWASH& mesh, bool& hasGuid) {
  MeshGroupNodes nodes;
  MeshGroupElements elements;
  if (!daiReadHdf5MeshNodes(group, nodes) || !daiReadHdf5MeshElements(group, elements)) return false;
  if (!daiReadHdf5RiverJunctions(group, mesh.riverJunctions) ||
      !daiReadHdf5StorageJunctions(group, mesh.storageJunctions) || !daiReadHdf5Structures(group, mesh.structures))
    return false;
  // Without this group, or without a GUID in it, hasGuid stays false and the caller makes a new
  // GUID; the mesh is then visible by default.
  if (daiHasItem(group, "PROPERTIES")) {
    hid_t opened = -1;
    if (xfOpenPropertyGroup(group, &opened) < 0) throw ZQFileError();
    const H5Handle properties(opened, H5Gclose);
    if (daiHasItem(properties.get(), "GUID")) hasGuid = zqReadGuid(properties.get(), &mesh.guid) >= 0;
    mesh.visible = daiReadIntItem(properties.get(), "Visible", 1) != 0;
  }
  EProgress progress;
  progress.Begin("Reading 1D mesh nodes");
  for (int i = 0; i < nodes.count(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    mesh.AddPoint(nodes.x[k], nodes.y[k], nodes.z[k]);
    progress.Update((i + 1.0) / nodes.count());
  }
  progress.End();
  progress.Begin("Reading 1D mesh elements");
  for (int e = 0; e < elements.count(); ++e) {
    progress.Update((e + 1.0) / elements.count());
    // Each element occupies maxNodes entries of the node list: with maxNodes 2, element 3 starts
    // at entry 6.
    const std::size_t row = static_cast<std::size_t>(e) * static_cast<std::size_t>(elements.maxNodes);
    // Ids turn 0-based here. An element with room for only one node gets -1 as its second end and
    // so fails the range check.
    const int first = elements.nodes[row] - 1, second = elements.maxNodes > 1 ? elements.nodes[row + 1] - 1 : -1;
    // Both ends must name a node that was read, since a segment refers to its points by index. One
    // bad element rejects the whole mesh, not just that segment.
    if (first < 0 || second < 0 || first >= nodes.count() || second >= nodes.count()) return false;
    mesh.AddSegment(first, second);
    // Without stored materials the mesh's list stays empty, and a later save fills it with the
    // default material.
    if (!elements.materials.empty())
      mesh.elementMaterials.push_back(mlEnsureMaterial(elements.materials[static_cast<std::size_t>(e)]));
  }
  return true;
}

// True when there is no mesh to lose or the user agrees to delete it. ok starts as false, so the
// mesh is kept unless the message box sets it.
bool mayReplaceMesh() {
  if (!ptGet1DMesh()) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "Only one 1D mesh can be displayed.  Delete existing mesh?", &ok);
  return ok;
}

// A false result is warned about by the project writer.
bool writeModule(ProjectWriteContext& context) {
  // No mesh is a success here, with no module group created. daiWriteHdf51DMesh answers false in
  // that case, so the test has to come first.
  if (!ptGet1DMesh()) return true;
  const H5Handle module = genericGroup(context.file, "1DMeshModule");
  return daiWriteHdf51DMesh(module.get(), context.compression, context);
}

}  // namespace

bool daiWriteHdf51DMesh(hid_t module, int compression, const ProjectWriteContext& context) {
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return false;
  hid_t opened = -1;
  zqCreateMeshGroup(module, "1DMesh", &opened);
  const H5Handle group(opened, H5Gclose);
  writeNodesAndElements(group.get(), *mesh, compression);
  // The river parts exist only on a river mesh; any other 1D mesh is stored with its nodes,
  // elements, properties and datasets alone.
  if (const E1DMeshWASH* wash = ptGetWash1DMesh()) writeRiverModelParts(group.get(), *wash, compression);
  // The kind written here is the one daInstall1DMeshProjectGroup registers the reader under, so
  // the two must stay the same constant.
  daiWriteHdf5MeshProperties(group.get(), mesh->visible != 0, mesh->guid, kReadAs1D);
  return daiWriteHdf5ObjectDatasets(group.get(), mesh->guid, mesh->nodeDataSets, mesh->vectorDataSets, context);
}

bool daiReadHdf5RiverJunctions(hid_t mesh, std::vector<Point3d>& junctions) {
  junctions.clear();
  EProgress progress;
  progress.Begin("Reading 1D mesh river junctions");
  if (!daiHasItem(mesh, "RiverJuncs")) return true;
  const H5Handle river = h5OpenGroup(mesh, "RiverJuncs");
  if (!river.valid()) return false;
  // The length of "X Locations" serves as the count the other two arrays must match. If it is
  // missing, the -1 makes readLocations answer false.
  return readLocations(river.get(), storedLength(river.get(), "X Locations"), junctions);
}

bool daiReadHdf5StorageJunctions(hid_t mesh, std::vector<std::vector<Point3d>>& junctions) {
  junctions.clear();
  EProgress progress;
  progress.Begin("Reading 1D mesh junctions with storage");
  if (!daiHasItem(mesh, "StorageJuncs")) return true;
  const H5Handle storage = h5OpenGroup(mesh, "StorageJuncs");
  std::vector<int> sizes;
  std::vector<Point3d> points;
  // The array's own length is the number of junctions; a missing "Size" gives -1 and fails.
  if (!storage.valid() || !readInts(storage.get(), "Size", storedLength(storage.get(), "Size"), sizes)) return false;
  // Every junction holds at least one point and together they hold exactly the stored points.
  long long total = 0;
  for (int size : sizes) {
    // A zero or negative size is refused, because the sizes later advance an iterator through the
    // points. Sizes 5 and -2 would otherwise add up to a plausible 3. The sum is 64 bits wide so
    // that large stored sizes cannot overflow it.
    if (size < 1) return false;
    total += size;
  }
  // Comparing comes first: once total equals a stored length, which is an int, narrowing it for
  // readLocations loses nothing.
  if (total != storedLength(storage.get(), "X Locations") || !readLocations(storage.get(), countOf(total), points))
    return false;
  auto next = points.begin();
  for (int size : sizes) {
    // The sizes add up to exactly the number of points, so the last slice ends at points.end().
    junctions.emplace_back(next, next + size);
    next += size;
  }
  return true;
}

bool daiReadHdf5Structures(hid_t mesh, std::vector<E1DMeshStruct>& structures) {
  structures.clear();
  if (!daiHasItem(mesh, "Structures")) return true;
  const H5Handle group = h5OpenGroup(mesh, "Structures");
  if (!group.valid()) return false;
  // A missing "NumStructs" counts as 0 and gives an empty list, not an error.
  const int n = daiReadIntItem(group.get(), "NumStructs", 0);
  if (n == 0) return true;
  std::vector<int> types, headAtt, headType, tailAtt, tailType;
  std::vector<Point3d> head, tail;
  if (n < 0 || !readInts(group.get(), "Types", n, types) ||
      !readStructureSide(group.get(), "Headwater", n, head, headAtt, headType) ||
      !readStructureSide(group.get(), "Tailwater", n, tail, tailAtt, tailType))
    return false;
  EProgress progress;
  progress.Begin("Reading 1D mesh structures");
  for (std::size_t i = 0; i < types.size(); ++i) {
    progress.Update((i + 1.0) / static_cast<double>(types.size()));
    // A stored type of 1 stays 1; any other value becomes 0.
    E1DMeshStruct s(types[i] == 1 ? 1 : 0);
    s.SetHeadwater(headAtt[i], head[i].x, head[i].y, head[i].z, headType[i]);
    s.SetTailwater(tailAtt[i], tail[i].x, tail[i].y, tail[i].z, tailType[i]);
    structures.push_back(s);
  }
  return true;
}

bool daiReadHdf51DMesh(hid_t group, ProjectReadContext& context) {
  // Declining the replacement is the user's choice and not a failed read, hence true.
  if (!mayReplaceMesh()) return true;
  // The mesh is built apart from the project's own, so a failed read only discards this object and
  // the displayed mesh stays.
  auto fresh = std::make_unique<E1DMeshWASH>();
  bool built = false, hasGuid = false;
  try {
    // A library exception ends up in the same warning as arrays that contradict each other.
    built = buildMesh(group, *fresh, hasGuid);
  } catch (const ZQexception&) {
    built = false;
  }
  if (!built) {
    utMessage(MSG_WARNING, "The 1D mesh cannot be read: the file's 1D mesh data are damaged.");
    return false;
  }
  // A mesh stored without its GUID gets a new one.
  if (!hasGuid || fresh->guid == Guid{}) fresh->guid = newGuid();
  // The plain pointer is taken before the move empties fresh; the dataset steps below reach the
  // mesh through it.
  E1DMesh* mesh = fresh.get();
  // From here on the project has the new mesh. If the datasets then fail, the function answers
  // false but the mesh stays.
  meSet1DMesh(std::move(fresh));
  mdSet1DMeshDispAttsChanged(true);
  DatasetGroupOwner owner;
  owner.scalars = &mesh->nodeDataSets;
  owner.vectors = &mesh->vectorDataSets;
  owner.moduleKind = k1DMeshModuleKind;
  // One dataset value belongs to each node, so the location count is the number of points.
  owner.numLocations = countOf(mesh->points.size());
  owner.parent = mesh->treeItem;
  try {
    if (!daiReadHdf5Datasets(group, owner, context.path)) return false;
  } catch (const ZQexception&) {
    return false;
  }
  // The river mesh's elevations are its first dataset, whichever one was active when it was saved.
  if (functionrec* first = mesh->nodeDataSets.head()) mesh->nodeDataSets.setSecondActive(first);
  return true;
}

void daInstall1DMeshProjectGroup() {
  daSetProjectGroupWriter(ProjectWriteStep::Mesh1D, writeModule);
  daSetProjectMeshGroupReader(kReadAs1D, daiReadHdf51DMesh);
}
