/*
 * Writes each TIN as a numbered mesh group and rebuilds TINs from such groups. Vertices become
 * nodes and triangles become elements of three node numbers, with the datasets of the vertices
 * stored after them. Reading gathers the group in a StoredTin, checks its counts, then makes a
 * TIN, applies the properties and builds the surface. Damage found while gathering leaves no TIN
 * behind, and a surface that fails later has its half-built TIN deleted. Datasets come last
 * because they need the final vertices.
 */
#include "io/project/groups/TinGroups.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/text/GuidText.h"
#include "data/materials/MaterialList.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/cards/TinCentroids.h"
#include "io/project/GroupItems.h"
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

// One type value is written for the whole mesh, since each element here has three corners.
constexpr int kLinearTriangle = 200;

void writeProperties(hid_t mesh, const tinrec& tin) {
  hid_t opened = -1;
  zqOpenPropertyGroup(mesh, &opened);
  const H5Handle properties(opened, H5Gclose);
  zqWriteString(properties.get(), "Name", tin.name);
  daiWriteIntItem(properties.get(), "Horizon ID", tin.horizonId);
  zqWriteGuid(properties.get(), tin.guid);
  daiWriteIntItem(properties.get(), "Material", tin.materialId);
  zqWriteString(properties.get(), "ReadAs", "TIN");
  daiWriteIntItem(properties.get(), "Visible", (tin.flags & TIN_VISIBLE) ? 1 : 0);
  // The item exists for the active TIN alone, and the reader goes by its presence, not its value.
  if (&tin == tnGetActiveTin()) daiWriteIntItem(properties.get(), "Active", 1);
}

// Vertices as node locations, triangles as node ids of the vertices' places counted from 1.
void writeGeometry(hid_t mesh, tinrec& tin, int compression) {
  // The corner numbers written below are vertex ids, so the ids must first match the places in the
  // list; after edits they need not.
  vrNumberVertices(tin.vertices);
  std::vector<double> x, y, z;
  x.reserve(static_cast<std::size_t>(tin.vertices.count));
  y.reserve(x.capacity());
  z.reserve(x.capacity());
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
    x.push_back(v->x);
    y.push_back(v->y);
    z.push_back(v->z);
  }
  const int numNodes = static_cast<int>(x.size());
  zqWriteNodeX(mesh, numNodes, x.data(), compression);
  zqWriteNodeY(mesh, numNodes, y.data());
  zqWriteNodeZ(mesh, numNodes, z.data());
  std::vector<int> ids;
  ids.reserve(3 * static_cast<std::size_t>(tin.triangles.count));
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next)
    for (const vertexrec* corner : t->corner) ids.push_back(corner ? corner->id : 0);
  // Three numbers per triangle: four vertices joined as 1 2 3 and 2 4 3 give six numbers and so
  // two elements. A missing corner is written as 0 to keep this step of three.
  const int numElements = static_cast<int>(ids.size() / 3);
  zqSetElementCount(mesh, numElements);
  zqWriteElementTypeSingle(mesh, kLinearTriangle);
  // A TIN may have vertices but no triangles; the element count of 0 is then stored without a node
  // number array, and the reader does not look for one.
  if (numElements > 0) zqWriteElementNodeIds(mesh, numElements, 3, ids.data(), compression);
}

// Holds what was read from a group until the TIN is made. The caller sets name and materialId
// beforehand, and they stay as set when the file has no such item.
struct StoredTin {
  std::string name;
  int horizonId = 0;
  int materialId = 0;
  Guid guid{};
  bool hasGuid = false;
  bool visible = true;
  bool active = false;
  std::vector<double> x, y, z;
  std::vector<int> corners;  // three vertex places (from 1) per triangle
};

