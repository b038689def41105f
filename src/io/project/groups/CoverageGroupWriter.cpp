/*
 * Turns coverages held as linked lists into HDF5 groups of parallel arrays. For each coverage the
 * header items go first, then the points, nodes, arcs with their vertices, arc groups and
 * polygons. Each feature writer walks its list once, collects rows in vectors and hands them to
 * the array helpers, so entry i of every row array in a group describes the same row. Features
 * refer to each other by id, not by position. A ZQexception raised while writing ends the coverage
 * it happens in and becomes a return code at the two public functions.
 */
#include "io/project/groups/CoverageGroupWriter.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/Messages.h"
#include "io/project/GroupItems.h"
#include "map/features/FeatureRecords.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

namespace {

// The handle carries H5Gclose, so the group is closed when the caller's scope ends, also when an
// exception leaves it early.
H5Handle createGroup(hid_t parent, const char* name) {
  hid_t group = -1;
  zqCreateGenericGroup(parent, name, &group);
  return {group, H5Gclose};
}

// Three columns that grow together: x, y and z must keep equal lengths, because writeCoordinates
// takes the row count from x alone.
struct Coordinates {
  std::vector<double> x, y, z;
  void reserve(std::size_t n) {
    x.reserve(n);
    y.reserve(n);
    z.reserve(n);
  }
  void add(const fpointrec* p) {
    x.push_back(p->x);
    y.push_back(p->y);
    z.push_back(p->z);
  }
};

void writeInts(hid_t group, const char* name, const std::vector<int>& values, int compression) {
  zqWriteIntArray(group, name, static_cast<int>(values.size()), values.data(), compression);
}

void writeCoordinates(hid_t group, const Coordinates& c, int compression) {
  const int n = static_cast<int>(c.x.size());
  zqWriteDoubleArray(group, "X Locations", n, c.x.data(), compression);
  zqWriteDoubleArray(group, "Y Locations", n, c.y.data(), compression);
  zqWriteDoubleArray(group, "Z Locations", n, c.z.data(), compression);
}

// Points and nodes in ascending feature id (the rows are put in order, the list is left as it is);
// the vertices in the node list are passed over.
void writePointGroup(hid_t coverage, const char* name, const fpointlist& list, int compression) {
  const H5Handle group = createGroup(coverage, name);
  std::vector<int> ids;
  Coordinates at;
  // A negative count would turn into a huge size when cast, hence the floor of 0. The count only
  // sizes the reservation; the rows come from walking the list.
  at.reserve(static_cast<std::size_t>(std::max(list.count, 0)));
  ids.reserve(at.x.capacity());
  for (const fpointrec* p = list.head; p; p = p->next) {
    if (!p->info) continue;
    ids.push_back(p->info->id);
    at.add(p);
  }
  // The group was created before the rows were gathered, so it exists in the file even when the
  // list gives none.
  if (ids.empty()) return;
  // Sorting goes through an index, so that ids and coordinates move together and the list keeps
  // its order. Ids 7, 3, 5 give the order 1, 2, 0, and rows 1, 2, 0 are then copied out as ids 3,
  // 5, 7. Equal ids keep their list order.
  if (!std::is_sorted(ids.begin(), ids.end())) {
    std::vector<std::size_t> order(ids.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&ids](std::size_t a, std::size_t b) { return ids[a] < ids[b]; });
    std::vector<int> sorted;
    Coordinates placed;
    sorted.reserve(ids.size());
    placed.reserve(ids.size());
    for (std::size_t i : order) {
      sorted.push_back(ids[i]);
      placed.x.push_back(at.x[i]), placed.y.push_back(at.y[i]), placed.z.push_back(at.z[i]);
    }
    ids.swap(sorted);
    at = std::move(placed);
  }
  writeInts(group.get(), "Id", ids, compression);
  writeCoordinates(group.get(), at, compression);
}

// One pass over the arcs fills two groups: one row per arc in "Arcs" and one per vertex link in
// "Vertices".
void writeArcsAndVertices(hid_t coverage, const coveragerec& c, int compression) {
  const H5Handle arcGroup = createGroup(coverage, "Arcs");
  const H5Handle vertexGroup = createGroup(coverage, "Vertices");
  std::vector<int> ids, node1, node2, vertexArcs, nodeCounts, distributions;
  std::vector<double> biases;
  Coordinates vertices;
  const auto arcs = static_cast<std::size_t>(std::max(c.arcs.count, 0));
  ids.reserve(arcs), node1.reserve(arcs), node2.reserve(arcs);
  for (const farcrec* arc = c.arcs.head; arc; arc = arc->next) {
    ids.push_back(arc->id);
    // An arc end without a node, or whose node has no info record, is stored as id 0.
    node1.push_back(arc->startNode && arc->startNode->info ? arc->startNode->info->id : 0);
    node2.push_back(arc->endNode && arc->endNode->info ? arc->endNode->info->id : 0);
    nodeCounts.push_back(arc->nodeCount);
    distributions.push_back(arc->distribution);
    biases.push_back(arc->bias);
    // Vertices carry no number of their own: their place along the arc is the order of their rows.
    // An arc with id 4 and three vertices adds 4, 4, 4 to "Arc Id".
    for (const fvertexlink* v = arc->vertices; v; v = v->next) {
      vertexArcs.push_back(arc->id);
      vertices.add(v->vertex);
    }
  }
  if (!ids.empty()) {
    writeInts(arcGroup.get(), "Id", ids, compression);
    writeInts(arcGroup.get(), "Node1 Id", node1, compression);
    writeInts(arcGroup.get(), "Node2 Id", node2, compression);
    // The node distribution of the meshing options.
    writeInts(arcGroup.get(), "Node Count", nodeCounts, compression);
    writeInts(arcGroup.get(), "Distribution", distributions, compression);
    zqWriteDoubleArray(arcGroup.get(), "Bias", static_cast<int>(biases.size()), biases.data(), compression);
  }
  // Arcs without vertices leave "Vertices" empty while "Arcs" is still filled.
  if (vertexArcs.empty()) return;
  writeInts(vertexGroup.get(), "Arc Id", vertexArcs, compression);
  writeCoordinates(vertexGroup.get(), vertices, compression);
}

