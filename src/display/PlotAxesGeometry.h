#pragma once
// The per-axis builders of the plot axes and what they need from outside: the grids' sizes (for a
// grid origin) and the vector font. Geometry is built in box coordinates (grid-local with a grid
// origin and local coordinates) and turned into world coordinates when it is done.
#include <functional>
#include <optional>
#include <string>

#include "base/geom/Point3d.h"

struct trilistrec;
class plotaxesrec;
class plotaxisrec;

// The lengths of the grid asked for (kGrid3d or kGrid2d) along its own axes; nothing when that grid
// does not exist. The grid modules install it; until then no grid origin can be used.
using axiGridLengthsSource = std::function<std::optional<Point3d>(int which)>;
void axiSetGridLengthsSource(axiGridLengthsSource source);
bool axiGridExists(int which);

// A text as strokes along direction with the given up hint and height, starting at the origin;
// null for an empty text. The built-in vector font unless another source is installed (a test's
// stand-in); installing null restores the font.
using axiTextSource = std::function<trilistrec*(const std::string& text, const Point3d& direction,
                                                const Point3d& up, double height)>;
void axiSetTextSource(axiTextSource source);

// The tick direction (a signed unit axis of the box) and the text direction of one direction's axes.
struct axiDirections {
  Point3d tick;
  Point3d text;
};
axiDirections axiChooseTickDirections(const plotaxesrec& options, int direction);

void axiBuildAxisTriList(plotaxisrec& axis);
void axiBuildTickAndTickNumbersTriLists(plotaxesrec& options, plotaxisrec& axis, int direction,
                                        const Point3d& tickDirection, const Point3d& textDirection, double baseSize);
void axiBuildAxisLabelTriList(plotaxesrec& options, plotaxisrec& axis, int direction, const Point3d& tickDirection,
                              const Point3d& textDirection, double baseSize);

// The text of a tick value: exponent form with two decimals, else p decimals where p follows from
// the decimal shift s of the range (s + 1 for s >= 0, else 0).
std::string axiFormatTickNumber(double value, double range, bool exponential);
