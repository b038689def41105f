#include "display/contour/ContourChaining.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <new>

#include "base/Messages.h"
#include "base/numerics/HashTables.h"
#include "base/progress/Progress.h"

namespace {

constexpr double kDefaultTolerance = 1e-6;
double gXYTolerance = kDefaultTolerance;
double gZTolerance = kDefaultTolerance;

// An end-point record: the place where one or two segment ends meet. A second segment is -1 at a
// loose end.
struct EndRecord {
  int first = -1;
  int second = -1;
  bool used = false;
};

// Segment ends are matched in coordinates scaled by the tolerances, so that the node hash, which
// compares every axis against one tolerance, applies the xy and the z tolerance each to its axes.
Point3d scaled(const Point3d& p) { return {p.x / gXYTolerance, p.y / gXYTolerance, p.z / gZTolerance}; }

struct ScaledBox {
  Point3d min, size;
};

// The box of all scaled ends, at least 2 units on each axis per hash cell, so that a point within the
// unit tolerance of another lies in its cell or in a neighbouring one.
ScaledBox scaledBox(const std::vector<contoursegmentrec>& segments) {
  Point3d lo = scaled(segments.front().start), hi = lo;
  for (const contoursegmentrec& s : segments)
    for (const Point3d& end : {scaled(s.start), scaled(s.end)}) {
      lo = {std::min(lo.x, end.x), std::min(lo.y, end.y), std::min(lo.z, end.z)};
      hi = {std::max(hi.x, end.x), std::max(hi.y, end.y), std::max(hi.z, end.z)};
    }
  constexpr double kMinSize = 2.0 * 1023;
  return {lo, {std::max(hi.x - lo.x, kMinSize), std::max(hi.y - lo.y, kMinSize), std::max(hi.z - lo.z, kMinSize)}};
}

// The matching state of one chaining: the end-point records and, per segment kept, the records at
// its start and its end.
struct EndMatching {
  std::vector<EndRecord> records;
  std::vector<int> kept;                     // indices of the segments kept, duplicates dropped
  std::vector<std::array<int, 2>> endRecords;  // per segment: record at its start and at its end
};

// The segments kept at each node, so that a segment repeating a kept one (either direction) is known
// from the few at one of its nodes: per node the last kept end there, per kept end the one before.
class NodeIncidence {
 public:
  bool joins(int a, int b, const std::vector<std::array<int, 2>>& nodesOfKept) const {
    if (static_cast<std::size_t>(a) >= lastEnd_.size()) return false;
    for (int end = lastEnd_[static_cast<std::size_t>(a)]; end >= 0; end = previousEnd_[static_cast<std::size_t>(end)]) {
      const std::array<int, 2>& nodes = nodesOfKept[static_cast<std::size_t>(end / 2)];
      if (nodes[1 - end % 2] == b) return true;
    }
    return false;
  }
  // Adds the ends of the next kept segment (its index among the kept) at nodes a and b.
  void add(int keptIndex, int a, int b, std::size_t nodeCount) {
    lastEnd_.resize(nodeCount, -1);
    for (int side = 0; side < 2; ++side) {
      int& last = lastEnd_[static_cast<std::size_t>(side == 0 ? a : b)];
      previousEnd_.push_back(last);
      last = 2 * keptIndex + side;
    }
  }

