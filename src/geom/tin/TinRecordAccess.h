#pragma once
// The TIN helpers' view (trTinAccess) of one TIN's records: triangles numbered from 0 in list order,
// vertices from 0 in list order. The numbering is taken when the view is made; a view must not
// outlive a change of the TIN's lists other than through setTriangleVertex.
#include <unordered_map>
#include <vector>

#include "base/geom/TinAccess.h"

struct tinrec;
struct tintrianglerec;
struct vertexrec;

class ETinRecordAccess : public trTinAccess {
 public:
  explicit ETinRecordAccess(tinrec& tin);

  int triangleCount() const override { return static_cast<int>(triangles_.size()); }
  int triangleVertex(int triangle, int i) const override;
  int adjacentTriangle(int triangle, int edge) const override;
  int vertexCount() const override { return static_cast<int>(vertices_.size()); }
  Point3d vertexLocation(int vertex) const override;
  float vertexValue(int vertex) const override;
  // Moves the triangle's link from its old corner to the new one.
  void setTriangleVertex(int triangle, int i, int vertex) override;

  tintrianglerec* triangle(int index) const { return triangles_[index]; }
  vertexrec* vertex(int index) const { return vertices_[index]; }
  // -1 for a triangle or vertex of another TIN.
  int triangleIndex(const tintrianglerec* triangle) const;
  int vertexIndex(const vertexrec* vertex) const;

 private:
  std::vector<tintrianglerec*> triangles_;
  std::vector<vertexrec*> vertices_;
  std::unordered_map<const tintrianglerec*, int> triangleIndexes_;
  std::unordered_map<const vertexrec*, int> vertexIndexes_;
};
