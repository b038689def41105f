#include "geom/scatter/natneigh/PlanarTriangulation.h"

#include <utility>

#include "base/geom/Tetrahedra.h"
#include "base/geom/Tolerance.h"
#include "geom/tin/ETriangulateClient.h"
#include "geom/tin/tri/Triangulate.h"

namespace {

class ArrayClient : public ETriangulateClient {
 public:
  ArrayClient(const std::vector<Point3d>& points, PlanarTriangulation& out) : points_(points), out_(out) {}
  int GetCurrentPointIndex() override { return cursor_ + 1; }
  void GetCurrentPoint(Point3d& point) override { point = points_[cursor_]; }
  int GetNumPoints() override { return int(points_.size()); }
  void NextPoint() override { ++cursor_; }
  void Finish() override {}
  void PrepareVertexArray() override {}
  void AddTriangle(int i, int j, int k) override { out_.corners.push_back({i - 1, j - 1, k - 1}); }

 private:
  const std::vector<Point3d>& points_;
  PlanarTriangulation& out_;
  int cursor_ = 0;
};

}  // namespace

bool gmTriangulatePoints(const std::vector<Point3d>& points, PlanarTriangulation& out) {
  std::vector<Point3d> copy = points;  // points may be out.points itself
  out = PlanarTriangulation{};
  out.points = std::move(copy);
  ArrayClient client(out.points, out);
  triTriangulate(client);
  const int n = int(out.corners.size());
  out.across.assign(n, {-1, -1, -1});
  out.vertexTriangle.assign(out.points.size(), -1);
  out.circles.resize(n);
  // Every directed edge by its start vertex (ids t * 3 + e, ascending within a vertex): a triangle
  // finds its neighbour across (from, to) among the few edges leaving to, without a hash table.
  const std::size_t vertexCount = out.points.size();
  std::vector<int> firstEdge(vertexCount + 1, 0);
  for (const auto& c : out.corners)
    for (int from : c) ++firstEdge[std::size_t(from) + 1];
  for (std::size_t v = 0; v < vertexCount; ++v) firstEdge[v + 1] += firstEdge[v];
  std::vector<std::pair<int, int>> leaving(3 * std::size_t(n));  // (to, t * 3 + e)
  {
    std::vector<int> next(firstEdge.begin(), firstEdge.end() - 1);
    for (int t = 0; t < n; ++t)
      for (int e = 0; e < 3; ++e)
        leaving[std::size_t(next[std::size_t(out.corners[t][e])]++)] = {out.corners[t][(e + 1) % 3], t * 3 + e};
  }
  for (int t = 0; t < n; ++t) {
    for (int e = 0; e < 3; ++e) {
      const int from = out.corners[t][e], to = out.corners[t][(e + 1) % 3];
      out.vertexTriangle[from] = t;
      // The twin (to, from) of an earlier triangle, the first one should there be several.
      for (int i = firstEdge[std::size_t(to)], end = firstEdge[std::size_t(to) + 1]; i < end; ++i) {
        const auto [target, owner] = leaving[std::size_t(i)];
        if (owner >= t * 3 + e) break;
        if (target != from) continue;
        out.across[t][e] = owner / 3;
        out.across[owner / 3][owner % 3] = t;
        break;
      }
    }
    const auto& c = out.corners[t];
    Point3d& circle = out.circles[t];
    gmCircumcircle2D(out.points[c[0]], out.points[c[1]], out.points[c[2]], circle.x, circle.y, circle.z, gmTolerance);
  }
  return n > 0;
}