void readProperties(hid_t mesh, StoredTin& stored) {
  if (!daiHasItem(mesh, "PROPERTIES")) return;
  hid_t opened = -1;
  if (xfOpenPropertyGroup(mesh, &opened) < 0) throw ZQFileError();
  const H5Handle properties(opened, H5Gclose);
  const hid_t group = properties.get();
  if (daiHasItem(group, "Name")) zqReadString(group, "Name", &stored.name);
  stored.horizonId = daiReadIntItem(group, "Horizon ID", 0);
  stored.materialId = daiReadIntItem(group, "Material", stored.materialId);
  if (daiHasItem(group, "GUID")) stored.hasGuid = zqReadGuid(group, &stored.guid) >= 0;
  stored.visible = daiReadIntItem(group, "Visible", 1) != 0;
  // Presence alone counts, to match the writer, which leaves the item out for other TINs.
  stored.active = daiHasItem(group, "Active");
}

// The node and element arrays; the stored counts must match the arrays' extents before anything
// is allocated for them. False for a damaged group.
bool readGeometry(hid_t mesh, StoredTin& stored) {
  int numNodes = 0;
  zqGetNodeCount(mesh, &numNodes);
  if (numNodes < 0) return false;
  // An empty TIN is valid; its elements are not looked at, since there would be no vertices for
  // them to name.
  if (numNodes == 0) return true;
  int numElements = 0;
  zqGetElementCount(mesh, &numElements);
  if (numElements < 0 || !daiExtentIs(mesh, "Nodes/NodeLocs", numNodes, 3)) return false;
  // With two triangles the array must be 2 by 3. The extents are checked here, the numbers inside
  // the array later in buildSurface.
  if (numElements > 0 && !daiExtentIs(mesh, "Elements/Nodeids", numElements, 3)) return false;
  const auto n = static_cast<std::size_t>(numNodes);
  stored.x.resize(n);
  stored.y.resize(n);
  stored.z.resize(n);
  zqReadNodeX(mesh, numNodes, stored.x.data());
  zqReadNodeY(mesh, numNodes, stored.y.data());
  zqReadNodeZ(mesh, numNodes, stored.z.data());
  stored.corners.resize(3 * static_cast<std::size_t>(numElements));
  if (numElements > 0) zqReadElementNodeIds(mesh, numElements, 3, stored.corners.data());
  return true;
}

// Builds the TIN's vertices and triangles; false when a triangle names a vertex outside the TIN.
// A triangle with a missing corner (place 0) is dropped.
// Each vertex is one step, each triangle two: made, then linked to its corners.
bool buildSurface(tinrec& tin, const StoredTin& stored) {
  EProgress progress;
  progress.Begin("Reading TIN");
  // Four vertices and two triangles make 4 + 2 * 2 = 8 steps, so the last vertex shows 0.5 and the
  // last link 1.0. The lower bound of 1 keeps the divisor from being zero for an empty TIN.
  const double steps = std::max(1.0, double(stored.x.size()) + 2.0 * double(stored.corners.size() / 3));
  double done = 0.0;
  // One longer than the vertex count, with null at index 0, so that the file's numbers from 1
  // index it directly and a missing corner (0) yields null.
  std::vector<vertexrec*> places(stored.x.size() + 1, nullptr);
  for (std::size_t i = 0; i < stored.x.size(); ++i) {
    progress.Update(++done / steps);
    vertexrec* vertex = nullptr;
    if (!vrAddVertex(tin.vertices, vertex, true) || !vertex) return false;
    vertex->x = stored.x[i];
    vertex->y = stored.y[i];
    vertex->z = stored.z[i];
    places[i + 1] = vertex;
  }
  vrNumberVertices(tin.vertices);
  // All corners are checked before the first triangle is made. With four vertices places has five
  // entries, so 4 passes and 5 is refused.
  for (int place : stored.corners)
    if (place < 0 || static_cast<std::size_t>(place) >= places.size()) return false;
  trInitTriangleList(tin.triangles);
  for (std::size_t i = 0; i < stored.corners.size(); i += 3) {
    progress.Update(++done / steps);
    vertexrec* a = places[static_cast<std::size_t>(stored.corners[i])];
    vertexrec* b = places[static_cast<std::size_t>(stored.corners[i + 1])];
    vertexrec* c = places[static_cast<std::size_t>(stored.corners[i + 2])];
    if (!a || !b || !c) continue;
    tintrianglerec* triangle = nullptr;
    trNewTriangle(tin.triangles, triangle);
    if (!triangle) return false;
    triangle->corner[0] = a, triangle->corner[1] = b, triangle->corner[2] = c;
  }
  // The list is turned round before linking, so the links are made in the triangles' final order.
  trReverseTriangleList(tin.triangles);
  // Linking is a pass of its own over the finished list, so dropped triangles are never linked to
  // a vertex.
  for (tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    progress.Update(++done / steps);
    trLinkTriangleToVertices(t);
  }
  return true;
}

