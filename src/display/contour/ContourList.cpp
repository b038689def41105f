/*
 * Builds, fills, shifts and frees the contour list of an object. A record holds one entry per
 * contour value, and each entry holds lines made of segments and, after chaining, points. New
 * segments all go unsorted into an entry's first line, which is where the chaining picks them up.
 * Running out of memory is reported to the user and comes back as false or null instead of an
 * exception.
 */
#include "display/contour/ContourList.h"

#include <new>

#include "base/Messages.h"
#include "base/geom/Distances.h"
#include "display/contour/ContourOptionSlots.h"
#include "platform/UserInterface.h"

bool cnInitializeContourListRecord(ContourListPtr& list) {
  // The old record goes first, so after a failure the pointer is null and not stale.
  list.reset();
  try {
    list = std::make_unique<contourlistrec>();
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("cnInitializeContourListRecord");
    return false;
  }
}

bool cnNewContourListRecord(ContourListPtr& list) {
  if (!cnInitializeContourListRecord(list)) return false;
  cnSetContourListValues(*list);
  // Setting the values returns no result; the count tells whether it worked. Zero means either no
  // values or a failed allocation, and the caller then gets a null list.
  if (list->count() > 0) return true;
  list.reset();
  // Too many values leave the object without contours; the status bar says why.
  if (cnGetCurrentContourOptions().TooManyValues())
    userInterface().setStatusBarMessage(
        "More than 1000 contour values: no contours drawn. Choose fewer contours or a larger interval.", 0);
  return false;
}

bool cnCreateContourValues(contourlistrec& list, int count) {
  if (count <= 0) return false;
  try {
    list.values.resize(static_cast<std::size_t>(count));
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("cnCreateContourValues");
    return false;
  }
}

void cnSetContourListValues(contourlistrec& list) {
  const EContourOptions& options = cnGetCurrentContourOptions();
  const int n = options.GetNumValues(kValuesInUse);
  if (!cnCreateContourValues(list, n)) return;
  // Each entry is replaced whole, so lines from earlier use disappear. The order of the options is
  // kept, and the searches over the list need it to be ascending.
  for (int i = 0; i < n; ++i) list.values[i] = {options.GetValue(i, kValuesInUse), {}};
}

// The returned pointer refers into a growing vector: the next segment added to the same entry may
// move it, so use it at once.
contoursegmentrec* cnAddContourSegment(double x1, double y1, double z1, double x2, double y2, double z2,
                                       contourvalueentry& entry) {
  try {
    if (entry.loops.empty()) entry.loops.emplace_back();
  } catch (const std::bad_alloc&) {
    utOutOfMemory("cniNewLoop");
    return nullptr;
  }
  try {
    std::vector<contoursegmentrec>& bag = entry.loops.front().segments;
    bag.push_back({{x1, y1, z1}, {x2, y2, z2}});
    return &bag.back();
  } catch (const std::bad_alloc&) {
    utOutOfMemory("cniNewSegment");
    return nullptr;
  }
}

// Needs the points, so the line must be chained first; fewer than two points give 0. A closed line
// repeats its first point at the end, so a unit square has five points and length 4.
void cnComputeLoopLength(contourlooprec& line) {
  double length = 0.0;
  for (std::size_t i = 1; i < line.points.size(); ++i) length += gmDistance3D(line.points[i - 1], line.points[i]);
  line.length = length;
}

// Segments and points are both moved, so the list may be shifted before or after chaining. Stored
// lengths stay valid, as a shift does not change them.
void cnTranslateContourListRecord(contourlistrec& list, double dx, double dy, double dz) {
  auto shift = [&](Point3d& p) {
    p.x += dx;
    p.y += dy;
    p.z += dz;
  };
  for (contourvalueentry& entry : list.values)
    for (contourlooprec& line : entry.loops) {
      for (contoursegmentrec& s : line.segments) {
        shift(s.start);
        shift(s.end);
      }
      for (Point3d& p : line.points) shift(p);
    }
}

// Empties the record but keeps it for refilling, whereas freeing the record also leaves the
// owner's pointer null.
void cniFreeContourLists(contourlistrec& list) { list.values.clear(); }

void cnFreeContourListRecord(ContourListPtr& list) { list.reset(); }
