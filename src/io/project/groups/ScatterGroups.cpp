/*
 * Carries the 2D and 3D scatter lists to and from numbered mesh groups. On writing, each set gives
 * its properties, its node count, its points and then its datasets. On reading, a group is first
 * gathered in a plain StoredSet, and a real set is made from it only once properties and points
 * have been read without fault, so a damaged group leaves the lists untouched. The finished set is
 * moved to the end of its list before its datasets are read into it. Writer and reader share the
 * "ReadAs" texts, which also select the reader for a group.
 */
#include "io/project/groups/ScatterGroups.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "geom/scatter/ScatterSet.h"
#include "io/project/GroupItems.h"
#include "io/project/MeshGroupReaders.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/DatasetGroups.h"
#include "io/project/groups/NumberedMeshGroups.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedDatasets.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

// Both the value stored in "ReadAs" and the key under which the reader is registered, so a changed
// text would leave existing groups without a matching reader.
constexpr const char* kScatterGroupsReadAs2D = "Scatterset2D";
constexpr const char* kScatterGroupsReadAs3D = "Scatterset3D";

// Throws before a handle is made, so the returned handle owns an opened group and closes it when
// it goes out of scope.
H5Handle openNodeProperties(hid_t mesh) {
  hid_t opened = -1;
  if (zqOpenNodePropertyGroup(mesh, &opened) < 0) throw ZQFileError();
  return {opened, H5Gclose};
}

void writeProperties(hid_t mesh, scatterrec& set) {
  hid_t opened = -1;
  zqOpenPropertyGroup(mesh, &opened);
  const H5Handle properties(opened, H5Gclose);
  const hid_t group = properties.get();
  zqWriteString(group, "Name", set.name);
  zqWriteGuid(group, set.guid);
  zqWriteString(group, "ReadAs", set.kind == SCATTER_KIND_2D ? kScatterGroupsReadAs2D : kScatterGroupsReadAs3D);
  // Written for the active set of the list alone; the reader takes a missing item as 0, which is
  // not active.
  if (scGetActiveScatterSet(scGetScatterList(set.kind)) == &set) daiWriteIntItem(group, "Active", 1);
  daiWriteIntItem(group, "Visible", set.visible ? 1 : 0);
  daiWriteIntItem(group, "Color", static_cast<int>(drColorToRGB(set.symbolAtt.GetColor())));
  daiWriteIntItem(group, "Size", set.symbolAtt.size);
  daiWriteIntItem(group, "Id", set.symbolAtt.id);
}

// Collects the vertex list into one array per column, all in list order, so that entry i of each
// array belongs to the same point. The caller has already stored points.count as the node count,
// and the list must hold just as many vertices for readPoints to accept the group.
void writePoints(hid_t mesh, scatterrec& set, int compression) {
  std::vector<double> x, y, z;
  std::vector<int> material, fixed;
  std::vector<std::string> labels;
  for (const vertexrec* v = set.points.head; v; v = v->next) {
    x.push_back(v->x), y.push_back(v->y), z.push_back(v->z);
    material.push_back(v->materialId);
    // Stored as 0 or 1 and not as the flag bit, so the file does not depend on the value of
    // VERTEX_FIXED.
    fixed.push_back(v->flags & VERTEX_FIXED ? 1 : 0);
    labels.push_back(v->name);
  }
  const int n = static_cast<int>(x.size());
  zqWriteNodeX(mesh, n, x.data(), compression);
  zqWriteNodeY(mesh, n, y.data());
  zqWriteNodeZ(mesh, n, z.data());
  const H5Handle properties = openNodeProperties(mesh);
  zqWriteIntArray(properties.get(), "Material", n, material.data(), compression);
  zqWriteIntArray(properties.get(), "Fixed", n, fixed.data(), compression);
  zqWriteStringListChecked(properties.get(), "Label", labels);
}

// Everything read from a group before a set exists. The initial values are what a set gets when
// the file lacks the item: 2D, visible, not active, symbol size 1. An empty material, fixed or
// labels column means it was not stored.
struct StoredSet {
  std::string name;
  int kind = SCATTER_KIND_2D;
  Guid guid{};
  bool hasGuid = false;
  bool visible = true;
  bool active = false;
  int color = 0, size = 1, symbol = 0;
  std::vector<double> x, y, z;
  std::vector<int> material, fixed;
  std::vector<std::string> labels;
};

