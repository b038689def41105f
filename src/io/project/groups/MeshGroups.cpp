/*
 * Writes the 2D and 3D meshes into groups of the project file and reads them back. Nodes and
 * elements pass through plain arrays in which an element names its nodes by place, counted from 1,
 * and not by id. Reading compares the array extents with the counts, builds a separate record and
 * only then hands it over as the program's mesh; visibility and datasets follow, as they belong to
 * the mesh then in place. A mesh with subdomains is written and read by its record instead of the
 * array builders. The installer at the end ties all this to the project writer and to the reader
 * chosen by a group's ReadAs text.
 */
#include "io/project/groups/MeshGroups.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/materials/MaterialList.h"
#include "data/tools/MeshNodeElevation.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshIdSorts.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "io/project/GroupItems.h"
#include "io/project/MeshGroupReaders.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/DatasetGroups.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

// Both texts are written as ReadAs and are also the keys under which the readers are registered,
// so changing one breaks the match with files already saved.
constexpr const char* kReadAs2D = "Mesh2D";
constexpr const char* kReadAs3D = "Mesh3D";

// Takes the library's opening function as a parameter, so one helper serves the property groups of
// a mesh, its nodes and its elements. A negative result becomes an exception, and callers need no
// check of their own.
H5Handle openPropertyGroup(hid_t (*open)(hid_t, hid_t*), hid_t mesh) {
  hid_t opened = -1;
  if (open(mesh, &opened) < 0) throw ZQFileError();
  return {opened, H5Gclose};
}

// Nodes in the order of their ids; the place of each node (from 1), by the node itself so that two
// nodes under one id still keep their own elements.
std::unordered_map<const noderec*, int> writeNodes(hid_t group, meshrec& mesh, int compression) {
  // Follows the list as it stands; the order by id comes from the sort that writeMesh runs
  // beforehand.
  MeshGroupNodes nodes;
  std::unordered_map<const noderec*, int> places;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    nodes.x.push_back(n->x), nodes.y.push_back(n->y), nodes.z.push_back(n->z);
    nodes.ids.push_back(n->id);
    // Taken after the push, so the first node gets 1. With the ids 5, 9 and 12 the places are 1, 2
    // and 3, and an element on the nodes 12 and 5 stores 3 and 1.
    places[n] = static_cast<int>(nodes.ids.size());
  }
  daiWriteHdf5MeshNodes(group, nodes, compression);
  return places;
}

void writeElements(hid_t group, const meshrec& mesh, const std::unordered_map<const noderec*, int>& places,
                   int compression) {
  const bool is2D = mesh.moduleKind == MESH_KIND_2D;
  MeshGroupElements elements;
  // The widest element is found first, because all rows of the node array share one length.
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    elements.maxNodes = std::max(elements.maxNodes, e->numNodes);
  elements.nodes.reserve(static_cast<std::size_t>(mesh.elements.count) * static_cast<std::size_t>(elements.maxNodes));
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    elements.types.push_back(elTypeCodeOfNodeCount(e->numNodes, is2D));
    elements.materials.push_back(e->material);
    elements.ids.push_back(e->id);
    // Shorter elements are filled up with 0, which is no valid place: with maxNodes 4, a triangle
    // becomes a row such as 3, 1, 2, 0. Each node of an element must be in the mesh's node list,
    // otherwise at() throws.
    for (int k = 0; k < elements.maxNodes; ++k) elements.nodes.push_back(k < e->numNodes ? places.at(e->nodes[k]) : 0);
  }
  daiWriteHdf5MeshElements(group, elements, compression);
}

// The node count of a stored type code; 0 for a code no shape has.
int nodesOfTypeCode(int code) {
  // Only these codes reach elNodeCountFromTypeCode. Any other value from a file gives 0, which
  // elementFault reports.
  static const int known[] = {200, 201, 210, 211, 300, 310, 320, 330};
  for (int k : known)
    if (k == code) return elNodeCountFromTypeCode(code);
  return 0;
}

