/*
 * Hands the mesh's corner nodes to the triangulator one by one through a cursor and turns each
 * triangle it reports into an element. The node pointers are collected once, when the client is
 * built, so no node may be deleted during a run.
 */
#include "geom/mesh/edit/MeshTriangulation.h"

#include <vector>

#include "data/materials/MaterialList.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/ETriangulateClient.h"
#include "geom/tin/tri/Triangulate.h"

namespace {

class ETriangulateClientMesh : public ETriangulateClient {
 public:
  explicit ETriangulateClientMesh(meshrec& mesh) : mesh_(mesh) {
    for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      if (!(n->flags & NODE_MIDSIDE)) nodes_.push_back(n);
  }
  int GetCurrentPointIndex() override { return static_cast<int>(cursor_) + 1; }
  void GetCurrentPoint(Point3d& point) override {
    if (cursor_ >= nodes_.size()) {
      point = {};
      return;
    }
    const noderec* n = nodes_[cursor_];
    point = {n->x, n->y, n->z};
  }
  int GetNumPoints() override { return static_cast<int>(nodes_.size()); }
  void NextPoint() override {
    if (cursor_ < nodes_.size()) ++cursor_;
  }
  void Finish() override {}
  void PrepareVertexArray() override {}
  // The triangulator numbers points from 1, the node list from 0: triangle 1, 2, 3 uses nodes_[0]
  // to nodes_[2]. An element that could not be made is skipped and not counted.
  void AddTriangle(int i, int j, int k) override {
    elementrec* e = nullptr;
    elNewElement(&mesh_.elements, &e, mlGetDefaultMaterialId(), 3, -1);
    if (!e) return;
    e->nodes[0] = nodes_[i - 1];
    e->nodes[1] = nodes_[j - 1];
    e->nodes[2] = nodes_[k - 1];
    noAddElementToNodes(e);
    elComputeCentroid(e);
    ++made;
  }
  int made = 0;

 private:
  meshrec& mesh_;
  std::vector<noderec*> nodes_;
  std::size_t cursor_ = 0;
};

}  // namespace

int meTriangulateMeshNodes(meshrec& mesh) {
  ETriangulateClientMesh client(mesh);
  triTriangulate(client);
  return client.made;
}

int meRetriangulateMeshNodes(meshrec& mesh) {
  elFreeElementList(&mesh.elements);
  // The nodes still link to the elements just freed, so the links go before new ones are added.
  noClearNodeElementLinks(&mesh.nodes);
  return meTriangulateMeshNodes(mesh);
}
