#pragma once
// What the "General" page of the contour options decides, kept apart from its window: which
// controls take part, the rows of its value grid, how the specified values grow and shrink, and
// whether the interval the user chose can be accepted.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class EContourOptions;

// The user's colour of each specified value, ordered by value.
using ContourColorMap = std::map<double, uint32_t>;

// The colour rule's colour of a value, never a user's colour.
uint32_t cnRuleColorOfValue(const EContourOptions& options, double value);

// "st contour", "nd contour", "rd contour" or "th contour" for the "every nth" edits.
std::string cnOrdinalContourText(int n);

struct ContourPageStates {
  bool fillOptions = false;      // fill "Color Ramp...", "Smooth", transparency
  bool lineOptions = false;      // line style, line colour method
  bool lineRampButton = false;   // line "Color Ramp..."
  bool boldAndLabel = false;     // "Bold every", "Label every"
  bool boldEdit = false;
  bool labelEdit = false;        // and "Label Options..."
  bool specifiedRange = false;   // "Contour specified range"
  bool specifiedRangeEdits = false;
  bool fillAboveBelow = false;
  bool specifyColors = false;
  bool grid = false;
};
// The states after every change; gridShown: contours are on and a dataset exists.
ContourPageStates cnContourPageStates(const EContourOptions& options, bool labelsOn, bool gridShown);

// The page's working copy's specified values and colours, ascending, from the map.
void cnSpecifiedValuesFromMap(const ContourColorMap& colors, EContourOptions& options);
ContourColorMap cnMapFromSpecifiedValues(const EContourOptions& options);
// Grows the map to n values (each new one evenly between the largest so far and the maximum, in
// the colour of its value; not without a data range) or drops the largest values beyond n.
void cnResizeSpecifiedValues(ContourColorMap& colors, int n, const EContourOptions& options);

// One row of the value grid: a value (lines) or a band (colour fill), with its colour.
struct ContourGridRow {
  double start = 0.0;
  double end = 0.0;  // bands only
  uint32_t color = 0;
};
struct ContourGrid {
  bool bands = false;       // "Start Value", "End Value", "Color"; else "Value" (and "Color")
  bool colorColumn = false;
  bool valuesEditable = false;  // specified values
  bool colorsEditable = false;  // specified colours
  std::vector<ContourGridRow> rows;
};
// The grid of the working copy, whose values must be computed; colours are the colour rule's, or
// the user's from the map when specified colours are in force.
ContourGrid cnContourGrid(const EContourOptions& options, const ContourColorMap& colors);

// The range of the log limits.
constexpr double kLowestLogLimit = 1e-20, kHighestLogLimit = 1e30;
// A click on the spin of a log limit: the limit is multiplied (direction +1) or divided (-1) by 10,
// kept within 1e-20..1e30, and when the minimum has reached the maximum the other limit moves one
// decade beyond it.
void cnStepLogLimit(double& logMin, double& logMax, bool maximum, int direction);

// False when the interval option would give more than the allowed number of values, which would
// leave the object without contours.
bool cnContourValuesAcceptable(const EContourOptions& options);
