/*
 * Turns the plot-axes options into chains of line segments and draws them. Build picks the
 * candidate axes for the view mode, fits the box, derives the ticks and then runs the three axi
 * builders for each displayed axis. That order matters: ticks need the box, default text and tick
 * sizes need the tick intervals, and a label is placed beyond the numbers already built. Work
 * stays in box coordinates until an axis is finished, so the alignment sums can treat x, y and z
 * separately even for a turned grid. Draw and GetExtents then walk the finished chains, which
 * belong to the axis records.
 */
#include "display/PlotAxes.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <new>

#include "base/Messages.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/view/DataExtents.h"
#include "core/view/GridCoordinates.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/PlotAxesGeometry.h"
#include "display/VectorFont.h"
#include "plots/widget/TickInterval.h"

// Box coordinates: the world's, or with a grid origin and local coordinates the grid's own, turned
// into world coordinates once an axis's geometry is complete.

namespace {

// Empty until a source is installed, which axiGridExists tests for. computeBox dereferences the
// result only after originGrid has found the grid.
axiGridLengthsSource gridLengths;
axiTextSource textSource;

// The count asked for along the longest side of the box; the other directions get a share in
// proportion to their length.
constexpr int kMaxAutoTicks = 20;
constexpr int kFontSubdivision = 10;
// A tick within this fraction of an interval beyond the maximum still counts as inside.
constexpr double kTickSlack = 1e-9;

double& at(Point3d& p, int i) { return i == 0 ? p.x : i == 1 ? p.y : p.z; }
double at(const Point3d& p, int i) { return i == 0 ? p.x : i == 1 ? p.y : p.z; }
Point3d add(const Point3d& a, const Point3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3d scaled(const Point3d& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
Point3d unitAxis(int i) {
  Point3d p;
  at(p, i) = 1.0;
  return p;
}
// The index of the (only) non-zero component of a signed unit axis.
int axisOf(const Point3d& v) { return v.x != 0.0 ? 0 : v.y != 0.0 ? 1 : 2; }

// The grid whose origin the axes use; -1 for the world origin or when that grid does not exist.
int originGrid(const plotaxesrec& options) {
  const int which = options.origin == kAxes3dGridOrigin ? kGrid3d : options.origin == kAxes2dGridOrigin ? kGrid2d : -1;
  return which >= 0 && axiGridExists(which) ? which : -1;
}
// A stored coordinateSystem of 1 has no effect with the world origin or a grid that does not
// exist.
bool localCoordinates(const plotaxesrec& options) { return originGrid(options) >= 0 && options.coordinateSystem == 1; }

Point3d toWorld(const plotaxesrec& options, const Point3d& p) {
  if (!localCoordinates(options)) return p;
  Point3d w;
  GridToWorldCoordinates(p.x, p.y, p.z, &w.x, &w.y, &w.z, originGrid(options));
  return w;
}
// The difference of two converted points, so that the grid's origin cancels out and only the
// direction remains.
Point3d directionToWorld(const plotaxesrec& options, const Point3d& v) {
  const Point3d o = toWorld(options, {}), w = toWorld(options, v);
  return {w.x - o.x, w.y - o.y, w.z - o.z};
}

// The two coordinates an axis of the direction is fixed in, in the order of the placement table.
void fixedCoordinates(int direction, int& first, int& second) {
  // Direction 0 gives 1 and 2 (y, z), direction 1 gives 0 and 2 (x, z), direction 2 gives 0 and 1
  // (x, y).
  first = direction == 0 ? 1 : 0;
  second = direction == 2 ? 1 : 2;
}
// Whether the axis lies on the box's maximum in the given fixed coordinate.
bool onMaximum(int axis, int coordinate) {
  int first, second;
  fixedCoordinates(axiAxisDirection(axis), first, second);
  // The two low bits of the axis number choose the edge. Axis 6 runs along y and 6 % 4 is 2: the
  // first bit is clear, so it lies at minimum x, and the second is set, so it lies at maximum z.
  if (coordinate == first) return (axis % 4 & 1) != 0;
  if (coordinate == second) return (axis % 4 & 2) != 0;
  return false;
}
// The point of the axis whose running coordinate is value, in box coordinates.
Point3d edgePoint(const plotaxesrec& options, int axis, double value) {
  // For axis 9 the direction is z and 9 % 4 is 1, so the point is (max x, min y, value).
  const int d = axiAxisDirection(axis);
  int first, second;
  fixedCoordinates(d, first, second);
  Point3d p;
  at(p, d) = value;
  at(p, first) = onMaximum(axis, first) ? options.max[first] : options.min[first];
  at(p, second) = onMaximum(axis, second) ? options.max[second] : options.min[second];
  return p;
}
// The axis must be an element of this options object's own array; for a copy of the record the
// pointer difference means nothing.
int axisNumber(const plotaxesrec& options, const plotaxisrec& axis) { return static_cast<int>(&axis - options.axes.data()); }

// Takes over a single list at the front of the chain. Its next link is overwritten, so anything
// already hanging from it would be lost.
void pushList(trilistrec*& head, trilistrec* list) {
  list->next = head;
  head = list;
}

// A list holding the segment a-b as its one line element; null when out of memory.
trilistrec* lineElement(const Point3d& a, const Point3d& b) {
  trilistrec* list = soInitTriList();
  if (!list) return nullptr;
  // Filling the vectors can throw. The list is freed here so that callers have just a null result
  // to deal with.
  try {
    list->points = {a, b};
    list->normals = {{0, 0, 1}, {0, 0, 1}};
    trianglerec segment;
    // A segment is stored as a triangle whose third corner repeats the first; drawChain reads
    // corners 0 and 1.
    segment.corner[0] = 0;
    segment.corner[1] = 1;
    segment.corner[2] = 0;
    segment.type = 4;
    list->triangles = {segment};
  } catch (const std::bad_alloc&) {
    soFreeTriList(list);
    return nullptr;
  }
  // The counts are kept apart from the vectors, and drawChain loops over numTriangles, so a list
  // without them would draw nothing.
  list->numPoints = 2;
  list->numNormals = 2;
  list->numTriangles = 1;
  soComputeTriListExtents(list);
  return list;
}

// The extents are computed again because the list's stored min and max would otherwise still
// describe the old position.
void translate(trilistrec* list, const Point3d& by) {
  soTranslateTriList(list, by);
  soComputeTriListExtents(list);
}

// A text's strokes in box coordinates, squeezed in z about its centre so that the view's z
// magnification draws it undistorted.
trilistrec* makeText(const std::string& text, const Point3d& direction, const Point3d& up, double height) {
  const double anchor[2] = {0.0, 0.0};
  trilistrec* list = textSource ? textSource(text, direction, up, height)
                                : ftGenerateFont(text, kFontSubdivision, direction, up, {}, anchor, height);
  if (!list) return nullptr;
  soComputeTriListExtents(list);
  // With a magnification of 5, a stroke point 2 above the centre moves to 0.4 above it and is
  // displayed at 2 again. Text whose direction and up both lie in the x-y plane has no height in z
  // and needs no squeeze.
  const double k = maGetZMagnification();
  if (k != 1.0 && (direction.z != 0.0 || up.z != 0.0)) {
    const double centre = (list->min.z + list->max.z) / 2;
    for (Point3d& p : list->points) p.z = centre + (p.z - centre) / k;
    soComputeTriListExtents(list);
  }
  for (Point3d& n : list->normals) n = {0, 0, 1};
  return list;
}

// Moves a text so that it is centred on `along` in the axis's direction and its edge nearest the
// axis lies `gap` beyond `edge` in the tick's coordinate, on the side of the axis.
void placeText(trilistrec* list, int direction, int tickAxis, bool maxSide, double along, double edge, double gap,
               const Point3d& onAxis) {
  // Starting from the point on the axis gives the right shift in the third coordinate, as the text
  // was made at the origin. The other two are replaced by shifts worked out from the text's own
  // extents, so those must be current.
  Point3d by = onAxis;
  at(by, direction) = along - (at(list->min, direction) + at(list->max, direction)) / 2;
  // For a text reaching from 0 to 2 and a gap of 1: on the maximum side with edge 10 the shift is
  // 11 and the text covers 11 to 13; on the minimum side with edge 0 the shift is -3 and it covers
  // -3 to -1.
  at(by, tickAxis) = maxSide ? edge + gap - at(list->min, tickAxis) : edge - gap - at(list->max, tickAxis);
  translate(list, by);
}

// Converts in place, so a chain may pass through here once. The line chain is left out by Build
// because it is made from start and end, which placeAxes has already converted.
void chainToWorld(const plotaxesrec& options, trilistrec* head) {
  if (!localCoordinates(options)) return;
  for (; head; head = head->next) {
    GridToWorldTriList(head, originGrid(options));
    for (Point3d& n : head->normals) n = {0, 0, 1};
  }
}

// The range of the tick coordinate that a chain's points reach; false for an empty chain.
bool chainRange(const trilistrec* head, int coordinate, double& low, double& high) {
  // For an empty chain low and high stay as the caller set them; the label builder relies on this
  // to fall back to the axis itself.
  bool found = false;
  for (; head; head = head->next) {
    for (const Point3d& p : head->points) {
      const double v = at(p, coordinate);
      if (!found || v < low) low = v;
      if (!found || v > high) high = v;
      found = true;
    }
  }
  return found;
}

// An axis with just its line on does not count, since the line needs no ticks. The test reads
// drawnAxes, so that set must be filled before the ticks are computed.
bool directionInUse(const plotaxesrec& options, int direction) {
  for (int a = 4 * direction; a < 4 * direction + 4; ++a) {
    const plotaxisrec& axis = options.axes[a];
    if (options.drawnAxes.count(a) && axis.displayed &&
        (axis.ticks.IsOn() || axis.numbersAtt.IsOn() || axis.labelAtt.IsOn()))
      return true;
  }
  return false;
}

// A nice interval for at most n ticks; the first tick is the first multiple at or above the minimum.
void niceTicks(plotaxesrec& options, int d, int n) {
  const double range = std::fabs(options.max[d] - options.min[d]);
  double interval = 0.0, low = options.min[d], high = options.max[d];
  int count = 0;
  plNiceTicksAndRange(plDecimalDigits(range), range, 1, n, &interval, &count, &low, &high);
  // The rounded range can begin below the box. With a minimum of 3, an interval of 5 and a low of
  // 0, the first tick moves to 5 and the count drops by one. The slack keeps a tick that misses
  // the minimum by a rounding error.
  if (low < options.min[d] - interval * kTickSlack) {
    --count;
    low += interval;
  }
  options.tickInterval[d] = interval;
  options.tickCount[d] = count;
  options.firstTick[d] = low;
}

// A manual interval of 0 or below gives no ticks: walking it would never reach the maximum.
void manualTicks(plotaxesrec& options, int d) {
  const double interval = options.tickInterval[d];
  // Counts whole intervals: 0 to 10 by 3 gives 3, while the ticks stand at 0, 3, 6 and 9. The tick
  // loop ends at the maximum and does not read this count; computeTicks uses it to share out ticks
  // among the other directions.
  options.tickCount[d] = interval > 0.0 ? static_cast<int>(std::trunc((options.max[d] - options.min[d]) / interval)) : 0;
  options.firstTick[d] = options.min[d];
}

void computeBox(plotaxesrec& options) {
  bool empty = false;
  // Leaving annotations out keeps the axes' own geometry out of the box. Otherwise ticks and
  // labels would push the box outwards at each rebuild.
  ComputeDataExtents(&empty, kExtentsNoAnnotations, kExtentsAllParts);
  Point3d low, high;
  GetDataExtents(&low.x, &low.y, &low.z, &high.x, &high.y, &high.z);
  const int grid = originGrid(options);
  Point3d gridOrigin, lengths;
  if (grid >= 0) {
    lengths = *gridLengths(grid);
    GridToWorldCoordinates(0, 0, 0, &gridOrigin.x, &gridOrigin.y, &gridOrigin.z, grid);
  }
  for (int d = 0; d < 3; ++d) {
    // A manual direction keeps the minimum and maximum stored in the options.
    if (options.scaling[d] != kAxesAutoScale) continue;
    if (grid < 0) {
      options.min[d] = at(low, d);
      options.max[d] = at(high, d);
    } else if (localCoordinates(options)) {
      // In the grid's own coordinates the box starts at its origin, so the lengths are the maxima.
      options.min[d] = 0.0;
      options.max[d] = at(lengths, d);
    } else {
      options.min[d] = at(gridOrigin, d);
      options.max[d] = at(gridOrigin, d) + at(lengths, d);
    }
    // Only the box fitted to the data is widened: a manual box would grow at every rebuild.
    if (options.boundingVolume == 1) {
      // A fitted range of 0 to 10 becomes -1.5 to 11.5.
      const double margin = 0.15 * (options.max[d] - options.min[d]);
      options.min[d] -= margin;
      options.max[d] += margin;
    }
  }
}

// Start and end are set for all twelve axes, displayed or not, and in world coordinates, unlike
// the tick and text geometry at the time it is built.
void placeAxes(plotaxesrec& options) {
  for (int a = 0; a < 12; ++a) {
    const int d = axiAxisDirection(a);
    options.axes[a].start = toWorld(options, edgePoint(options, a, options.min[d]));
    options.axes[a].end = toWorld(options, edgePoint(options, a, options.max[d]));
  }
}

void computeTicks(plotaxesrec& options) {
  const double k = maGetZMagnification();
  // The z size includes the magnification, so the sides are compared by the length they are
  // displayed with.
  const double size[3] = {options.max[0] - options.min[0], options.max[1] - options.min[1],
                          (options.max[2] - options.min[2]) * k};
  // A box without size would lead to a division by zero below; the previous intervals stay as they
  // are.
  if (size[0] == 0.0 && size[1] == 0.0 && size[2] == 0.0) return;
  const int longest = size[0] >= size[1] && size[0] >= size[2] ? 0 : size[1] >= size[2] ? 1 : 2;
  auto scaleDirection = [&](int d, int most) {
    if (options.scaling[d] != kAxesAutoScale) return manualTicks(options, d);
    // With room for one tick or none, a single interval spans the whole range and puts a tick at
    // each end.
    if (most > 1) return niceTicks(options, d, most);
    options.tickCount[d] = 1;
    options.tickInterval[d] = options.max[d] - options.min[d];
    options.firstTick[d] = options.min[d];
  };
  // The longest side goes first because its tick count sets the share of the others. With 10 ticks
  // over 100, a side of 30 may have at most 3.
  scaleDirection(longest, kMaxAutoTicks);
  for (int d = 0; d < 3; ++d) {
    // A direction not in use keeps its old interval, which baseSize therefore has to skip as well.
    if (d == longest || !directionInUse(options, d)) continue;
    scaleDirection(d, static_cast<int>(std::trunc(size[d] / size[longest] * options.tickCount[longest])));
  }
}

// Half the smallest interval in use, the unit for all sizes not given by the user. An interval of
// 10 gives 5, and from that ticks and numbers of 2.5, a label of 3.25 and a gap of 5.
double baseSize(const plotaxesrec& options) {
  double smallest = DBL_MAX;
  for (int d = 0; d < 3; ++d) {
    if (directionInUse(options, d) && options.tickInterval[d] > 0.0) smallest = std::min(smallest, options.tickInterval[d]);
  }
  return smallest / 2;
}

// The end points of a tick at P: first and second end as the line element runs.
void tickEnds(int style, bool maxSide, const Point3d& p, const Point3d& k, Point3d& first, Point3d& second) {
  if (style == kTicksCross) {
    first = add(p, scaled(k, -0.5));
    second = add(p, scaled(k, 0.5));
    return;
  }
  // The tick vector comes in pointing to the positive side. Outside on the maximum side and inside
  // on the minimum side keep that sign; the other two cases reverse it.
  const bool outward = (style == kTicksOutside) == maxSide;
  first = p;
  second = add(p, scaled(k, outward ? 1.0 : -1.0));
}

// Every segment of a chain, solid, in the given width and colour.
void drawChain(const trilistrec* head, int width, const drColor& color) {
  dpSetLineStyle(0, width);
  dpSetColor(color);
  for (; head; head = head->next) {
    for (int t = 0; t < head->numTriangles; ++t) {
      const trianglerec& segment = head->triangles[t];
      dpDrawLine(head->points[segment.corner[0]], head->points[segment.corner[1]]);
    }
  }
}

}  // namespace

void axiSetGridLengthsSource(axiGridLengthsSource source) { gridLengths = std::move(source); }

// The source is tested first because calling an empty std::function throws.
bool axiGridExists(int which) { return gridLengths && gridLengths(which).has_value(); }

void axiSetTextSource(axiTextSource source) { textSource = std::move(source); }

// The decimals follow from the length of the range and not from the value, so the numbers along
// one axis share the same precision. A shift of 1 gives two decimals, such as 2.50, and a negative
// shift gives none.
std::string axiFormatTickNumber(double value, double range, bool exponential) {
  char text[64];
  if (exponential) {
    std::snprintf(text, sizeof text, "%.2e", value);
  } else {
    const int shift = plDecimalDigits(std::fabs(range));
    std::snprintf(text, sizeof text, "%0.*f", shift >= 0 ? shift + 1 : 0, value);
  }
  return text;
}

// Projects a unit step along each box axis to the screen, takes as tick direction the other axis
// that stands out most from this one, then sets the signs so that text reads properly. The sign of
// the tick direction matters for the text alone: the builders take the side of a tick from the
// axis's place on the box.
axiDirections axiChooseTickDirections(const plotaxesrec& options, int direction) {
  const double k = maGetZMagnification();
  const Point3d base = toWorld(options, {});
  double bx, by;
  maWorldToScreen(base, &bx, &by);
  double sx[3], sy[3];
  for (int i = 0; i < 3; ++i) {
    Point3d unit = directionToWorld(options, unitAxis(i));
    // Undoes the view's stretch, so that z is not preferred merely because it is magnified.
    if (i == 2) unit = scaled(unit, 1.0 / k);
    maWorldToScreen(add(base, unit), &sx[i], &sy[i]);
    sx[i] -= bx;
    sy[i] -= by;
  }
  // The area spanned on the screen by the axis and a candidate. For an axis at (100, 0), a
  // candidate at (0, 80) gives 8000 and one at (60, 10) gives 1000, so the first wins. A candidate
  // seen end-on or parallel to the axis gives about 0.
  auto cross = [&](int a) { return std::fabs(sx[direction] * sy[a] - sy[direction] * sx[a]); };
  const int a = direction == 0 ? 1 : 0, b = direction == 2 ? 1 : 2;
  axiDirections result{unitAxis(cross(a) >= cross(b) ? a : b), unitAxis(direction)};
  auto view = [&](const Point3d& v) { return maWorldToViewCopy(directionToWorld(options, v), false); };
  const Point3d t = view(result.text), u = view(result.tick);
  // Text crossed with tick must point at the viewer, or the letters would appear mirrored. Turning
  // one of the two vectors changes the sign of the product.
  if (t.x * u.y - t.y * u.x <= 0.0) result.text = scaled(result.text, -1.0);
  // Turning both vectors keeps the sign just established. Text (0.6, -0.8) with tick (0.8, 0.6)
  // has the product 1; as (-0.6, 0.8) and (-0.8, -0.6) it still has 1, and the text now runs
  // upwards.
  if (view(result.text).y < 0.0) {
    result.text = scaled(result.text, -1.0);
    result.tick = scaled(result.tick, -1.0);
  }
  return result;
}

// Uses start and end, so placeAxes must have run. Like the other builders it adds to the chain and
// does not replace it: building twice without FreeLists in between doubles the geometry.
void axiBuildAxisTriList(plotaxisrec& axis) {
  if (!axis.displayed || !axis.line.IsOn()) return;
  trilistrec* list = lineElement(axis.start, axis.end);
  if (!list) return utOutOfMemory("axiBuildAxisTriList");
  pushList(axis.lineLists, list);
}

void axiBuildTickAndTickNumbersTriLists(plotaxesrec& options, plotaxisrec& axis, int direction,
                                        const Point3d& tickDirection, const Point3d& textDirection, double baseSize) {
  if (!axis.displayed || (!axis.ticks.IsOn() && !axis.numbersAtt.IsOn())) return;
  // A size that was not given is written back into the options, so after a build the record holds
  // the size in use.
  if (!axis.tickLengthGiven) axis.tickLength = baseSize * 0.5;
  if (!axis.numberSizeGiven) axis.numberSize = baseSize * 0.5;
  const double range = options.max[direction] - options.min[direction];
  const double interval = options.tickInterval[direction];
  // An interval of 0 would never carry the loop below past the maximum.
  if (range == 0.0 || interval <= 0.0) return;
  const int a = axisNumber(options, axis);
  const int t = axisOf(tickDirection);
  const bool maxSide = onMaximum(a, t);
  const double k = maGetZMagnification();
  Point3d tick = scaled(unitAxis(t), axis.tickLength);
  // Shortened so that a tick along z appears as long as one along x or y; the gap below is treated
  // the same way.
  if (t == 2) tick.z /= k;
  const double gap = t == 2 ? baseSize / k : baseSize;
  // At least 1, since the value is used as a divisor below.
  const int every = std::max(1, options.labelEvery[direction]);
  for (int n = 0;; ++n) {
    // Multiplying instead of adding up the interval keeps rounding errors from growing along the
    // axis.
    const double value = options.firstTick[direction] + n * interval;
    if (value > options.max[direction] + interval * kTickSlack) break;
    const Point3d p = edgePoint(options, a, value);
    // With the ticks off both ends stay on the axis, and the number is then spaced from the axis
    // itself.
    Point3d first = p, second = p;
    if (axis.ticks.IsOn()) {
      tickEnds(axis.tickStyle, maxSide, p, tick, first, second);
      trilistrec* list = lineElement(first, second);
      // The pieces pushed so far stay in the chains and are freed with the axis.
      if (!list) return utOutOfMemory("axiBuildTickAndTickNumbersTriLists");
      pushList(axis.tickLists, list);
    }
    // With labelEvery at 3, the ticks 0, 3 and 6 get numbers; the first tick is numbered for any
    // setting.
    if (!axis.numbersAtt.IsOn() || n % every != 0) continue;
    const std::string text = axiFormatTickNumber(value, range, options.exponential);
    trilistrec* list = makeText(text, textDirection, tickDirection, axis.numberSize);
    if (!list) continue;
    // The end of the tick farther out from the box. For an inside tick that is the point on the
    // axis.
    const double edge = maxSide ? std::max(at(first, t), at(second, t)) : std::min(at(first, t), at(second, t));
    placeText(list, direction, t, maxSide, value, edge, gap, p);
    pushList(axis.numberLists, list);
  }
}

// Must run after the axis's ticks and numbers are built and before their chains are converted to
// world coordinates, because it measures them in box coordinates.
void axiBuildAxisLabelTriList(plotaxesrec& options, plotaxisrec& axis, int direction, const Point3d& tickDirection,
                              const Point3d& textDirection, double baseSize) {
  if (!axis.displayed || !axis.labelAtt.IsOn()) return;
  if (!axis.labelSizeGiven) axis.labelSize = baseSize * 0.65;
  const int a = axisNumber(options, axis);
  const int t = axisOf(tickDirection);
  const bool maxSide = onMaximum(a, t);
  // Either way the text reads upright: its direction crossed with its up points at the viewer.
  trilistrec* list = axis.labelOrientation == 0
                         ? makeText(axis.label, textDirection, tickDirection, axis.labelSize)
                         : makeText(axis.label, scaled(tickDirection, -1.0), textDirection, axis.labelSize);
  if (!list) return;
  const double middle = (options.min[direction] + options.max[direction]) / 2;
  const Point3d p = edgePoint(options, a, middle);
  double low = at(p, t), high = at(p, t);
  // The numbers lie beyond the ticks, so they decide if there are any; then the ticks do, and with
  // neither the label is spaced from the axis.
  if (!chainRange(axis.numberLists, t, low, high)) chainRange(axis.tickLists, t, low, high);
  const double k = maGetZMagnification();
  placeText(list, direction, t, maxSide, middle, maxSide ? high : low, t == 2 ? baseSize / k : baseSize, p);
  pushList(axis.labelLists, list);
}

void plotaxesrec::Build() {
  // The builders push onto the chains, so the old geometry has to go first.
  Invalidate();
  switch (maGetViewMode()) {
    // Each of these three sets is the four edges of one face of the box: x and y axes at minimum
    // z, x and z axes at minimum y, and y and z axes at minimum x.
    case 2: drawnAxes = {0, 1, 4, 5}; break;
    case 0: drawnAxes = {0, 2, 8, 9}; break;
    case 1: drawnAxes = {4, 6, 8, 10}; break;
    default: drawnAxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  }
  computeBox(*this);
  placeAxes(*this);
  computeTicks(*this);
  const double base = baseSize(*this);
  for (int d = 0; d < 3; ++d) {
    // The choice depends on the direction alone, so its four axes share it.
    const axiDirections directions = axiChooseTickDirections(*this, d);
    for (int a = 4 * d; a < 4 * d + 4; ++a) {
      plotaxisrec& axis = axes[a];
      if (!axis.displayed || !drawnAxes.count(a)) continue;
      axiBuildAxisTriList(axis);
      axiBuildTickAndTickNumbersTriLists(*this, axis, d, directions.tick, directions.text, base);
      axiBuildAxisLabelTriList(*this, axis, d, directions.tick, directions.text, base);
      // Converted only now, after the label has been placed against the numbers and ticks.
      chainToWorld(*this, axis.tickLists);
      chainToWorld(*this, axis.numberLists);
      chainToWorld(*this, axis.labelLists);
    }
  }
  built = true;
}

void plotaxesrec::Draw() {
  // Only Invalidate clears built, so a change of the data or the view is not noticed here. The
  // display list's body calls Build itself before drawing.
  if (!built) Build();
  for (int a : drawnAxes) {
    const plotaxisrec& axis = axes[a];
    if (!axis.displayed) continue;
    drawChain(axis.lineLists, axis.line.width, axis.line.GetColor());
    drawChain(axis.labelLists, 1, axis.labelAtt.GetColor());
    drawChain(axis.tickLists, axis.ticks.width, axis.ticks.GetColor());
    drawChain(axis.numberLists, 1, axis.numbersAtt.GetColor());
  }
}

bool plotaxesrec::GetExtents(Point3d& low, Point3d& high) const {
  // The inverted extremes are set before the first return, so a caller that gets false still has a
  // box that any point would replace.
  low = {DBL_MAX, DBL_MAX, DBL_MAX};
  high = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  if (!IsOn()) return false;
  bool found = false;
  for (const plotaxisrec& axis : axes) {
    for (const trilistrec* head : {axis.lineLists, axis.labelLists, axis.tickLists, axis.numberLists}) {
      for (int i = 0; i < 3; ++i) {
        double l, h;
        // The continue matters: l and h hold no value when the chain is empty.
        if (!chainRange(head, i, l, h)) continue;
        at(low, i) = std::min(at(low, i), l);
        at(high, i) = std::max(at(high, i), h);
        found = true;
      }
    }
  }
  return found;
}

void dpRegisterPlotAxesExtents() {
  maRegisterExtentsProvider("plot axes", 15, [](maExtentsScan& scan) {
    Point3d low, high;
    // Does not build anything: until a Build has run, the axes add nothing to the extents.
    if (scan.options() & kExtentsNoAnnotations || !dpGetPlotAxes().GetExtents(low, high)) return;
    scan.addBox(low, high);
  });
}
