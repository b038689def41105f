/*
 * Prepares the 3D mesh for a plane cut in steps that share member lists: nodes and elements are
 * gathered as raw pointers, elements whose nodes differ in class against the plane become
 * candidates, and a surface is built for one candidate at a time. A candidate is an index into the
 * gathered element list, so collecting must come before searching, and the lists must not change
 * while candidates are in use.
 */
#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/xsect/FastXSectCells.h"
#include "geom/xsect/records/XSection.h"

int EFastXSectMesh::SourceKind() const { return XSECT_MESH; }

void EFastXSectMesh::CollectMeshEntities() {
  meshrec& mesh = me3DMesh();
  m_nodes.clear();
  m_elements.clear();
  m_nodes.reserve(static_cast<size_t>(mesh.nodes.numNodes));
  for (noderec* node = mesh.nodes.first.get(); node; node = node->next.get()) m_nodes.push_back(node);
  for (elementrec* element = mesh.elements.head; element; element = element->next) m_elements.push_back(element);
}

void EFastXSectMesh::FindCandidateElements() {
  double plane[4];
  Point3d reference;
  PlaneCoefficients(plane, reference);
  m_nodeClasses.clear();
  m_nodeClasses.reserve(m_nodes.size());
  for (const noderec* node : m_nodes)
    m_nodeClasses.push_back(ClassifyPoint(plane, reference, {node->x, node->y, node->z}));
  // Node classes are found by node id; a node whose id is not its place in the list is classed anew.
  const auto classOf = [&](const noderec* node) {
    // Id 5 looks at slot 4. The id and size tests come before the read, and the pointer comparison
    // catches a list whose ids have gaps.
    const size_t slot = static_cast<size_t>(node->id - 1);
    if (node->id >= 1 && slot < m_nodes.size() && m_nodes[slot] == node) return m_nodeClasses[slot];
    return ClassifyPoint(plane, reference, {node->x, node->y, node->z});
  };
  m_materials.clear();
  m_candidates.clear();
  for (size_t i = 0; i < m_elements.size(); ++i) {
    const elementrec* element = m_elements[i];
    // Without two nodes there is nothing to straddle, and an element with no nodes must not reach
    // the read of the first one.
    if (element->numNodes < 2) continue;
    const int first = classOf(element->nodes[0]);
    bool straddles = false;
    for (int n = 1; n < element->numNodes && !straddles; ++n) straddles = classOf(element->nodes[n]) != first;
    if (!straddles) continue;
    m_candidates.push_back(static_cast<int>(i));
    m_materials.insert(element->material);
  }
}

int EFastXSectMesh::CandidateMaterial(int candidate) const {
  return m_elements[static_cast<size_t>(candidate)]->material;
}

int EFastXSectMesh::BuildCandidateSurface(int candidate) {
  const elementrec* element = m_elements[static_cast<size_t>(candidate)];
  elBuildElementTrilist(element, &m_cellSurface);
  // The caller gets the element's own id, not the candidate index it passed in.
  return element->id;
}
