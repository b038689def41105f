/*
 * Turns the 2D mesh and the stack of surfaces into layers of wedges with elevations and materials.
 * ExtrudeSolids first has BuildLayeredMesh create the layers and note which wedges hold a
 * borehole, then SetLayerElevations places the nodes and decides where each horizon exists.
 * Surfaces count from the bottom up, while nodeLayers and elementLayers count from the top down,
 * so surface j belongs to node layer layers - j. The element marks carry the borehole, visited and
 * pinched states between the steps.
 */
#include <deque>
#include <iterator>

#include "app/horizons/Horizons.h"
#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "geom/borehole/Borehole.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshLayerExtrusion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"

namespace {

constexpr int kBottomFace = 0;
constexpr int kFirstSideFace = 2;

bool pinched(const elementrec* e) { return (e->mark & HOR_MARK_PINCHED) != 0; }
bool visited(const elementrec* e) { return (e->mark & HOR_MARK_VISITED) != 0; }
// The spread neither enters nor crosses pinched wedges, so they separate one region from the next.
bool freeToVisit(const elementrec* e) { return !pinched(e) && !visited(e); }

bool hasContactWithHorizon(const boreholerec* borehole, int horizon) {
  if (!borehole || horizon == 0) return false;
  for (const contactrec* c = borehole->contacts; c; c = c->below)
    if (c->horizonId == horizon) return true;
  return false;
}

// The non-zero horizon id at the position, 0 when none has it.
int horizonAt(const std::map<int, int>& positions, int position) {
  for (const auto& [id, p] : positions)
    if (id != 0 && p == position) return id;
  return 0;
}

}  // namespace

// Spreads breadth-first through side faces only, starting at face 2, and so stays within the
// seed's layer. An element is marked before it is queued, which lets it enter the queue once. The
// seed itself is not added to reached; a caller that needs it puts it there first.
void bhiMarkConnectedElements(elementrec* seed, std::vector<elementrec*>* reached) {
  seed->mark |= HOR_MARK_VISITED;
  std::deque<elementrec*> queue{seed};
  while (!queue.empty()) {
    elementrec* element = queue.front();
    queue.pop_front();
    for (int face = kFirstSideFace; face < elNumFaces(element); ++face) {
      elementrec* neighbour = elGetAdjacentElement(element, face);
      if (!neighbour || !freeToVisit(neighbour)) continue;
      neighbour->mark |= HOR_MARK_VISITED;
      if (reached) reached->push_back(neighbour);
      queue.push_back(neighbour);
    }
  }
}

bool EHorizons::ExtrudeSolids() {
  EProgress progress;
  progress.Begin("Extruding Solids...", 0.01, 0.01);
  HorizonElementBoreholes boreholes;
  if (!BuildLayeredMesh(boreholes)) return false;
  working3DMesh = true;
  progress.Update(0.5);
  if (!SetLayerElevations(me2DMesh().nodes.numNodes, boreholes, options.useBoreholes)) return false;
  progress.Update(1.0);
  return true;
}

bool EHorizons::BuildLayeredMesh(HorizonElementBoreholes& boreholes) {
  // The bottom row and the top row make no layer of their own: five surfaces give three layers,
  // one for each horizon row between them.
  const int layers = static_cast<int>(surfaces.size()) - 2;
  meshrec& mesh2D = me2DMesh();
  if (!meExtrudeMeshLayers(mesh2D, me3DMesh(), layers, nodeLayers, elementLayers))
    throw HorException(HorException::kAbort);
  std::vector<elementrec*> triangles;
  for (elementrec* e = mesh2D.elements.head; e; e = e->next)
    if (e->numNodes == 3) triangles.push_back(e);
  std::map<const elementrec*, const boreholerec*> boreholeOfTriangle;
  if (options.useBoreholes) {
    for (elementrec* e : triangles) e->mark = 0;
    elComputeAllCentroids(mesh2D.elements.head);
    for (const boreholerec* b : usedBoreholes) {
      // The mesh coordinates are relative to offset, so the borehole's position has to be shifted
      // the same way before the search.
      elementrec* e = elFindClosestElement(&mesh2D.elements, {b->top.x - offset.x, b->top.y - offset.y, 0.0});
      if (!e) continue;
      e->mark = HOR_MARK_BOREHOLE;
      boreholeOfTriangle[e] = b;
    }
  }
  for (size_t e = 0; e < elementLayers.size(); ++e) {
    const int material = LayerMaterial(static_cast<int>(e));
    for (size_t i = 0; i < elementLayers[e].size(); ++i) {
      elementrec* wedge = elementLayers[e][i];
      if (material >= 0) wedge->material = material;
      // Wedge i of every layer is taken to stand over triangle i, so the list of three-node
      // elements has to keep the order the extrusion used.
      wedge->mark = options.useBoreholes ? triangles[i]->mark : 0;
      if (wedge->mark & HOR_MARK_BOREHOLE) boreholes[wedge->id] = boreholeOfTriangle[triangles[i]];
    }
  }
  return true;
}

int EHorizons::LayerMaterial(int elementLayer) const {
  if (elementLayer < 0 || elementLayer >= static_cast<int>(horizonMaterials.size())) return -1;
  // The map ascends by horizon id and element layer 0 is the top, hence the reverse walk. With
  // horizons 1 -> material 5 and 2 -> material 8, layer 0 gets 8 and layer 1 gets 5. Outside the
  // map the result is -1, which BuildLayeredMesh takes as leaving the material unchanged.
  return std::next(horizonMaterials.rbegin(), elementLayer)->second;
}