// Why the stored element (row from 0) cannot be built: an unknown type, or a node the mesh does not
// hold or that it names twice; empty when it can.
std::string elementFault(const MeshGroupNodes& nodes, const MeshGroupElements& elements, std::size_t row) {
  const std::string element = "element " + std::to_string(row + 1);
  const int numNodes = nodesOfTypeCode(elements.types[row]);
  // A type with more nodes than a row holds would take its last places from the next element's
  // row.
  if (numNodes == 0 || numNodes > elements.maxNodes)
    return element + " has the type " + std::to_string(elements.types[row]) + ".";
  std::unordered_set<int> places;
  for (int k = 0; k < numNodes; ++k) {
    // Rows lie one after another: with maxNodes 4, node k = 1 of row 2 is at index 2 * 4 + 1 = 9.
    const int place = elements.nodes[row * static_cast<std::size_t>(elements.maxNodes) + static_cast<std::size_t>(k)];
    if (place < 1 || place > nodes.count())
      return element + " names the node " + std::to_string(place) + ", which the mesh does not hold.";
    // insert gives false in second when the place is already in the set.
    if (!places.insert(place).second) return element + " names the node " + std::to_string(place) + " twice.";
  }
  return {};
}

// Builds the group's nodes and elements in a fresh record. A node whose id is taken or not positive
// gets a new one, and an element that cannot be built is left out, each told once: one bad entry
// must not cost the whole mesh.
bool buildMesh(meshrec& fresh, const MeshGroupNodes& nodes, const MeshGroupElements& elements, const char* label) {
  // The nodes, then the elements, each element two steps: made, then linked to its nodes.
  EProgress progress;
  progress.Begin((std::string("Reading ") + label + " mesh nodes").c_str());
  // At least 1, so that the division for the progress never has a zero divisor.
  double steps = std::max(1, nodes.count());
  double done = 0.0;
  std::vector<noderec*> byPlace, renumbered;
  byPlace.reserve(static_cast<std::size_t>(nodes.count()));
  std::unordered_set<int> ids;
  int highest = 0;
  for (int i = 0; i < nodes.count(); ++i) {
    noderec* node = noNewNode(&fresh.nodes, true, false);
    if (!node) return false;
    // A group without stored ids gets 1, 2, 3 and so on in file order.
    node->id = nodes.ids.empty() ? i + 1 : nodes.ids[static_cast<std::size_t>(i)];
    // The first node with an id keeps it; later ones with the same id wait for a new one.
    if (node->id < 1 || !ids.insert(node->id).second) renumbered.push_back(node);
    highest = std::max(highest, node->id);
    node->x = nodes.x[static_cast<std::size_t>(i)];
    node->y = nodes.y[static_cast<std::size_t>(i)];
    node->z = nodes.z[static_cast<std::size_t>(i)];
    node->value = static_cast<float>(node->z);
    // Cleared here, as the mark depends on the elements; the linking loop below sets it for
    // midside nodes.
    node->flags &= ~NODE_MIDSIDE;
    // Index i holds the node of place i + 1, hence the place - 1 when the elements are built.
    // Renumbering does not disturb this, since elements never refer to ids.
    byPlace.push_back(node);
    progress.Update(++done / steps);
  }
  // Must wait until all nodes are in, because only then is the highest id known and no later node
  // can hold the new one. The ids 4, 4 and -1 become 4, 5 and 6.
  for (noderec* node : renumbered) node->id = ++highest;
  progress.End();  // a second Begin alone would leave the program busy after the read
  progress.Begin((std::string("Reading ") + label + " mesh elements").c_str());
  // Two steps per element: with 500 elements there are 1000, and making them all fills the first
  // half. The factor 2.0 keeps the product out of int arithmetic.
  steps = std::max(1.0, 2.0 * elements.count());
  done = 0.0;
  int refused = 0;
  std::string firstFault;
  // Made last first: each new element goes to the head, so the list ends in file order.
  for (int j = elements.count() - 1; j >= 0; --j) {
    const auto row = static_cast<std::size_t>(j);
    progress.Update(++done / steps);
    // Comes before the element is made, since the code below uses the places as indices into
    // byPlace without another check.
    if (const std::string fault = elementFault(nodes, elements, row); !fault.empty()) {
      ++refused;
      // Overwritten at each fault. As the rows run from last to first, the one left at the end is
      // the first in the file.
      firstFault = fault;
      continue;
    }
    const int numNodes = nodesOfTypeCode(elements.types[row]);
    // Without stored materials each element gets the default one; otherwise the stored id goes
    // through mlEnsureMaterial, and the id it returns is used.
    const int material =
        elements.materials.empty() ? mlGetDefaultMaterialId() : mlEnsureMaterial(elements.materials[row]);
    elementrec* e = nullptr;
    elNewElement(&fresh.elements, &e, material, numNodes, -1);
    if (!e) return false;
    e->id = elements.ids.empty() ? j + 1 : elements.ids[row];
    for (int k = 0; k < numNodes; ++k) {
      const int place = elements.nodes[row * static_cast<std::size_t>(elements.maxNodes) + static_cast<std::size_t>(k)];
      e->nodes[static_cast<std::size_t>(k)] = byPlace[static_cast<std::size_t>(place - 1)];
    }
  }
  const bool is2D = fresh.moduleKind == MESH_KIND_2D;
  for (elementrec* e = fresh.elements.head; e; e = e->next) {
    // In 2D elements with 6 or 8 nodes, corners and midside nodes alternate, so the odd indices
    // are midside: 1, 3 and 5 of six, and 7 as well of eight.
    if (is2D && (e->numNodes == 6 || e->numNodes == 8))
      for (int k = 1; k < e->numNodes; k += 2) e->nodes[static_cast<std::size_t>(k)]->flags |= NODE_MIDSIDE;
    // The centroid and the links from nodes to elements need the node pointers, which the loop
    // above has set for all elements by now.
    elComputeCentroid(e);
    noAddElementToNodes(e);
    progress.Update(++done / steps);
  }
  // Called once the new node ids are given out and the elements are in the list.
  fresh.UpdateIds();
  const std::string mesh = std::string("The ") + label + " mesh";
  if (!renumbered.empty())
    utMessage(MSG_WARNING, mesh + " held " + std::to_string(renumbered.size()) +
                               " node(s) whose id was taken or not positive; they were given new ids.");
  if (refused > 0)
    utMessage(MSG_WARNING, mesh + " held " + std::to_string(refused) +
                               " element(s) that cannot be built; they were left out. The first: " + firstFault);
  return true;
}

