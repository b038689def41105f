#include "geom/mesh/edit/MeshTriangulation.h"

#include <vector>

#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/ETriangulateClient.h"
#include "geom/tin/tri/Triangulate.h"

namespace {

class ETriangulateClientMesh : public ETriangulateClient {
 public:
  ETriangulateClientMesh(meshrec& mesh, int material) : mesh_(mesh), material_(material) {
    for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      if (!(n->flags & NODE_MIDSIDE)) nodes_.push_back(n);
  }
  int GetCurrentPointIndex() override { return cursor_ + 1; }
  void GetCurrentPoint(Point3d& point) override {
    const noderec* n = nodes_[cursor_];
    point = {n->x, n->y, n->z};
  }
  int GetNumPoints() override { return static_cast<int>(nodes_.size()); }
  void NextPoint() override { ++cursor_; }
  void Finish() override {}
  void PrepareVertexArray() override {}
  void AddTriangle(int i, int j, int k) override {
    elementrec* e = nullptr;
    elNewElement(&mesh_.elements, &e, material_, 3, -1);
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
  int material_;
  std::vector<noderec*> nodes_;
  int cursor_ = 0;
};

}  // namespace

int meTriangulateMeshNodes(meshrec& mesh, int material) {
  ETriangulateClientMesh client(mesh, material);
  triTriangulate(client);
  return client.made;
}

int meRetriangulateMeshNodes(meshrec& mesh, int material) {
  elFreeElementList(&mesh.elements);
  noClearNodeElementLinks(&mesh.nodes);
  return meTriangulateMeshNodes(mesh, material);
}
