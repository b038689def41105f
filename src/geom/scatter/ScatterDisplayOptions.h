#pragma once
// The display options of the scatter sets, one record for the 2D sets and one for the 3D sets, with
// the "locked" switch of each dimension (points may not be moved while it is on). The symbol of each
// set is the set's own symbolAtt.
#include "core/drawing/DispAtt.h"

enum : int { SCATTER_COLOR_SPECIFIED = 0, SCATTER_COLOR_DATA = 1, SCATTER_COLOR_MATERIAL = 2 };

struct scatterdispopts {
  int colorOption = SCATTER_COLOR_SPECIFIED;
  bool specifiedRange = false;  // the ramp spans minValue..maxValue instead of the data range
  double minValue = 0.0;
  double maxValue = 1.0;
  EDispAtt inactivePoint;          // inactive points are drawn, in this colour
  EDispAttFontKVX pointScalar;     // the points' values
  EDispAttFontKVX pointLabels;     // the points' labels
  EDispAttFontKVX pointNumbers;    // the points' ids
  EDispAtt pointSymbolsLegend;     // on flag of the symbol legend

  void MarkDirty();
};

// The record of kind 5 (2D), or of any other kind (3D).
scatterdispopts& scGetDisplayOptions(int kind);
bool& scGetScatterLocked(int kind);

// Mode 2 sets the defaults only, 0 sets them and reads the section, 1 writes the section
// ("2D Scatter Point Sets Display Options" / "3D Scatter Point Sets Display Options").
void scExchange2DDisplayOptions(int mode);
void scExchange3DDisplayOptions(int mode);

// The data colour options' range rules when an edit loses the focus: a minimum not below the
// maximum makes the maximum the minimum + 1; a maximum not above the minimum makes the minimum the
// maximum - 1.
void scFixDataColorRangeAfterMinimum(double& minimum, double& maximum);
void scFixDataColorRangeAfterMaximum(double& minimum, double& maximum);