// The initial values stand for a group without "PROPERTIES": a visible mesh that brings no GUID.
struct StoredProperties {
  bool visible = true;
  Guid guid{};
  bool hasGuid = false;
};

StoredProperties readProperties(hid_t group) {
  StoredProperties stored;
  if (!daiHasItem(group, "PROPERTIES")) return stored;
  const H5Handle properties = openPropertyGroup(xfOpenPropertyGroup, group);
  // True only when the read succeeds, so a GUID that does not read is treated like an absent one.
  if (daiHasItem(properties.get(), "GUID")) stored.hasGuid = zqReadGuid(properties.get(), &stored.guid) >= 0;
  stored.visible = daiReadIntItem(properties.get(), "Visible", 1) != 0;
  return stored;
}

bool writeMeshModule(ProjectWriteContext& context, int kind) {
  meshrec& mesh = kind == MESH_KIND_2D ? me2DMesh() : me3DMesh();
  // An empty mesh leaves no module group in the file and counts as written.
  if (mesh.nodes.numNodes == 0) return true;
  hid_t opened = -1;
  zqCreateGenericGroup(context.file, kind == MESH_KIND_2D ? "2DMeshModule" : "3DMeshModule", &opened);
  const H5Handle module(opened, H5Gclose);
  return daiWriteHdf5Mesh(module.get(), kind, context);
}

}  // namespace

