#include "display/DxfHatches.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "display/DxfCurves.h"
#include "display/DxfStrokes.h"

namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr double kDxfHatchesTwoPi = 2.0 * std::numbers::pi;
// A count from a broken file beyond this is not believed.
constexpr int kMaxCount = 1 << 24;
enum EdgeType { kLine = 1, kCircularArc = 2, kEllipticArc = 3, kSpline = 4 };
constexpr int kPolylinePath = 2;

// Reads the groups of a hatch in their order: a boundary path is a fixed sequence of codes.
class GroupCursor {
 public:
  explicit GroupCursor(const dxGroups& groups) : groups_(groups) {}
  bool at(int code) const { return next_ < groups_.size() && groups_[next_].first == code; }
  bool seek(int code) {
    while (next_ < groups_.size() && groups_[next_].first != code) ++next_;
    return next_ < groups_.size();
  }
  // The value of the next group when it has the code (taken), else the fallback (nothing taken).
  double real(int code, double fallback = 0.0) {
    return at(code) ? std::atof(groups_[next_++].second.c_str()) : fallback;
  }
  int integer(int code, int fallback = 0) {
    return at(code) ? std::atoi(groups_[next_++].second.c_str()) : fallback;
  }
  int count(int code) { return std::clamp(integer(code), 0, kMaxCount); }
  Point3d point(int code, double z) {
    const double x = real(code);
    return {x, real(code + 10), z};
  }
  bool done() const { return next_ >= groups_.size(); }

 private:
  const dxGroups& groups_;
  std::size_t next_ = 0;
};

// The arc a bulge (the tangent of a quarter of its angle) puts between two points.
void appendBulge(std::vector<Point3d>& points, const Point3d& from, const Point3d& to, double bulge) {
  const double chord = std::hypot(to.x - from.x, to.y - from.y);
  if (std::fabs(bulge) < 1e-12 || chord == 0.0 || !std::isfinite(bulge)) return;
  const double angle = 4.0 * std::atan(bulge);
  const double radius = chord / (2.0 * std::sin(std::fabs(angle) / 2.0));
  // The centre lies off the chord's middle, to the left for a positive bulge.
  // (beyond the chord, on the other side, for an arc of more than half a turn).
  const double middle = radius * std::cos(std::fabs(angle) / 2.0);
  const double side = bulge > 0 ? 1.0 : -1.0;
  const Point3d centre{(from.x + to.x) / 2 - side * middle * (to.y - from.y) / chord,
                       (from.y + to.y) / 2 + side * middle * (to.x - from.x) / chord, from.z};
  std::vector<Point3d> arc;
  dxAppendArc(arc, centre, radius, std::atan2(from.y - centre.y, from.x - centre.x), angle);
  points.insert(points.end(), arc.begin() + 1, arc.end() - 1);
}

void polylinePath(GroupCursor& in, std::vector<Point3d>& path, double z) {
  const bool bulges = in.integer(72) != 0;
  in.integer(73);  // closed: a boundary is closed whatever it says
  const int vertices = in.count(93);
  std::vector<double> bulge;
  for (int v = 0; v < vertices && in.at(10); ++v) {
    path.push_back(in.point(10, z));
    bulge.push_back(bulges ? in.real(42) : 0.0);
  }
  std::vector<Point3d> curved;
  for (std::size_t v = 0; v < path.size(); ++v) {
    curved.push_back(path[v]);
    appendBulge(curved, path[v], path[(v + 1) % path.size()], bulge[v]);
  }
  path = curved;
}

// Arcs of an edge run clockwise when not counterclockwise, their angles then measured clockwise.
double direction(bool counterclockwise) { return counterclockwise ? 1.0 : -1.0; }

double sweepOf(double start, double end) {
  double sweep = std::fmod(end - start, kDxfHatchesTwoPi);
  if (!std::isfinite(sweep)) return kDxfHatchesTwoPi;
  return sweep <= 1e-12 ? sweep + kDxfHatchesTwoPi : sweep;
}

void spline(GroupCursor& in, std::vector<Point3d>& path, double z) {
  const int degree = in.integer(94, 3);
  const bool rational = in.integer(73) != 0;
  in.integer(74);
  const int knotCount = in.count(95), controlCount = in.count(96);
  std::vector<double> knots, weights;
  std::vector<Point3d> control;
  for (int k = 0; k < knotCount && in.at(40); ++k) knots.push_back(in.real(40));
  for (int c = 0; c < controlCount && in.at(10); ++c) {
    control.push_back(in.point(10, z));
    if (rational) weights.push_back(in.real(42, 1.0));
  }
  std::vector<Point3d> fit;
  for (int f = 0, fits = in.count(97); f < fits && in.at(11); ++f) fit.push_back(in.point(11, z));
  in.real(12), in.real(22), in.real(13), in.real(23);
  if (!dxAppendSpline(path, degree, knots, control, weights)) {
    const std::vector<Point3d>& along = fit.size() >= 2 ? fit : control;
    path.insert(path.end(), along.begin(), along.end());
  }
}

void edgePath(GroupCursor& in, std::vector<Point3d>& path, double z) {
  const int edges = in.count(93);
  for (int e = 0; e < edges && in.at(72); ++e) {
    const int type = in.integer(72);
    if (type == kLine) {
      path.push_back(in.point(10, z));
      path.push_back(in.point(11, z));
    } else if (type == kCircularArc) {
      const Point3d centre = in.point(10, z);
      const double radius = in.real(40), start = in.real(50) * kDegrees, end = in.real(51) * kDegrees;
      const double turn = direction(in.integer(73, 1) != 0);
      dxAppendArc(path, centre, radius, turn * start, turn * sweepOf(start, end));
    } else if (type == kEllipticArc) {
      const Point3d centre = in.point(10, z), major = in.point(11, 0.0);
      const double ratio = in.real(40, 1.0), start = in.real(50) * kDegrees, end = in.real(51) * kDegrees;
      const double turn = direction(in.integer(73, 1) != 0);
      const Point3d minor{-ratio * major.y, ratio * major.x, 0.0};
      dxAppendEllipse(path, centre, major, minor, turn * start, turn * sweepOf(start, end));
    } else if (type == kSpline) {
      spline(in, path, z);
    } else {
      return;  // an edge type the format does not know: the rest of the path cannot be read
    }
  }
}

}  // namespace

std::vector<std::vector<Point3d>> dxHatchBoundaries(const dxGroups& groups) {
  std::vector<std::vector<Point3d>> boundaries;
  const double z = dxGroupReal(groups, 30);
  GroupCursor in(groups);
  if (!in.seek(91)) return boundaries;
  const int paths = in.count(91);
  for (int p = 0; p < paths && in.at(92); ++p) {
    const int flags = in.integer(92);
    std::vector<Point3d> path;
    if (flags & kPolylinePath)
      polylinePath(in, path, z);
    else
      edgePath(in, path, z);
    // The source objects the path was made from.
    for (int source = 0, sources = in.count(97); source < sources && in.at(330); ++source) in.integer(330);
    if (path.size() >= 2) boundaries.push_back(std::move(path));
  }
  return boundaries;
}