// Membership is stored as pairs, the group id repeated for each arc linked to it. A group without
// links adds no row and so leaves no trace in the file.
void writeArcGroups(hid_t coverage, const coveragerec& c, int compression) {
  const H5Handle group = createGroup(coverage, "Arc Groups");
  std::vector<int> ids, arcs;
  for (const farcgrouprec* g = c.arcGroups.head; g; g = g->next)
    for (const farcgrouplink* link = g->arcLinks; link; link = link->next) {
      ids.push_back(g->id);
      arcs.push_back(link->arc->id);
    }
  if (ids.empty()) return;
  writeInts(group.get(), "Id", ids, compression);
  writeInts(group.get(), "Arc Id", arcs, compression);
}

// One row per side of a loop, with the meshing options of the side's two nodes for the polygon.
struct PolygonRows {
  // Filled only through addLoop, which appends to all five, so they stay equally long.
  std::vector<int> ids, arcs, loops, startOptions, endOptions;
  void addLoop(const fpolyrec* polygon, const farcsiderec* head, int loop) {
    for (const farcsiderec* side = head; side; side = side->next) {
      ids.push_back(polygon->id);
      arcs.push_back(side->arc->id);
      loops.push_back(loop);
      startOptions.push_back(side->nodeOptions[0]);
      endOptions.push_back(side->nodeOptions[1]);
    }
  }
};

void writePolygons(hid_t coverage, const coveragerec& c, int compression, bool writeMaterials) {
  const H5Handle group = createGroup(coverage, "Polygons");
  PolygonRows rows;
  std::vector<int> materials;
  for (const fpolyrec* polygon = c.polygons.head; polygon; polygon = polygon->next) {
    // Loop 0 is the outside and the holes count up from 1. A polygon with three outer sides and
    // one hole of two sides gives five rows with "Inner Poly" 0, 0, 0, 1, 1.
    rows.addLoop(polygon, polygon->outside, 0);
    int loop = 0;
    for (const finsidelooprec* hole = polygon->insideLoops; hole; hole = hole->next)
      rows.addLoop(polygon, hole->sides, ++loop);
    // One entry per polygon in list order, unlike the other arrays, which have one per side.
    if (writeMaterials) materials.push_back(polygon->props.materialId);
  }
  if (rows.ids.empty()) return;
  writeInts(group.get(), "Id", rows.ids, compression);
  writeInts(group.get(), "Arc Id", rows.arcs, compression);
  writeInts(group.get(), "Inner Poly", rows.loops, compression);
  writeInts(group.get(), "Node1 Option", rows.startOptions, compression);
  writeInts(group.get(), "Node2 Option", rows.endOptions, compression);
  if (!materials.empty()) writeInts(group.get(), "Material", materials, compression);
}

}  // namespace

int feWriteCoverageHdf5(hid_t parent, coveragerec* coverage, const std::string& groupName, int compression,
                        bool writeMaterials) {
  try {
    const H5Handle group = createGroup(parent, groupName.c_str());
    const hid_t g = group.get();
    zqWriteString(g, "Name", coverage->name);
    zqWriteString(g, "ReadAs", "Coverage");
    zqWriteGuid(g, coverage->guid);
    zqWriteDoubleArray(g, "DefaultElev", 1, &coverage->defaultElevation, -1);
    daiWriteIntItem(g, "Id", coverage->number);
    daiWriteIntItem(g, "Visible", coverage->visible ? 1 : 0);
    writePointGroup(g, "Points", coverage->points, compression);
    writePointGroup(g, "Nodes", coverage->nodes, compression);
    writeArcsAndVertices(g, *coverage, compression);
    writeArcGroups(g, *coverage, compression);
    writePolygons(g, *coverage, compression, writeMaterials);
  } catch (const ZQexception&) {
    utMessage(MSG_WARNING, "Error writing a map coverage");
    return -1;
  }
  return 0;
}

int feWriteMapDataHdf5(hid_t parent, coveragerec* first, int count, int compression) {
  if (count < 1) return 0;
  try {
    H5Handle mapData = createGroup(parent, "Map Data");
    // Written before the coverages, so it holds the requested count even when one of them fails.
    daiWriteIntItem(mapData.get(), "Number", count);
    int i = 0;
    // Names start at 1: with a count of 2 the loop writes "Coverage1" and "Coverage2", then stops.
    // The result of each write is ignored, so a failed coverage keeps its number and the later
    // ones are not renumbered.
    for (coveragerec* c = first; c && i < count; c = c->next)
      feWriteCoverageHdf5(mapData.get(), c, "Coverage" + std::to_string(++i), compression, false);
    // Closed by hand because the handle's own cleanup could not report a failure; here it becomes
    // the return value -1.
    if (mapData.close() < 0) throw ZQFileError();
  } catch (const ZQexception&) {
    return -1;
  }
  return 0;
}
