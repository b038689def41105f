/*
 * Builds wedges between stacked copies of a 2D mesh's nodes. All node layers are made first, in
 * the order of the 2D node list, so one index k names the same plan position in each layer. A
 * table from 2D node id to k then turns each triangle into one wedge per layer.
 */
#include "geom/mesh/record/MeshLayerExtrusion.h"

#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

void removeAdded(meshrec& mesh3D, std::vector<std::vector<noderec*>>& nodeLayers,
                 std::vector<std::vector<elementrec*>>& elementLayers) {
  for (auto& layer : elementLayers)
    for (elementrec*& element : layer) elDeleteElementAndOrphanNodes(&mesh3D.nodes, &mesh3D.elements, &element);
  for (auto& layer : nodeLayers)
    for (noderec*& node : layer)
      if (node && !node->elementUses) noDeleteNode(&mesh3D.nodes, &node);
  nodeLayers.clear();
  elementLayers.clear();
}

}  // namespace

bool meExtrudeMeshLayers(const meshrec& mesh2D, meshrec& mesh3D, int layers,
                         std::vector<std::vector<noderec*>>& nodeLayers,
                         std::vector<std::vector<elementrec*>>& elementLayers) {
  nodeLayers.clear();
  elementLayers.clear();
  // Fewer than one layer counts as success, with both tables left empty.
  if (layers < 1) return true;
  std::vector<const noderec*> nodes2D;
  for (const noderec* n = mesh2D.nodes.first.get(); n; n = n->next.get()) nodes2D.push_back(n);
  nodeLayers.assign(static_cast<size_t>(layers) + 1, {});
  for (auto& layer : nodeLayers) {
    for (const noderec* source : nodes2D) {
      noderec* node = noNewNode(&mesh3D.nodes, true, true);
      if (!node) {
        removeAdded(mesh3D, nodeLayers, elementLayers);
        return false;
      }
      node->x = source->x, node->y = source->y, node->z = source->z;
      // Stored as soon as it is made, so removeAdded can find it if a later allocation fails.
      layer.push_back(node);
    }
  }
  // Node k of a layer stands above 2D node k; the 2D elements name their nodes, so map them by place.
  std::vector<int> indexOfNode;
  // Ids need not be dense or ordered: ids 5, 2, 9 give a table of 10 entries with [5] = 0, [2] =
  // 1, [9] = 2 and -1 elsewhere.
  for (size_t k = 0; k < nodes2D.size(); ++k) {
    const int id = nodes2D[k]->id;
    if (id >= static_cast<int>(indexOfNode.size())) indexOfNode.resize(static_cast<size_t>(id) + 1, -1);
    indexOfNode[static_cast<size_t>(id)] = static_cast<int>(k);
  }
  elementLayers.assign(static_cast<size_t>(layers), {});
  for (int e = 0; e < layers; ++e) {
    for (const elementrec* triangle = mesh2D.elements.head; triangle; triangle = triangle->next) {
      if (triangle->numNodes != 3) continue;
      elementrec* wedge = nullptr;
      elNewElement(&mesh3D.elements, &wedge, triangle->material, 6, -1);
      if (!wedge) {
        removeAdded(mesh3D, nodeLayers, elementLayers);
        return false;
      }
      for (int i = 0; i < 3; ++i) {
        // The triangle's nodes must belong to the 2D node list, or the table holds no valid index
        // for them.
        const size_t k = static_cast<size_t>(indexOfNode[static_cast<size_t>(triangle->nodes[i]->id)]);
        // Layers count downward: with e = 0 the wedge takes nodes 0-2 from node layer 1 and nodes
        // 3-5 from node layer 0.
        wedge->nodes[i] = nodeLayers[static_cast<size_t>(e) + 1][k];
        wedge->nodes[i + 3] = nodeLayers[static_cast<size_t>(e)][k];
      }
      // Must follow the loop above, as all six nodes have to be set by then.
      noAddElementToNodes(wedge);
      elementLayers[static_cast<size_t>(e)].push_back(wedge);
    }
  }
  return true;
}