bool EHorizons::SetLayerElevations(int nodeCount, const HorizonElementBoreholes& boreholes, bool useBoreholes) {
  const int layers = static_cast<int>(elementLayers.size());
  if (layers == 0) return true;
  const double thickness = options.useMinimumThickness ? options.minimumThickness : gmTolerance;
  std::set<int> tinHorizons;
  for (const tinrec* tin : horizonTins) tinHorizons.insert(tin->horizonId);
  auto boreholeOf = [&](const elementrec* e) {
    const auto found = boreholes.find(e->id);
    return found == boreholes.end() ? nullptr : found->second;
  };
  const size_t columns = static_cast<size_t>(nodeCount);

  // The lowest node layer comes first because each layer above is held at or above the one beneath
  // it.
  for (size_t k = 0; k < columns; ++k) nodeLayers[layers][k]->z = surfaces[0][k];
  for (int j = 1; j <= layers; ++j) {
    std::vector<noderec*>& nodes = nodeLayers[layers - j];
    const std::vector<noderec*>& below = nodeLayers[layers - j + 1];
    for (size_t k = 0; k < columns; ++k) nodes[k]->z = std::max<double>(surfaces[j][k], below[k]->z);
    std::vector<elementrec*>& layer = elementLayers[layers - j];
    for (elementrec* e : layer) {
      bool thin = true;
      // A wedge is pinched only when all three vertical edges are below the thickness. With a
      // minimum of 1.0, edges of 0.2, 0.5 and 3.0 keep it.
      for (int i = 0; i < 3; ++i) thin = thin && e->nodes[i + 3]->z - e->nodes[i]->z < thickness;
      if (thin) e->mark |= HOR_MARK_PINCHED;
    }
    const int horizon = horizonAt(horizonPositions, j - 1);
    // A horizon that also has a TIN is exempt, since the TIN defines it without needing a borehole
    // contact.
    if (useBoreholes && !tinHorizons.count(horizon)) {
      // Only the regions a borehole confirms keep this horizon's layer.
      for (elementrec* e : layer)
        if ((e->mark & HOR_MARK_BOREHOLE) && freeToVisit(e) && hasContactWithHorizon(boreholeOf(e), horizon))
          bhiMarkConnectedElements(e, nullptr);
      for (elementrec* e : layer)
        if (freeToVisit(e)) e->mark |= HOR_MARK_PINCHED;
    }
  }
  // Runs from the bottom layer up, so a stack of pinched wedges drops onto the lowest base in one
  // pass. Nodes shared with a kept neighbour drop as well, which makes that neighbour taper out at
  // the edge.
  for (int e = layers - 1; e >= 0; --e)
    for (elementrec* element : elementLayers[e])
      if (pinched(element))
        for (int i = 0; i < 3; ++i) element->nodes[i + 3]->z = element->nodes[i]->z;

  const std::vector<float>& top = surfaces.back();
  for (size_t k = 0; k < columns; ++k) {
    const double v = top[k], w = nodeLayers[0][k]->z;
    // Fits the column to the top surface. With the top at 10, elevations 12, 9 become 10, 9;
    // elevations 8, 8, 5 become 10, 10, 5, as nodes lying together at the column's top are lifted
    // together to keep collapsed layers collapsed.
    if (w > v) {
      for (auto& layer : nodeLayers)
        if (layer[k]->z > v) layer[k]->z = v;
    } else {
      for (size_t t = 0; t < nodeLayers.size() && nodeLayers[t][k]->z >= w; ++t) nodeLayers[t][k]->z = v;
    }
  }

  std::vector<elementrec*>& topLayer = elementLayers[0];
  // Done again for the top layer because fitting the columns to the top surface may have flattened
  // wedges that were thick enough before.
  for (elementrec* e : topLayer) {
    bool flat = true;
    for (int i = 0; i < 3; ++i) {
      const noderec *a = e->nodes[i], *b = e->nodes[i + 3];
      flat = flat && gmPointsEqual3D(a->x, a->y, a->z, b->x, b->y, b->z, gmTolerance);
    }
    if (flat) e->mark |= HOR_MARK_PINCHED;
  }
  if (!useBoreholes) return true;
  const int topHorizon = horizonAt(horizonPositions, layers - 1);
  for (elementrec* e : topLayer)
    if ((e->mark & HOR_MARK_BOREHOLE) && freeToVisit(e) && hasContactWithHorizon(boreholeOf(e), topHorizon))
      bhiMarkConnectedElements(e, nullptr);
  // A region no borehole confirms takes the material of the highest horizon found beneath it.
  for (elementrec* seed : topLayer) {
    if (!freeToVisit(seed)) continue;
    // Seeded by hand because bhiMarkConnectedElements reports only the neighbours it reaches.
    std::vector<elementrec*> region{seed};
    bhiMarkConnectedElements(seed, &region);
    std::set<int> materialsBelow;
    for (const elementrec* e : region) {
      const elementrec* under = elGetAdjacentElement(e, kBottomFace);
      if (under && !pinched(under)) materialsBelow.insert(under->material);
    }
    // The reverse walk makes the highest horizon id win. Horizons defined by TINs are passed over,
    // and if nothing matches the region keeps its material.
    for (auto h = horizonMaterials.rbegin(); h != horizonMaterials.rend(); ++h) {
      if (h->first == 0 || tinHorizons.count(h->first)) continue;
      if (!materialsBelow.count(h->second)) continue;
      for (elementrec* e : region) e->material = h->second;
      break;
    }
  }
  return true;
}
