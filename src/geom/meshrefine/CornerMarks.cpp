/*
 * Gathers an element's corner marks into one summary that can be matched as a bit pattern, and
 * prints the marks when no case fits.
 */
#include "geom/meshrefine/CornerMarks.h"

#include <string>

#include "base/Messages.h"
#include "geom/mesh/ElementRecords.h"

mriCornerMarks mriReadCornerMarks(const elementrec* element) {
  mriCornerMarks corners;
  corners.count = element->numNodes;
  for (int i = 0; i < corners.count; ++i) {
    const int mark = element->nodes[static_cast<std::size_t>(i)]->mark;
    corners.marks[i] = mark;
    corners.sum += mark;
    corners.binary = corners.binary && (mark == 0 || mark == 1);
    // Only mark 1 sets a bit: marks 1, 0, 1, 2 give marked 5, sum 4 and binary false.
    if (mark == 1) corners.marked |= 1 << i;
  }
  return corners;
}

void mriReportUntreatedCase(const char* what, const mriCornerMarks& marks) {
  std::string text = std::string("Un-treated case for ") + what + ": ";
  for (int i = 0; i < marks.count; ++i) text += std::to_string(marks.marks[i]) + (i + 1 < marks.count ? ", " : ".");
  utMessage(MSG_ERROR, text + "  Please report to TORB.");
}