void readProperties(hid_t mesh, StoredSet& stored) {
  // Not an error: the set keeps the initial values and the name the caller took from the group.
  if (!daiHasItem(mesh, "PROPERTIES")) return;
  hid_t opened = -1;
  if (xfOpenPropertyGroup(mesh, &opened) < 0) throw ZQFileError();
  const H5Handle properties(opened, H5Gclose);
  const hid_t group = properties.get();
  if (daiHasItem(group, "Name")) zqReadString(group, "Name", &stored.name);
  if (daiHasItem(group, "ReadAs")) {
    std::vector<std::string> readAs;
    zqReadStringList(group, "ReadAs", &readAs);
    // Anything but a single string equal to the 3D text, such as an empty list or an unknown word,
    // leaves the set 2D.
    if (readAs.size() == 1 && readAs[0] == kScatterGroupsReadAs3D) stored.kind = SCATTER_KIND_3D;
  }
  // A GUID that fails to read counts as none, and the set then keeps the one it was created with.
  if (daiHasItem(group, "GUID")) stored.hasGuid = zqReadGuid(group, &stored.guid) >= 0;
  stored.visible = daiReadIntItem(group, "Visible", 1) != 0;
  stored.active = daiReadIntItem(group, "Active", 0) == 1;
  stored.color = daiReadIntItem(group, "Color", 0);
  stored.symbol = daiReadIntItem(group, "Id", 0);
  stored.size = daiReadIntItem(group, "Size", 1);
}

// The stored point count must match the coordinate array before anything is allocated for it.
bool readPoints(hid_t mesh, StoredSet& stored) {
  int n = 0;
  zqGetNodeCount(mesh, &n);
  if (n < 0) return false;
  // A set without points is valid and may still own datasets, so this is a success with empty
  // arrays.
  if (n == 0) return true;
  // For n = 50 the array must be 50 by 3; any other extent marks the group as damaged, before the
  // vectors are sized from n.
  if (!daiExtentIs(mesh, "Nodes/NodeLocs", n, 3)) return false;
  const auto count = static_cast<std::size_t>(n);
  stored.x.resize(count), stored.y.resize(count), stored.z.resize(count);
  zqReadNodeX(mesh, n, stored.x.data());
  zqReadNodeY(mesh, n, stored.y.data());
  zqReadNodeZ(mesh, n, stored.z.data());
  if (!daiHasItem(mesh, "Nodes/PROPERTIES")) return true;
  const H5Handle properties = openNodeProperties(mesh);
  daiReadIntColumn(properties.get(), "Material", n, stored.material);
  daiReadIntColumn(properties.get(), "Fixed", n, stored.fixed);
  if (daiHasItem(properties.get(), "Label")) {
    zqReadStringList(properties.get(), "Label", &stored.labels);
    // makeSet indexes the labels by point, so a list of another length is dropped as a whole; the
    // points are then kept without stored names.
    if (stored.labels.size() != count) stored.labels.clear();
  }
  return true;
}

// Turns the gathered values into a set in the list of its kind, or gives null when none could be
// created. The optional columns are indexed by point, so each must be empty or as long as x.
scatterrec* makeSet(const StoredSet& stored) {
  scatterlisttype& list = scGetScatterList(stored.kind);
  scatterrec* set = stored.kind == SCATTER_KIND_2D ? scCreateScatterSet(list, true) : scCreate3DScatterSet(list, true);
  if (!set) return nullptr;
  scSetScatterSetName(set, stored.name);
  scSetScatterSetVisible(set, stored.visible, true);
  // A GUID another set already carries (an imported project part) stays the new one.
  if (stored.hasGuid && stored.guid != Guid{} && !scFindScatterSetByGuid(stored.guid)) set->guid = stored.guid;
  drColor color;
  // The colour was stored as a signed int; the cast back gives the same 32 bits even when the
  // stored number is negative.
  drSetColorValue(&color, static_cast<uint32_t>(stored.color));
  set->symbolAtt.SetColor(color);
  set->symbolAtt.id = stored.symbol;
  set->symbolAtt.size = stored.size;
  for (std::size_t i = 0; i < stored.x.size(); ++i) {
    vertexrec* v = nullptr;
    vrAddVertex(set->points, v, false);
    v->x = stored.x[i], v->y = stored.y[i], v->z = stored.z[i];
    if (!stored.material.empty()) v->materialId = stored.material[i];
    if (!stored.fixed.empty() && stored.fixed[i]) v->flags |= VERTEX_FIXED;
    if (!stored.labels.empty()) v->name = stored.labels[i];
  }
  // The finished list is turned round once and numbered afterwards, so that the numbers follow the
  // final order. Numbering first would leave them running backwards.
  vrReverseVertexList(set->points);
  vrNumberVertices(set->points);
  scComputeScatterSetCenter(set);
  return set;
}

}  // namespace

