/*
 * Gives cross-section mapping a read view of a mesh through ids instead of record pointers. The
 * constructor indexes the elements once, so GetElementNodes needs no list walk, while GetNodes
 * builds a fresh copy at each call. The index holds plain pointers, so elements must not be
 * deleted or renumbered while the adapter is in use.
 */
#include "geom/mesh/record/MeshXSectAdapter.h"

#include "data/DataSet.h"
#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"

MeshXSectAdapter::MeshXSectAdapter(meshrec& mesh) : mesh_(mesh) {
  // The id is the index itself: a lastId of 12 needs 13 slots, 0 to 12.
  elements_.assign(static_cast<size_t>(mesh.elements.lastId) + 1, nullptr);
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->id >= 0 && static_cast<size_t>(e->id) < elements_.size()) elements_[e->id] = e;
}

functionlisttype& MeshXSectAdapter::GetScalarDataSetList() { return mesh_.nodes.scalarDataSets; }
functionlisttype& MeshXSectAdapter::GetVectorDataSetList() { return mesh_.nodes.vectorDataSets; }

std::vector<XSectMeshNode> MeshXSectAdapter::GetNodes() const {
  std::vector<EVector3f> vectors;
  std::vector<unsigned char> active;
  if (functionrec* v = mesh_.nodes.vectorDataSets.GetActive(false))
    v->GetVectorValues(v->GetCurrentTimestep(), vectors, active);
  std::vector<XSectMeshNode> nodes;
  for (const noderec* n = mesh_.nodes.first.get(); n; n = n->next.get()) {
    XSectMeshNode node;
    node.id = n->id;
    node.position = {n->x, n->y, n->z};
    node.value = n->value;
    // Node 1 takes vectors[0]; without an active vector dataset the array is empty and this is
    // skipped.
    if (n->id >= 1 && static_cast<size_t>(n->id) <= vectors.size()) node.vector = vectors[n->id - 1];
    nodes.push_back(node);
  }
  return nodes;
}

std::vector<int> MeshXSectAdapter::GetElementNodes(int elementId) const {
  if (elementId < 0 || static_cast<size_t>(elementId) >= elements_.size() || !elements_[elementId]) return {};
  const elementrec& e = *elements_[elementId];
  std::vector<int> ids;
  // An empty node slot becomes 0, so later nodes keep their positions.
  for (int n = 0; n < e.numNodes; ++n) ids.push_back(e.nodes[n] ? e.nodes[n]->id : 0);
  return ids;
}
