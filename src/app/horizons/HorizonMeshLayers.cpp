// The layered horizons mesh made final: collapsed layers merged away, the layers of one material
// evened out, subdivided and refined, and the mesh numbered, zoned and drawn.
#include <algorithm>
#include <cmath>
#include <set>

#include "app/horizons/HorizonsToMesh.h"
#include "base/progress/Progress.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/convert/LayerRepair.h"
#include "geom/mesh/display/New3DMeshFinish.h"
#include "geom/mesh/edit/NodeCreation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/FineRefinement.h"
#include "geom/meshrefine/VerticalSubdivision.h"
#include "geom/meshrefine/WorldNodeHash.h"

namespace {

// The next node of the column below node layer t that the merges left; null at the bottom.
noderec* nextNodeBelow(const std::vector<std::vector<noderec*>>& layers, size_t t, size_t column) {
  // Merged nodes leave null entries in their column, so the node beneath may be several layers
  // down.
  for (size_t below = t + 1; below < layers.size(); ++below)
    if (noderec* node = layers[below][column]) return node;
  return nullptr;
}

// A height that is a whole number of target thicknesses but for rounding keeps that number.
constexpr double kWholeLayersTolerance = 1e-6;

}  // namespace

void EHtoMesh::FinishMesh() {
  meshrec& mesh = me3DMesh();
  mesh.GetTreeItem();
  if (!bhiRepairMesh(nodeLayers)) throw HorException(HorException::kAbort);
  // The repair rebuilt the elements of collapsed places: the element layers no longer hold them.
  elementLayers.clear();
  // Respacing comes before subdivision because the piece counts are worked out from the node
  // heights it leaves. Refinement follows both, and numbering, centroids and material zones come
  // last so that they cover the final elements.
  RespaceMaterialLayers();
  SubdivideMaterialLayers();
  if (options.refineElements && mriRefine3DMeshKeepingShapes(options.refinementMode == 1) != 0)
    throw HorException(HorException::kAbort);
  noRenumberNodes(&mesh.nodes);
  elRenumberElements(&mesh.elements);
  std::set<int> materials;
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    elComputeCentroid(e);
    e->flags |= ELEMENT_SHOWN;
    materials.insert(e->material);
  }
  for (int material : materials) mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, material);
  meFinishNew3DMesh(mesh);
}

void EHtoMesh::RespaceMaterialLayers() {
  meshrec& mesh = me3DMesh();
  const size_t columns = nodeLayers.empty() ? 0 : nodeLayers.front().size();
  for (size_t k = 0; k < columns; ++k) {
    std::vector<int> present;  // node layers of the column's nodes, top down
    for (size_t t = 0; t < nodeLayers.size(); ++t)
      if (nodeLayers[t][k]) present.push_back(static_cast<int>(t));
    for (size_t start = 0; start + 1 < present.size();) {
      // A run is a stretch of the column within one material. Its first and last nodes stay where
      // they are; only nodes between them are merged or moved.
      const int material = LayerMaterial(present[start]);
      size_t end = start + 1;
      while (end + 1 < present.size() && LayerMaterial(present[end + 1] - 1) == material) ++end;
      const int layers = static_cast<int>(end - start);
      noderec* top = nodeLayers[static_cast<size_t>(present[start])][k];
      noderec* bottom = nodeLayers[static_cast<size_t>(present[end])][k];
      const double height = top->z - bottom->z;
      double thickness = height / layers;
      int wanted = layers;
      const auto target = options.maximumLayerThickness.find(material);
      if (options.subdivideMaterialLayers && options.subdivisionMode == 0 &&
          target != options.maximumLayerThickness.end() && target->second > 0.0) {
        thickness = target->second;
        // Rounds down but yields at least one layer. A height of 10 with a target of 3 wants 3
        // layers, and a height of 2 wants 1, which merges away all inner nodes.
        wanted = std::max(1, static_cast<int>(height / thickness + kWholeLayersTolerance));
      }
      // A run of one layer has no inner nodes, and one without height has nothing to share out.
      if (layers >= 2 && height > 0.0) {
        std::vector<int> inner(present.begin() + static_cast<long>(start) + 1,
                               present.begin() + static_cast<long>(end));
        // Too many layers for the thickness: the node under the run's top goes into the one below it.
        while (static_cast<int>(inner.size()) + 1 > wanted) {
          const auto t = static_cast<size_t>(inner.front());
          noderec* into = inner.size() > 1 ? nodeLayers[static_cast<size_t>(inner[1])][k] : bottom;
          if (!meCollapseNode3D(mesh, nodeLayers[t][k], into)) throw HorException(HorException::kAbort);
          nodeLayers[t][k] = nullptr;
          inner.erase(inner.begin());
        }
        // Nodes are placed from the bottom up, so the remainder ends in the top layer. A run of 10
        // with target 3 and two inner nodes puts them 3 and 6 above the bottom and leaves 4 on
        // top. With one inner node, 7 is left on top for the later subdivision to divide.
        for (size_t i = 0; i < inner.size(); ++i)
          nodeLayers[static_cast<size_t>(inner[inner.size() - 1 - i])][k]->z =
              bottom->z + static_cast<double>(i + 1) * thickness;
      }
      // The node that ends this run also starts the next one.
      start = end;
    }
  }
}

