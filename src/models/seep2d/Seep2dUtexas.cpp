/*
 * Writes two text files from the 2D mesh. For the profile lines, element sides on top of each
 * material zone are collected, chained by shared nodes from left to right, thinned of collinear
 * points and numbered in one running count; the mesh bottom follows the same path last. For the
 * pore pressures, the chosen dataset is made active while the node values are written. The edges
 * only point at mesh nodes, so they are valid only while the mesh stays unchanged.
 */
#include "models/seep2d/Seep2dUtexas.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "base/Messages.h"
#include "core/view/DataExtents.h"
#include "data/DataSetList.h"
#include "data/OpenFile.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr int kSeep2dUtexasMesh2DModule = 3;

// The edge with the smallest x of its two ends first; the first one found on ties.
void spiMoveLeftmostEdgeFirst(std::vector<seep2dzoneedge>& edges) {
  // Needs at least one edge, because edges[0] is used without a test; spiChainZoneEdges calls this
  // only while edges remain.
  std::size_t best = 0;
  for (std::size_t i = 1; i < edges.size(); ++i)
    if (std::min(edges[i].from->x, edges[i].to->x) < std::min(edges[best].from->x, edges[best].to->x)) best = i;
  std::swap(edges[0], edges[best]);
}

// From the front edge, the edges that start where the last one ends, taken out of the list.
seep2dpolyline spiChainEdges(std::vector<seep2dzoneedge>& edges) {
  seep2dpolyline chain{edges.front()};
  edges.erase(edges.begin());
  for (bool found = true; found && !edges.empty();) {
    found = false;
    // Ends match by node pointer, not by coordinates. The erase invalidates the iterator, so the
    // search stops and starts over from the new end; a second edge leaving the same node stays in
    // the list for a later chain.
    for (auto it = edges.begin(); it != edges.end(); ++it)
      if (it->from == chain.back().to) {
        chain.push_back(*it);
        edges.erase(it);
        found = true;
        break;
      }
  }
  return chain;
}

// The first segment of three collinear points runs to the end of the second, which is dropped.
void spiMergeCollinearEdges(seep2dpolyline& line) {
  const double tolerance = GetXYTolerance();
  for (std::size_t i = 0; i + 1 < line.size();) {
    const noderec *a = line[i].from, *b = line[i].to, *c = line[i + 1].to;
    // The cross product divided by the length is the distance of b from the line through a and c:
    // with a (0, 0), b (5, 0.001) and c (10, 0) it is 0.01 / 10 = 0.001.
    const double cross = (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
    const double length = std::hypot(c->x - a->x, c->y - a->y);
    if (length > 0.0 && std::fabs(cross) / length <= tolerance) {
      line[i].to = c;
      line.erase(line.begin() + static_cast<long>(i) + 1);
    } else {
      // The index moves on only when nothing was merged, so a lengthened segment is tested again
      // against its new neighbour.
      ++i;
    }
  }
}

void spiWriteProfilePoints(std::FILE* file, const seep2dpolyline& line) {
  // A line of n edges gives n + 1 points: the start of the first edge, then the end of each one.
  std::fprintf(file, "%12.3f %12.3f\n", line.front().from->x, line.front().from->y);
  for (const seep2dzoneedge& edge : line) std::fprintf(file, "%12.3f %12.3f\n", edge.to->x, edge.to->y);
  std::fprintf(file, "\n");
}

bool meshUsesMaterial(int id) {
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next)
    if (e->material == id) return true;
  return false;
}

FilePtr openForWriting(const std::string& path) {
  FilePtr file = openFile(path, "w");
  if (!file) utMessage(MSG_ERROR, "Could not open the file " + path + " for writing.");
  return file;
}

}  // namespace

std::vector<seep2dzoneedge> spiGetZoneTopEdges(int material) {
  const double tolerance = GetXYTolerance();
  std::vector<seep2dzoneedge> edges;
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) {
    if (!(e->flags & ELEMENT_SHOWN) || (material != 0 && e->material != material)) continue;
    for (int k = 0, corner = 0; k < elNumCorners(e); ++k, corner = elNextCorner(e, corner)) {
      const noderec* a = e->nodes[corner];
      const noderec* b = e->nodes[elNextCorner(e, corner)];
      const elementrec* across = elGetEdgeNeighbor(e, corner);
      if (material != 0) {
        // With corners in counterclockwise order, top sides run toward smaller x; the ends are
        // swapped so that the edge is stored from left to right. A neighbour of the same material
        // rules the side out even when it is hidden.
        if ((!across || across->material != material) && a->x - b->x > tolerance) edges.push_back({b, a});
      } else if (!across && b->x - a->x > tolerance) {
        edges.push_back({a, b});
      }
    }
  }
  return edges;
}

std::vector<seep2dpolyline> spiChainZoneEdges(std::vector<seep2dzoneedge> edges) {
  std::vector<seep2dpolyline> lines;
  while (!edges.empty()) {
    spiMoveLeftmostEdgeFirst(edges);
    lines.push_back(spiChainEdges(edges));
    spiMergeCollinearEdges(lines.back());
  }
  return lines;
}

bool spExportUTEXASProfileLines(const std::string& path) {
  FilePtr file = openForWriting(path);
  if (!file) return false;
  std::fprintf(file.get(), "PRO\n");
  int profile = 0;
  for (int i = 0; i < mlGetNumMaterials(); ++i) {
    const int id = mlGetMaterialId(i);
    // Hidden elements count here but not in spiGetZoneTopEdges, so a material can pass and still
    // give no line. The number rises per line written, which keeps the count free of gaps.
    if (!meshUsesMaterial(id)) continue;
    for (const seep2dpolyline& line : spiChainZoneEdges(spiGetZoneTopEdges(id))) {
      std::fprintf(file.get(), "%1d %1d mat%1d\n", ++profile, id, id);
      spiWriteProfilePoints(file.get(), line);
    }
  }
  for (const seep2dpolyline& line : spiChainZoneEdges(spiGetZoneTopEdges(0))) {
    std::fprintf(file.get(), "%1d 0 bottom\n", ++profile);
    spiWriteProfilePoints(file.get(), line);
  }
  std::fprintf(file.get(), "\n");
  return true;
}

bool spExportUTEXASPorePressures(const std::string& path, functionrec* dataset) {
  FilePtr file = openForWriting(path);
  if (!file) return false;
  meshrec& mesh = me2DMesh();
  functionrec* before = mesh.nodes.scalarDataSets.GetActive(false);
  if (dataset) {
    // The nodes take the dataset's values, which are written from them.
    mesh.nodes.scalarDataSets.SetActive(dataset);
    fnRefreshActiveFunction(false, kSeep2dUtexasMesh2DModule);
    std::fprintf(file.get(), "INT\nP\n");
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      std::fprintf(file.get(), "%12.4f %12.4f %12.4f 0\n", n->x, n->y, static_cast<double>(n->value));
    std::fprintf(file.get(), "\n\n");
  } else {
    // The file is already open at this point, so it stays behind empty and the result is still
    // true.
    utMessage(MSG_WARNING, "No dataset was selected for output");
  }
  file.reset();
  if (before) mesh.nodes.scalarDataSets.SetActive(before);
  fnRefreshActiveFunction(false, kSeep2dUtexasMesh2DModule);
  return true;
}
