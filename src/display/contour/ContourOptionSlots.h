#pragma once
// The table of contour options, one slot per contoured object kind, and the current options through
// which every contour generator and drawer reads them, with the tolerances derived on selection.
// Slots: 0 TIN, 1 2D mesh, 2 2D grid, 3 3D mesh, 4 3D grid, 5 map, 6 SEEP2D flow lines,
// 7 SEEP2D phreatic surface, 8 iso-surfaces, 9 1D mesh.
#include <string>

#include "core/drawing/DispAtt.h"
#include "display/contour/ContourOptions.h"

constexpr int kContourSlotCount = 10;

// The slot's record; the table is made on first use. Slots outside 0..9 are never asked for.
EContourOptions& cnGetContourOptions(int slot);
EContourOptions& cnGetCurrentContourOptions();

// Makes the slot current and derives what depends on the data: the data range, the value and coarse
// tolerances, the spline step (with splines on) and the values; the result goes back into the slot.
// Every display-list builder that draws contours calls it first.
void cnSelectContourOptions(int slot);
// Sets slot 6's interval and selects it.
void cnSelectFlowLineContourOptions(double interval);
// Copies the slot into the current options, deriving nothing.
void cnMakeContourOptionsCurrent(int slot);
void cnSetCurrentContourOptions(const EContourOptions& options);

// "TIN", "2D Mesh", ...; empty for slots 8 and 9.
std::string cnGetContourSlotName(int slot);
// TIN 0 -> 0, 2D mesh 3 -> 1, 2D grid 4 -> 2, 3D mesh 6 -> 3, 3D grid 7 -> 4, map 9 -> 5, 1D mesh 11 -> 9,
// any other module kind -> 6.
int cnGetContourSlotForModule(int module);

// (max - min) / 1e8 of the selected range, at least 1e-8.
double cnGetValueTolerance();
// (max - min) / 1e6 in single precision, at least 1e-6.
float cnGetCoarseTolerance();
// 1% of the mean of the data's x and y extents; the step below which a spline span is drawn straight.
double cnGetSplineStep();
void cnUpdateSplineStep();

// The contour label options, global to the program.
struct ContourLabelOptions {
  EDispAttFontKVX attributes;  // its on flag says whether labels are shown
  bool autospace = true;
  int decimalPlaces = 3;
  int parallel = 1;   // 0 always horizontal, 1 along the contour
  int placement = 0;  // 0 value of the closest contour, 1 value under the cursor
  double spacing = 20.0;
  EDispAttFontKVX legendText;
};
ContourLabelOptions& cnGetLabelOptions();
// 0 defaults then read, 1 write, 2 defaults only; section "Contour Label Options".
void cnExchangeLabelOptions(int mode);
// Spacing = ((xmax - xmin) + (ymax - ymin)) / 4 of the data extents.
void cnAutoLabelSpacing();

// Back to the start-up state: table, current options, tolerances, label options, data sources.
void cnResetContourOptions();