bool EHtoMesh::SubdivideMaterialLayers() {
  if (!options.subdivideMaterialLayers) return false;
  meshrec& mesh = me3DMesh();
  // The marks still carry states from the extrusion; left in place, they would make the loop below
  // skip elements as already handled.
  for (elementrec* e = mesh.elements.head; e; e = e->next) e->mark = 0;
  EProgress progress;
  progress.Begin("Subdividing Material Layers...");
  if (mriHashMeshNodes() != 0) throw HorException(HorException::kAbort);
  // Pieces per vertical edge, by the edge's upper node; the layer below a node gives its material.
  LayerSubdivisionCounts counts;
  // All counts are gathered before the first element is divided, since a wedge needs the counts of
  // its three vertical edges together and neighbours have to agree on a shared edge.
  for (size_t e = 0; e + 1 < nodeLayers.size(); ++e) {
    const int material = LayerMaterial(static_cast<int>(e));
    for (size_t k = 0; k < nodeLayers[e].size(); ++k) {
      noderec* upper = nodeLayers[e][k];
      const noderec* lower = upper ? nextNodeBelow(nodeLayers, e, k) : nullptr;
      if (!lower) continue;
      int pieces = 1;
      if (options.subdivisionMode == 1) {
        const auto count = options.layerCounts.find(material);
        if (count != options.layerCounts.end()) pieces = count->second;
      } else {
        const auto target = options.maximumLayerThickness.find(material);
        // Rounds to the nearest whole number: an edge of 7 with a target of 3 gives 2 pieces of
        // 3.5. A material without a usable target stays at one piece.
        if (target != options.maximumLayerThickness.end() && target->second > 0.0)
          pieces = static_cast<int>(std::lround((upper->z - lower->z) / target->second));
      }
      // Zero or negative counts, such as from an edge far shorter than its target, become one
      // piece.
      counts[upper] = std::max(1, pieces);
    }
  }
  const size_t pairs = nodeLayers.size() > 1 ? nodeLayers.size() - 1 : 1;
  for (size_t e = 0; e + 1 < nodeLayers.size(); ++e) {
    for (size_t k = 0; k < nodeLayers[e].size(); ++k) {
      noderec* upper = nodeLayers[e][k];
      const noderec* lower = upper ? nextNodeBelow(nodeLayers, e, k) : nullptr;
      if (!lower) continue;
      // The elements are copied out first so that the loop does not walk the node's link list
      // while elements are being subdivided.
      std::vector<elementrec*> around;
      for (const elementlinkrec* use = upper->elementUses; use; use = use->next) around.push_back(use->element);
      for (elementrec* element : around) {
        // Skips elements already marked by an earlier edge and those that do not contain the lower
        // node, such as the wedges that only touch the upper node from above.
        if (element->mark || elGetNodeIndex(element, lower) >= element->numNodes) continue;
        if (!mriSubdivideLayerVertically(element, counts)) {
          // The node hash has to be released on this path as well, because the throw bypasses the
          // release after the loop.
          mriFreeWorldNodesHashing();
          throw HorException("Unable to insert Nodes into mesh. Aborting.");
        }
      }
    }
    progress.Update(0.8 * static_cast<double>(e + 1) / static_cast<double>(pairs));
  }
  progress.Update(0.85);
  mriFreeWorldNodesHashing();
  // The node links are dropped before the replaced elements are deleted and rebuilt from the
  // remaining ones at the end, so no node keeps a link to a deleted element.
  noClearNodeElementLinks(&mesh.nodes);
  for (elementrec* e = mesh.elements.head; e;) {
    // Read before the deletion, after which the element can no longer be asked for its successor.
    elementrec* next = e->next;
    if (e->mark & kLayerReplaced) elDeleteElement(&mesh.elements, &e);
    e = next;
  }
  progress.Update(0.9);
  noRenumberNodes(&mesh.nodes);
  elRenumberElements(&mesh.elements);
  for (elementrec* e = mesh.elements.head; e; e = e->next) noAddElementToNodes(e);
  progress.Update(1.0);
  return true;
}
