#pragma once
// The contour list of one contoured object: per contour value, first a bag of straight segments (one
// per element the value crosses), then, once chained, the polylines they form. The drawing, the
// labels and the conversion to map arcs read the chained lines.
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"

struct contoursegmentrec {
  Point3d start;
  Point3d end;
};

constexpr double kUnknownContourLength = -999.0;

// One line of a value; before chaining, the value's first line is the bag of all its segments.
struct contourlooprec {
  std::vector<Point3d> points;                 // the polyline; empty until converted
  std::vector<contoursegmentrec> segments;     // not yet turned into points; empty after conversion
  double length = kUnknownContourLength;       // set by cnComputeLoopLength
  bool closed = false;                         // first and last points coincide
};

struct contourvalueentry {
  double value = 0.0;
  std::vector<contourlooprec> loops;
};

struct contourlistrec {
  std::vector<contourvalueentry> values;  // ascending, as the contour options give them
  bool sorted = false;                    // every value's segments are chained into lines
  int count() const { return static_cast<int>(values.size()); }
};

using ContourListPtr = std::unique_ptr<contourlistrec>;

// Replaces whatever the pointer holds by an empty record. False after an out-of-memory report.
bool cnInitializeContourListRecord(ContourListPtr& list);
// A fresh record holding the current contour values, each without lines. With no values the pointer
// is left empty and the result is false; when the values were refused for being too many, the status
// bar says so, since the object is then drawn without contours.
bool cnNewContourListRecord(ContourListPtr& list);
// Sizes the value array to count entries; false for a count of 0 or when out of memory.
bool cnCreateContourValues(contourlistrec& list, int count);
// Fills the record's entries with the current contour values in use.
void cnSetContourListValues(contourlistrec& list);
// Adds the segment to the entry's first line (made when the entry has none). Null after an
// out-of-memory report, the segment dropped.
contoursegmentrec* cnAddContourSegment(double x1, double y1, double z1, double x2, double y2, double z2,
                                       contourvalueentry& entry);
// Sum of the 3D chord lengths of the line's points, stored as its length.
void cnComputeLoopLength(contourlooprec& line);
void cnTranslateContourListRecord(contourlistrec& list, double dx, double dy, double dz);
void cniFreeContourLists(contourlistrec& list);
void cnFreeContourListRecord(ContourListPtr& list);
