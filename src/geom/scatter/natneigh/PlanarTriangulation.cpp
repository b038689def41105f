#include "geom/scatter/natneigh/PlanarTriangulation.h"

#include <cstdint>
#include <unordered_map>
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

std::uint64_t edgeKey(int from, int to) { return (std::uint64_t(std::uint32_t(from)) << 32) | std::uint32_t(to); }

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
  std::unordered_map<std::uint64_t, int> edgeOwner;  // directed edge -> triangle * 3 + edge
  edgeOwner.reserve(3 * std::size_t(n));
  for (int t = 0; t < n; ++t) {
    for (int e = 0; e < 3; ++e) {
      int from = out.corners[t][e], to = out.corners[t][(e + 1) % 3];
      out.vertexTriangle[from] = t;
      auto twin = edgeOwner.find(edgeKey(to, from));
      if (twin != edgeOwner.end()) {
        out.across[t][e] = twin->second / 3;
        out.across[twin->second / 3][twin->second % 3] = t;
      }
      edgeOwner.emplace(edgeKey(from, to), t * 3 + e);
    }
    const auto& c = out.corners[t];
    Point3d& circle = out.circles[t];
    gmCircumcircle2D(out.points[c[0]], out.points[c[1]], out.points[c[2]], circle.x, circle.y, circle.z, gmTolerance);
  }
  return n > 0;
}
