#pragma once
// Cell shading: the 3D grid's cells filled with the colour of the range (or category) that holds
// their display value. Up to 20 ranges, entered or computed from the current display values.
#include "core/drawing/DispAtt.h"
#include "geom/grid/DataSource.h"
#include "wingui/draw/Colors.h"

inline constexpr int kMaxShadeRanges = 20;

struct shaderangesrec {
  unsigned char autoCompute = 1;
  int numRanges = 1;
  // Set by the automatic computation when the values take 20 or fewer distinct values: cutoff j is
  // then category j's single value, not a range boundary.
  unsigned char discrete = 0;
  double cutoffs[kMaxShadeRanges + 1] = {};
  drColor colors[kMaxShadeRanges];

  shaderangesrec();
  void Assign(const shaderangesrec& other);
};

struct cellshadingrec {
  datasourcerec source;
  shaderangesrec ranges;
  EDispAttFontKVX legend;  // its on switch is "Display Legend"
};

extern cellshadingrec gdCellShadingOpts;

cellshadingrec gdGetCellShadingOptions();
// The legend's "Display Legend" switch.
bool gdIsCellShadingLegendOn();
// Fills the ranges from the current display values; false (no ranges) without any.
bool gdiAutoComputeShadeRanges(shaderangesrec& ranges);
// Makes the colour of the range holding the cell's display value (cell id 1-based) the drawing
// colour; false, the colour untouched, when no range holds it or there are no display values.
bool gdiSetCellShadeColor(int cellId);