// The node count is stored for an empty set too, as readPoints relies on it to tell an empty set
// from one with points.
bool daiWriteHdf5ScatterSets(hid_t module, int kind, const ProjectWriteContext& context) {
  const std::vector<scatterrec*> sets = scGetScatterSets(scGetScatterList(kind));
  return daiWriteNumberedMeshGroups(module, "Scatter", sets, [&context](hid_t mesh, scatterrec& set) {
    writeProperties(mesh, set);
    zqSetNodeCount(mesh, set.points.count);
    // A set without points may still hold datasets: an empty DEM's "elevations".
    if (set.points.count > 0) writePoints(mesh, set, context.compression);
    // With neither points nor scalar datasets there is nothing more to store, and the set counts
    // as written.
    if (set.points.count == 0 && set.points.scalars.count() == 0) return true;
    return daiWriteHdf5ObjectDatasets(mesh, set.guid, set.points.scalars, set.points.vectors, context);
  });
}

// Returns false without a message when the library throws or no set can be made. A false from the
// datasets at the end is different: the set is already in its list and stays there.
bool daiReadHdf5ScatterSet(hid_t group, ProjectReadContext& context) {
  StoredSet stored;
  // Taken before the properties are read, so that a set without a stored name, and the warning
  // below, still have one.
  stored.name = daiGroupLeafName(group);
  try {
    readProperties(group, stored);
    if (!readPoints(group, stored)) {
      utMessage(MSG_WARNING, "The scatter set: " + stored.name + " cannot be opened and will be deleted.");
      return false;
    }
  } catch (const ZQexception&) {
    return false;
  }
  scatterrec* set = makeSet(stored);
  if (!set) return false;
  // Sets of a file follow the sets already there, in file order; the one marked active becomes so.
  scatterlisttype& list = scGetScatterList(set->kind);
  scatterrec* marked = stored.active ? set : nullptr;
  // The new set is taken to be the head of its list. With A and B present the list is C, A, B: the
  // head becomes A, C is cut loose, and the walk ends at B's next, giving A, B, C. In a list that
  // held nothing else the walk stops at the head itself, so that case needs no branch.
  list.head = set->next;
  set->next = nullptr;
  scatterrec** link = &list.head;
  while (*link) link = &(*link)->next;
  *link = set;
  if (marked) scSetActiveScatterSet(list, marked);
  // The owner points into the set itself, so the datasets land directly in its points. It is
  // filled after the points are built, because numLocations is their final count.
  DatasetGroupOwner owner;
  owner.scalars = &set->points.scalars;
  owner.vectors = &set->points.vectors;
  owner.moduleKind = set->kind;
  owner.numLocations = set->points.count;
  owner.parent = set->treeItem;
  owner.vertices = &set->points;
  return daiReadHdf5Datasets(group, owner, context.path);
}

// Registers one writer step per list but the same reader for both texts, since the reader finds
// the kind from the group itself.
void daInstallScatterProjectGroups() {
  for (const int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    const bool is2D = kind == SCATTER_KIND_2D;
    daSetProjectGroupWriter(is2D ? ProjectWriteStep::Scatter2D : ProjectWriteStep::Scatter3D,
                            [kind, is2D](ProjectWriteContext& context) {
                              // An empty list is a success and leaves no module group in the file.
                              if (!scGetScatterList(kind).head) return true;
                              hid_t opened = -1;
                              zqCreateGenericGroup(context.file, is2D ? "2DScatterModule" : "3DScatterModule", &opened);
                              const H5Handle module(opened, H5Gclose);
                              return daiWriteHdf5ScatterSets(module.get(), kind, context);
                            });
  }
  daSetProjectMeshGroupReader(kScatterGroupsReadAs2D, daiReadHdf5ScatterSet);
  daSetProjectMeshGroupReader(kScatterGroupsReadAs3D, daiReadHdf5ScatterSet);
}
