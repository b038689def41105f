/*
 * Implements the recording table: its callbacks turn what they receive into a line of text and
 * append it to one shared list. Colour is the exception that also keeps state, so that the getter
 * can return the last colour set. The offset table is a copy of the first with another text
 * callback, and both write to the same list.
 */
#include "display/RecordingBackEnd.h"

#include <sstream>

namespace {

// Shared by both tables and kept between tests; before a colour is set, the getter returns this
// initial value.
drColor current;

// Puts a space before each value, so record("index", 3) appends "index 3".
template <typename... Values>
void record(const char* name, const Values&... values) {
  std::ostringstream line;
  line << name;
  ((line << ' ' << values), ...);
  recordedCalls().push_back(line.str());
}

std::string rgb(const drColor& c) {
  return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

// The entries are matched to the table's members by position alone, so their order must follow the
// declaration of dpDrawingCallbacks.
const dpDrawingCallbacks kRecording{
    [](double f) { record("fraction", f); },
    [](int n) { record("index", n); },
    [](const drColor* c) {
      current = *c;
      record("color", rgb(*c));
    },
    [](drColor* c) { *c = current; },
    [](int pattern, int width) { record("line-style", pattern, width); },
    [](const Point3d* a, const Point3d* b) { record("line", a->x, a->y, a->z, b->x, b->y, b->z); },
    [](const char* name, unsigned char flag) {
      // Cast to int because a stream prints an unsigned char as a character, not a number.
      record("begin", name, static_cast<int>(flag));
      return 1;
    },
    [] { record("end"); },
    [](double x, double y, double z) { record("move", x, y, z); },
    [](double x, double y, double z) { record("draw", x, y, z); },
    [](int n, const Point3d*, const Point3d*, int mode, const drColor*, int, int fill) { record("facet", n, mode, fill); },
    [](int n, const double* corners, const Point3d*, int, const drColor*, int, int) {
      // Each corner takes four doubles with the value last, so corners[3] is the value at the
      // first corner.
      record("value-polygon", n, corners[3]);
    },
    [](Point3d, Point3d, int style, double radius, int facets) { record("cone", style, radius, facets); },
    [](Point3d, Point3d, int style, double radius, int facets) { record("cylinder", style, radius, facets); },
    [](double x, double y, double z, int id, int size) { record("symbol", x, y, z, id, size); },
    [](double x, double y, double z, int marker) { record("point", x, y, z, marker); },
    [](const char* text, const Point3d* p, const drColor*, const double*, FontHandle font, int, int) {
      record("text", text, p->x, p->y, font);
    },
};

}  // namespace

std::vector<std::string>& recordedCalls() {
  // Created on first use and never emptied here, so a test that compares lines has to clear it
  // first.
  static std::vector<std::string> calls;
  return calls;
}

const dpDrawingCallbacks& recordingCallbacks() { return kRecording; }

const dpDrawingCallbacks& offsetRecordingCallbacks() {
  static const dpDrawingCallbacks table = [] {
    dpDrawingCallbacks t = kRecording;
    t.text = [](const char* text, const Point3d*, const drColor*, const double*, FontHandle, int dx, int dy) {
      record("text", text, dx, dy);
    };
    return t;
  }();
  return table;
}