 private:
  std::vector<int> lastEnd_;
  std::vector<int> previousEnd_;
};

// Gives every distinct end position a node, drops segments whose nodes repeat a segment already
// kept, and pairs the ends at each node into records of at most two segments.
bool matchEnds(const std::vector<contoursegmentrec>& segments, EndMatching& m) {
  const int n = static_cast<int>(segments.size());
  std::unique_ptr<utHashTable> table = utHashTableInit(2 * n);
  if (!table) return false;
  table->tolerance = 1.0;
  const ScaledBox box = scaledBox(segments);
  try {
    std::vector<Point3d> nodes;
    std::vector<int> openRecord;  // per node: the record still waiting for a second segment, or -1
    std::vector<std::array<int, 2>> nodesOfKept;
    NodeIncidence incidence;
    nodesOfKept.reserve(static_cast<std::size_t>(n));
    m.kept.reserve(static_cast<std::size_t>(n));
    m.records.reserve(static_cast<std::size_t>(n));
    m.endRecords.assign(static_cast<std::size_t>(n), {-1, -1});
    for (int s = 0; s < n; ++s) {
      int found = 0;
      const int a = utHashStoreNode(*table, nodes, scaled(segments[s].start), box.size, box.min, found);
      const int b = utHashStoreNode(*table, nodes, scaled(segments[s].end), box.size, box.min, found);
      if (a < 0 || b < 0) return false;
      if (incidence.joins(a, b, nodesOfKept)) continue;
      incidence.add(static_cast<int>(m.kept.size()), a, b, nodes.size());
      nodesOfKept.push_back({a, b});
      m.kept.push_back(s);
      openRecord.resize(nodes.size(), -1);
      for (int side = 0; side < 2; ++side) {
        int& open = openRecord[side == 0 ? a : b];
        if (open >= 0) {
          m.records[open].second = s;
          m.endRecords[s][side] = open;
          open = -1;
        } else {
          open = static_cast<int>(m.records.size());
          m.records.push_back({s, -1, false});
          m.endRecords[s][side] = open;
        }
      }
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("cnSortContourSegments");
    return false;
  }
  return true;
}

// The points of a chained line from its segments in order (at(i) gives the i-th): each segment
// turned so that it continues from the last point, the first one so that it meets the second.
template <class SegmentAt>
void setPointsAlong(std::size_t count, SegmentAt at, contourlooprec& line) {
  std::vector<Point3d> points;
  points.reserve(count + 1);
  if (count == 1) {
    points = {at(0).start, at(0).end};
  } else {
    const contoursegmentrec& first = at(0);
    const contoursegmentrec& second = at(1);
    const bool endMeets = cnPointsCoincide(first.end, second.start) || cnPointsCoincide(first.end, second.end);
    points.push_back(endMeets ? first.start : first.end);
    points.push_back(endMeets ? first.end : first.start);
    for (std::size_t i = 1; i < count; ++i) {
      const contoursegmentrec& s = at(i);
      points.push_back(cnPointsCoincide(s.start, points.back()) ? s.end : s.start);
    }
    line.closed = cnPointsCoincide(points.front(), points.back());
  }
  line.points = std::move(points);
}

void convertSorted(contourlooprec& line) {
  setPointsAlong(line.segments.size(), [&line](std::size_t i) -> const contoursegmentrec& { return line.segments[i]; },
                 line);
}

// Walks from record to record along shared segments, collecting the segments of each line in order,
// and makes each line's points straight from the bag.
class LineWalker {
 public:
  LineWalker(const std::vector<contoursegmentrec>& segments, EndMatching& m) : segments_(segments), m_(m) {}

  // Lines from every loose end, then the closed loops among the records left.
  void walk(std::vector<contourlooprec>& lines, EProgress* progress, double from, double span) {
    for (EndRecord& r : m_.records)
      if (!r.used && r.second < 0) lines.push_back(openLine(r));
    if (progress) progress->Update(from + span * 2 / 3);
    for (EndRecord& r : m_.records)
      if (!r.used) lines.push_back(loop(r));
  }

 private:
  int recordIndex(const EndRecord& r) const { return static_cast<int>(&r - m_.records.data()); }

  // The record at the far end of the segment from the given record; null when that record has been
  // walked already (also for a segment whose two ends share one record), which ends the line.
  EndRecord* farRecord(int segment, int fromRecord) {
    const auto& ends = m_.endRecords[segment];
    const int far = ends[0] == fromRecord ? ends[1] : ends[0];
    EndRecord& r = m_.records[far];
    return r.used ? nullptr : &r;
  }

  // Follows the line from the record over the segment until a loose end, a walked record or the stop
  // segment (which closes a loop and is added last).
  void follow(int segment, int fromRecord, int stopSegment) {
    for (EndRecord* r = farRecord(segment, fromRecord); r; r = farRecord(segment, fromRecord)) {
      r->used = true;
      if (r->second < 0) return;
      const int next = r->first == segment ? r->second : r->first;
      order_.push_back(next);
      if (next == stopSegment) return;
      segment = next;
      fromRecord = recordIndex(*r);
    }
  }

  contourlooprec lineFrom(EndRecord& start, int firstSegment, int stopSegment) {
    start.used = true;
    order_.assign(1, firstSegment);
    follow(firstSegment, recordIndex(start), stopSegment);
    contourlooprec line;
    setPointsAlong(
        order_.size(), [this](std::size_t i) -> const contoursegmentrec& { return segments_[order_[i]]; }, line);
    return line;
  }

  contourlooprec openLine(EndRecord& start) { return lineFrom(start, start.first, -1); }
  contourlooprec loop(EndRecord& start) { return lineFrom(start, start.second, start.first); }

  const std::vector<contoursegmentrec>& segments_;
  EndMatching& m_;
  std::vector<int> order_;  // the segments of the line being walked
};

}  // namespace

void cnSetChainingTolerances(double xyTolerance, const double* zTolerance) {
  gXYTolerance = xyTolerance;
  gZTolerance = zTolerance ? *zTolerance : xyTolerance;
}
double cnGetChainingXYTolerance() { return gXYTolerance; }
double cnGetChainingZTolerance() { return gZTolerance; }

bool cnPointsCoincide(const Point3d& a, const Point3d& b) {
  return std::fabs(a.x - b.x) <= gXYTolerance && std::fabs(a.y - b.y) <= gXYTolerance &&
         std::fabs(a.z - b.z) <= gZTolerance;
}

void cnConvertSegmentsToPoints(std::vector<contourlooprec>& lines, bool sorted, double xyTolerance,
                               const double* zTolerance) {
  cnSetChainingTolerances(xyTolerance, zTolerance);
  try {
    for (contourlooprec& line : lines) {
      if (line.segments.empty()) continue;
      if (sorted) {
        convertSorted(line);
      } else {
        line.points.clear();
        line.points.reserve(2 * line.segments.size());
        for (const contoursegmentrec& s : line.segments) line.points.insert(line.points.end(), {s.start, s.end});
      }
      line.segments.clear();
      line.segments.shrink_to_fit();
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("cnConvertSegmentsToPoints");
  }
}

bool cnSortContourSegments(std::vector<contourlooprec>& lines, bool showProgress, const char* text, int step,
                           int steps) {
  if (lines.empty() || lines.front().segments.empty()) return true;
  EProgress progress;
  const double from = steps > 0 ? static_cast<double>(step) / steps : 0.0;
  const double span = steps > 0 ? 1.0 / steps : 1.0;
  if (showProgress) progress.Begin(text, 0.01, from);
  EProgress* shown = showProgress ? &progress : nullptr;

  const std::vector<contoursegmentrec>& bag = lines.front().segments;
  EndMatching matching;
  if (!matchEnds(bag, matching)) return false;
  if (shown) shown->Update(from + span / 2);
  std::vector<contourlooprec> chained;
  try {
    LineWalker(bag, matching).walk(chained, shown, from, span);
    chained.insert(chained.end(), std::make_move_iterator(lines.begin() + 1), std::make_move_iterator(lines.end()));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("cnSortContourSegments");
    return false;
  }
  lines = std::move(chained);
  cnConvertSegmentsToPoints(lines, true, gXYTolerance, &gZTolerance);
  if (shown) shown->Update(from + span);
  return true;
}

int cnSortContourListRecord(contourlistrec& list, double xyTolerance, const double* zTolerance) {
  if (list.sorted) return 0;
  cnSetChainingTolerances(xyTolerance, zTolerance);
  EProgress progress;
  progress.Begin("Sorting contours");
  int segments = 0;
  const int n = list.count();
  for (int i = 0; i < n; ++i) {
    std::vector<contourlooprec>& lines = list.values[i].loops;
    if (lines.empty()) continue;
    segments += static_cast<int>(lines.front().segments.size());
    cnSortContourSegments(lines, false, nullptr, i, n);
    progress.Update(static_cast<double>(i + 1) / n);
  }
  list.sorted = true;
  return segments;
}

bool cnSortSegmentArray(std::vector<Point3d>& ends, std::vector<std::vector<Point3d>>& polylines,
                        double xyTolerance, const double* zTolerance) {
  cnSetChainingTolerances(xyTolerance, zTolerance);
  std::vector<contourlooprec> lines(1);
  try {
    lines[0].segments.reserve(ends.size() / 2);
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) lines[0].segments.push_back({ends[i], ends[i + 1]});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("cnSortSegmentArray");
    return false;
  }
  ends.clear();
  ends.shrink_to_fit();
  if (!cnSortContourSegments(lines, true, "Sorting...", 0, 1)) return false;
  polylines.clear();
  for (contourlooprec& line : lines)
    if (!line.points.empty()) polylines.push_back(std::move(line.points));
  return true;
}

void cnResetChaining() { gXYTolerance = gZTolerance = kDefaultTolerance; }
