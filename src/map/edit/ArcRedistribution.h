#pragma once
// Replacing an arc's vertices by a regularly or geometrically spaced set along the same path: the pure
// resampling of a polyline, its application to one arc (end nodes never move) and the choice of a
// segment count from a minimum and a maximum length. All lengths are plan lengths; z is interpolated.
#include <optional>
#include <vector>

#include "base/geom/Point3d.h"

struct farcrec;
class coveragerec;

// Plan segment lengths over the arcs whose selected byte is 1.
struct feArcStatistics {
  int arcs = 0;
  int segments = 0;
  bool anyClosed = false;
  double total = 0.0;
  double minimum = 0.0;
  double maximum = 0.0;
  // Segments per arc, rounded down: what the dialog offers as the count.
  int DefaultSegmentCount() const { return arcs > 0 ? segments / arcs : 0; }
};
feArcStatistics feSelectedArcStatistics(const coveragerec* coverage);

// Fills out (cleared first) with m + 1 points from the first to the last input point, m from the count or
// from the spacing (exactly one given). Segment lengths run geometrically, last to first in the ratio
// bias; with the spline flag the points lie on a cubic Hermite curve through the inputs. A path of zero
// plan length puts every new point at the first one. False, out untouched, when neither is given, the
// spacing is not positive or the input has fewer than two points.
bool feRedistributePolyline(const std::vector<Point3d>& points, std::vector<Point3d>& out, std::optional<int> count,
                            std::optional<double> spacing, double bias, bool useSpline);
// Moves the arc's vertices in order to the inner points of fresh (its first and last points stand for
// the end nodes, which stay), deleting surplus vertices and inserting missing ones in order.
void feSetArcVertices(farcrec* arc, const std::vector<Point3d>& fresh);
// Moves the arc's vertices in order to the new points, deleting surplus ones and inserting missing ones.
// False, the arc unchanged, when the resampling refuses its arguments.
bool feRedistributeArcVertices(farcrec* arc, std::optional<int> count, std::optional<double> spacing, double bias,
                               bool useSpline);
// The count between the series of segments growing from minimum to maximum and shrinking back, bias
// maximum / minimum. False, the arc unchanged, for a length that is not positive.
bool feRedistributeArcByMinMax(farcrec* arc, double maximum, double minimum, bool useSpline);