void daiWriteHdf5MeshNodes(hid_t mesh, const MeshGroupNodes& nodes, int compression) {
  const int count = nodes.count();
  // The count is stored even when it is 0, so the reader finds an empty mesh and not a missing
  // number.
  zqSetNodeCount(mesh, count);
  if (count == 0) return;
  // X goes first and alone takes the compression. The three coordinates share one dataset, which
  // the reader checks as "Nodes/NodeLocs" with three columns.
  zqWriteNodeX(mesh, count, nodes.x.data(), compression);
  zqWriteNodeY(mesh, count, nodes.y.data());
  zqWriteNodeZ(mesh, count, nodes.z.data());
  // Ids are optional for callers of this function: unless there is one for each node, none is
  // written and the reader's builder numbers the nodes itself.
  if (nodes.ids.size() != nodes.x.size()) return;
  const H5Handle properties = openPropertyGroup(xfOpenNodePropertyGroup, mesh);
  zqWriteIntArray(properties.get(), "Id", count, nodes.ids.data(), compression);
}

void daiWriteHdf5MeshElements(hid_t mesh, const MeshGroupElements& elements, int compression) {
  const int count = elements.count();
  zqSetElementCount(mesh, count);
  if (count == 0) return;
  zqWriteElementTypes(mesh, count, elements.types.data(), compression);
  // The node array must hold count * maxNodes values, row by row, with unused places filled.
  zqWriteElementNodeIds(mesh, count, elements.maxNodes, elements.nodes.data(), compression);
  const H5Handle properties = openPropertyGroup(xfOpenElementPropertyGroup, mesh);
  // Materials and ids are optional too, each on its own; an array of another length than the types
  // is left out.
  if (elements.materials.size() == elements.types.size())
    zqWriteIntArray(properties.get(), "Material", count, elements.materials.data(), compression);
  if (elements.ids.size() == elements.types.size())
    zqWriteIntArray(properties.get(), "Id", count, elements.ids.data(), compression);
}

void daiWriteHdf5MeshProperties(hid_t mesh, bool visible, const Guid& guid, const std::string& readAs) {
  hid_t opened = -1;
  zqOpenPropertyGroup(mesh, &opened);
  const H5Handle properties(opened, H5Gclose);
  daiWriteIntItem(properties.get(), "Visible", visible ? 1 : 0);
  zqWriteGuid(properties.get(), guid);
  zqWriteString(properties.get(), "ReadAs", readAs);
}

namespace {

bool writeMesh(hid_t module, int kind, const ProjectWriteContext& context) {
  const bool is2D = kind == MESH_KIND_2D;
  meshrec& mesh = is2D ? me2DMesh() : me3DMesh();
  // Sorting has to come before writing, since places follow the list order. It is skipped for a
  // mesh with subdomains, which writes itself below. A failed sort returns before any group is
  // made.
  if (!mesh.subdomains) {
    bool nodesFailed = false, elementsFailed = false;
    daSortNodesById(mesh.nodes, &nodesFailed);
    daSortElementsById(mesh.elements, &elementsFailed);
    if (nodesFailed || elementsFailed) return false;
  }
  hid_t opened = -1;
  zqCreateMeshGroup(module, is2D ? "2DMesh" : "3DMesh", &opened);
  const H5Handle group(opened, H5Gclose);
  if (mesh.subdomains) {
    if (!mesh.WriteSubdomainMesh(group.get(), context.compression)) {
      utMessage(MSG_ERROR, std::string("The subdomains of the ") + (is2D ? "2D" : "3D") + " mesh could not be saved.");
      return false;
    }
  } else {
    // writeNodes is an argument of the call, so it runs first, and its map of places is ready when
    // the elements are written.
    writeElements(group.get(), mesh, writeNodes(group.get(), mesh, context.compression), context.compression);
  }
  daiWriteHdf5MeshProperties(group.get(), mesh.visible, mesh.guid, is2D ? kReadAs2D : kReadAs3D);
  return daiWriteHdf5ObjectDatasets(group.get(), mesh.guid, mesh.nodes.scalarDataSets, mesh.nodes.vectorDataSets,
                                    context);
}

}  // namespace

