#include "display/contour/ContourChaining.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <unordered_set>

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

std::uint64_t unorderedPair(int a, int b) {
  return static_cast<std::uint64_t>(std::min(a, b)) << 32 | static_cast<std::uint32_t>(std::max(a, b));
}

// Gives every distinct end position a node, drops segments whose nodes repeat a segment already
// seen, and pairs the ends at each node into records of at most two segments.
bool matchEnds(const std::vector<contoursegmentrec>& segments, EndMatching& m) {
  const int n = static_cast<int>(segments.size());
  std::unique_ptr<utHashTable> table = utHashTableInit(2 * n);
  if (!table) return false;
  table->tolerance = 1.0;
  const ScaledBox box = scaledBox(segments);
  try {
    std::vector<Point3d> nodes;
    std::vector<int> openRecord;  // per node: the record still waiting for a second segment, or -1
    std::unordered_set<std::uint64_t> seen;
    seen.reserve(static_cast<std::size_t>(n));
    m.endRecords.assign(static_cast<std::size_t>(n), {-1, -1});
    for (int s = 0; s < n; ++s) {
      int found = 0;
      const int a = utHashStoreNode(*table, nodes, scaled(segments[s].start), box.size, box.min, found);
      const int b = utHashStoreNode(*table, nodes, scaled(segments[s].end), box.size, box.min, found);
      if (a < 0 || b < 0) return false;
      if (!seen.insert(unorderedPair(a, b)).second) continue;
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

// Walks from record to record along shared segments, collecting the segments of each line in order.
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
  void follow(contourlooprec& line, int segment, int fromRecord, int stopSegment) {
    for (EndRecord* r = farRecord(segment, fromRecord); r; r = farRecord(segment, fromRecord)) {
      r->used = true;
      if (r->second < 0) return;
      const int next = r->first == segment ? r->second : r->first;
      line.segments.push_back(segments_[next]);
      if (next == stopSegment) return;
      segment = next;
      fromRecord = recordIndex(*r);
    }
  }

  contourlooprec openLine(EndRecord& start) {
    contourlooprec line;
    start.used = true;
    line.segments.push_back(segments_[start.first]);
    follow(line, start.first, recordIndex(start), -1);
    return line;
  }

  contourlooprec loop(EndRecord& start) {
    contourlooprec line;
    start.used = true;
    line.segments.push_back(segments_[start.second]);
    follow(line, start.second, recordIndex(start), start.first);
    return line;
  }

  const std::vector<contoursegmentrec>& segments_;
  EndMatching& m_;
};

// The first segment's points in the order that makes its end meet the second segment.
void appendFirstSegment(const contourlooprec& line, std::vector<Point3d>& points) {
  const contoursegmentrec& first = line.segments[0];
  const contoursegmentrec& second = line.segments[1];
  const bool endMeets = cnPointsCoincide(first.end, second.start) || cnPointsCoincide(first.end, second.end);
  points.push_back(endMeets ? first.start : first.end);
  points.push_back(endMeets ? first.end : first.start);
}

void convertSorted(contourlooprec& line) {
  std::vector<Point3d> points;
  points.reserve(line.segments.size() + 1);
  if (line.segments.size() == 1) {
    points = {line.segments[0].start, line.segments[0].end};
  } else {
    appendFirstSegment(line, points);
    for (std::size_t i = 1; i < line.segments.size(); ++i) {
      const contoursegmentrec& s = line.segments[i];
      points.push_back(cnPointsCoincide(s.start, points.back()) ? s.end : s.start);
    }
    line.closed = cnPointsCoincide(points.front(), points.back());
  }
  line.points = std::move(points);
}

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
