#pragma once
// The overlays of a film frame, drawn in screen pixels over the redrawn picture before it is taken:
// the clock of a transient film (a dial in the top-right corner whose hand turns once over the whole
// film, with the frame's time under it) and the iso-value label of an iso-surface sweep.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "data/RefTime.h"

// The calendar of the data set that drives the film: with showDates the clock reads a date and a
// time of day from the reference date, else the time as a plain number.
struct flDateContext {
  reftimerec refTime;
  bool showDates = false;
};

// A box in pixels: left, top, width, height.
struct flPixelBox {
  double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
};

struct flOverlayText {
  std::string text;
  double x = 0.0, y = 0.0;
};

// What the clock draws for one frame.
struct flClockPicture {
  flPixelBox square;  // colour 13, outlined in 0
  flPixelBox dial;    // colour 10, outlined in 0
  flPixelBox label;   // colour 19, outlined in 0: 20 pixels high, 40 with dates
  Point2d centre, hand;  // the hand, three pixels wide
  std::vector<flOverlayText> lines;
};

// Mode 1 prepares the clock for count frames of flFilmLoopOptions in the current graphics window,
// mode 0 draws frame index at the time, mode 2 releases it. An index outside 0 .. count - 1, or a
// clock not prepared, draws nothing.
void fliDrawClock(const flDateContext* context, int index, int mode, int count, float time);
// The picture mode 0 draws; false when it draws nothing.
bool fliClockPicture(const flDateContext* context, int index, float time, flClockPicture& picture);

// Draws the picture in screen pixels and returns to world drawing.
void fliDrawClockPicture(const flClockPicture& picture);

// What the iso-value label draws in a window of the size: its box (colour 13, outlined in 0) and text.
struct flIsoValuePicture {
  flPixelBox box;
  flOverlayText text;
};
// The text is "%s  %.3E" of the name and value below 0.001 in magnitude, else "%s  %.3f".
std::string fliIsoValueText(const std::string& name, double value);
flIsoValuePicture fliIsoValueLabelPicture(const std::string& name, double value, int windowWidth, int windowHeight);
void fliDrawIsoValueLabel(const std::string& name, double value);