// A library failure fails this mesh only: the project writer warns and goes on with the next group,
// and what was written stays in the file.
bool daiWriteHdf5Mesh(hid_t module, int kind, const ProjectWriteContext& context) {
  try {
    return writeMesh(module, kind, context);
  } catch (const ZQexception&) {
    return false;
  }
}

bool daiReadHdf5MeshNodes(hid_t mesh, MeshGroupNodes& nodes) {
  // Whatever the caller's arrays held is dropped, so ids left empty at the end mean that none were
  // read.
  nodes = {};
  int count = 0;
  zqGetNodeCount(mesh, &count);
  if (count < 0) return false;
  if (count == 0) return true;
  // The stored extent is compared before the arrays are sized, so a wrong count neither asks for
  // needless memory nor reads beyond the dataset.
  if (!daiExtentIs(mesh, "Nodes/NodeLocs", count, 3)) return false;
  const auto n = static_cast<std::size_t>(count);
  nodes.x.resize(n), nodes.y.resize(n), nodes.z.resize(n);
  zqReadNodeX(mesh, count, nodes.x.data());
  zqReadNodeY(mesh, count, nodes.y.data());
  zqReadNodeZ(mesh, count, nodes.z.data());
  if (daiHasItem(mesh, "Nodes/PROPERTIES")) {
    const H5Handle properties = openPropertyGroup(xfOpenNodePropertyGroup, mesh);
    daiReadIntColumn(properties.get(), "Id", count, nodes.ids);
  }
  return true;
}

bool daiReadHdf5MeshElements(hid_t mesh, MeshGroupElements& elements) {
  elements = {};
  int count = 0;
  zqGetElementCount(mesh, &count);
  if (count < 0) return false;
  if (count == 0) return true;
  int maxNodes = 0;
  if (!daiHasItem(mesh, "Elements/Nodeids")) return false;
  zqGetMaxNodesPerElement(mesh, &maxNodes);
  // Rows have 1 to 8 nodes, and the stored array must be exactly count by maxNodes, as that many
  // values are read into elements.nodes below.
  if (maxNodes < 1 || maxNodes > 8 || !daiExtentIs(mesh, "Elements/Nodeids", count, maxNodes)) return false;
  bool uniform = false;
  zqElementTypesAreUniform(mesh, &uniform);
  // The length of the type array is compared with the count only when the types differ from
  // element to element.
  if (!uniform) {
    int stored = 0;
    zqGetDatasetSize(mesh, "Elements/Types", &stored);
    if (stored != count) return false;
  }
  const auto n = static_cast<std::size_t>(count);
  elements.types.resize(n);
  zqReadElementTypes(mesh, count, elements.types.data());
  if (daiHasItem(mesh, "Elements/PROPERTIES")) {
    const H5Handle properties = openPropertyGroup(xfOpenElementPropertyGroup, mesh);
    daiReadIntColumn(properties.get(), "Material", count, elements.materials);
    daiReadIntColumn(properties.get(), "Id", count, elements.ids);
  }
  elements.maxNodes = maxNodes;
  elements.nodes.resize(n * static_cast<std::size_t>(maxNodes));
  zqReadElementNodeIds(mesh, count, maxNodes, elements.nodes.data());
  return true;
}

// Returns the first 3D mesh group still open: release() takes the id from the handle, and the
// caller must close it. The handles of other groups close as the loop moves on. A library failure
// gives -1, just as finding nothing does.
hid_t daiFindHdf53DMeshGroup(hid_t group) {
  std::vector<std::string> paths;
  try {
    daiListHdf5MeshGroups(group, paths);
    for (const std::string& path : paths) {
      H5Handle mesh = h5OpenGroup(group, path.c_str());
      if (mesh.valid() && daiReadMeshGroupReadAs(mesh.get()) == kReadAs3D) return mesh.release();
    }
  } catch (const ZQexception&) {
  }
  return -1;
}