// Runs before the surface is built, and touches nothing that depends on the vertices or triangles.
void applyProperties(tinrec& tin, const StoredTin& stored) {
  tnSetTinName(&tin, stored.name.c_str());
  tin.horizonId = stored.horizonId;
  // The material has to exist before the TIN refers to it, as the file may name an id that the
  // project does not have.
  mlEnsureMaterial(stored.materialId);
  tin.materialId = stored.materialId;
  // A GUID that another TIN already carries (a copied project part) stays the new one.
  if (stored.hasGuid && stored.guid != Guid{} && !tnFindTinByGuid(utGuidToText(stored.guid))) tin.guid = stored.guid;
  tnSetTinVisible(&tin, stored.visible, true);
}

}  // namespace

// The node count is stored even for an empty TIN, which then ends there: no geometry, element
// count or datasets follow.
bool daiWriteHdf5Tins(hid_t module, const ProjectWriteContext& context) {
  return daiWriteNumberedMeshGroups(module, "TIN", tnGetTins(), [&context](hid_t mesh, tinrec& tin) {
    writeProperties(mesh, tin);
    zqSetNodeCount(mesh, tin.vertices.count);
    if (tin.vertices.count == 0) return true;
    writeGeometry(mesh, tin, context.compression);
    return daiWriteHdf5ObjectDatasets(mesh, tin.guid, tin.vertices.scalars, tin.vertices.vectors, context);
  });
}

// False can mean two things: no TIN was made, or the TIN is there but its datasets could not all
// be read.
bool daiReadHdf5Tin(hid_t group, ProjectReadContext& context) {
  StoredTin stored;
  stored.name = daiGroupLeafName(group);
  // Must be set before readProperties, which falls back on this value when the group stores no
  // material.
  stored.materialId = mlGetDefaultMaterialId();
  try {
    readProperties(group, stored);
    if (!readGeometry(group, stored)) {
      utMessage(MSG_WARNING, "The TIN: " + stored.name + " cannot be opened and will be deleted.");
      return false;
    }
  } catch (const ZQexception&) {
    return false;
  }
  // Made only after the group has been read, so the failures above have nothing to undo.
  tinrec* tin = tnNewTin(true, nullptr, "tin (1)");
  if (!tin) return false;
  applyProperties(*tin, stored);
  if (!buildSurface(*tin, stored)) {
    utMessage(MSG_WARNING, "The TIN: " + stored.name + " cannot be opened and will be deleted.");
    // The TIN is already registered at this point and may hold part of its vertices and triangles,
    // so it has to be deleted and not just left.
    tnDeleteTin(tin);
    return false;
  }
  tnMoveTinsToEnd({tin});
  // The first TIN read is made active when none is, so that its node shows it from the start.
  if (stored.active || !tnHasActiveTin()) tnSetActiveTin(tin);
  // Needs the finished triangles, so it comes after buildSurface.
  dpComputeTinCentroids();
  DatasetGroupOwner owner;
  owner.scalars = &tin->vertices.scalars;
  owner.vectors = &tin->vertices.vectors;
  owner.moduleKind = 0;
  // Counts vertices, not triangles, so a triangle dropped for a missing corner does not upset the
  // match between dataset values and locations.
  owner.numLocations = tin->vertices.count;
  owner.parent = tin->treeItem;
  owner.vertices = &tin->vertices;
  return daiReadHdf5Datasets(group, owner, context.path);
}