bool daiReadHdf5Mesh(hid_t group, bool is2D, ProjectReadContext& context) {
  const char* label = is2D ? "2D" : "3D";
  // Filled apart from the program's mesh, so the returns before daReplaceMeshWith leave the
  // present mesh in place.
  meshrec fresh(is2D ? MESH_KIND_2D : MESH_KIND_3D);
  MeshGroupNodes nodes;
  MeshGroupElements elements;
  StoredProperties stored;
  try {
    if (!daiReadHdf5MeshNodes(group, nodes) || !daiReadHdf5MeshElements(group, elements)) {
      utMessage(MSG_WARNING, std::string("The ") + label + " mesh cannot be read: its counts do not match its arrays.");
      return false;
    }
    stored = readProperties(group);
  } catch (const ZQexception&) {
    return false;
  }
  // The counts and arrays were checked above for this kind of mesh as well, but its content comes
  // from ReadSubdomains, which gets the project's path and the group's path inside the file.
  if (daiHasItem(group, "Elements/PROPERTIES/Subdomains")) {
    std::string path;
    zqGetObjectPath(group, &path, false);
    if (!fresh.ReadSubdomains(group, is2D, context.path, path)) {
      utMessage(MSG_WARNING, "Error reading subdomains");
      return false;
    }
  } else if (!buildMesh(fresh, nodes, elements, label)) {
    return false;
  }
  // From here on the returned mesh is the one in use, and the later steps must work on it and not
  // on fresh.
  meshrec& mesh = daReplaceMeshWith(is2D, fresh);
  // A stored GUID equal to a default one counts as none, and the mesh keeps what it has.
  if (stored.hasGuid && stored.guid != Guid{}) mesh.guid = stored.guid;
  mesh.SetVisible(stored.visible, true);
  if (is2D)
    mdSet2DMeshDispAttsChanged(true);
  else
    mdSet3DMeshDispAttsChanged(true);
  DatasetGroupOwner owner;
  owner.scalars = &mesh.nodes.scalarDataSets;
  owner.vectors = &mesh.nodes.vectorDataSets;
  owner.moduleKind = mesh.moduleKind;
  // The owner describes the mesh after the replacement, so the datasets are read against the new
  // node count.
  owner.numLocations = mesh.nodes.numNodes;
  owner.parent = mesh.GetTreeItem();
  const bool datasetsRead = daiReadHdf5Datasets(group, owner, context.path);
  if (!datasetsRead) utMessage(MSG_WARNING, "Error reading mesh data sets.");
  // Tested after the datasets were read: the elevation function is built only when the file
  // brought no scalar dataset.
  if (mesh.nodes.scalarDataSets.count() == 0) noBuildNodeElevationFunction(&mesh);
  // A failure of the datasets alone gives false, yet the new mesh stays.
  return datasetsRead;
}

bool daReplaceMeshFromGroup(bool is2D, hid_t group, ProjectReadContext& context) {
  // A refusal is no failure: the group is passed over and the old mesh stays.
  if (!daMayReplaceMesh(is2D)) return true;
  return daiReadHdf5Mesh(group, is2D, context);
}

void daInstallMeshProjectGroups() {
  daSetProjectGroupWriter(ProjectWriteStep::Mesh2D,
                          [](ProjectWriteContext& context) { return writeMeshModule(context, MESH_KIND_2D); });
  daSetProjectGroupWriter(ProjectWriteStep::Mesh3D,
                          [](ProjectWriteContext& context) { return writeMeshModule(context, MESH_KIND_3D); });
  daSetProjectMeshGroupReader(kReadAs2D, [](hid_t group, ProjectReadContext& context) {
    return daReplaceMeshFromGroup(true, group, context);
  });
  daSetProjectMeshGroupReader(kReadAs3D, [](hid_t group, ProjectReadContext& context) {
    return daReplaceMeshFromGroup(false, group, context);
  });
  // A mesh group that tells no kind is taken for the 2D mesh while there is none; later ones are skipped.
  daSetProjectMeshGroupReader("", [](hid_t group, ProjectReadContext& context) {
    // With 2D nodes present the left side is true, so the group is skipped as a success and never
    // read. Otherwise there is nothing to replace, and daMayReplaceMesh is not asked.
    return me2DMesh().nodes.numNodes != 0 || daiReadHdf5Mesh(group, true, context);
  });
}
