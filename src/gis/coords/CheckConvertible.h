#pragma once
// Whether points can be converted between two coordinate systems, and which steps that takes.
#include "gis/coords/CoordinateSystem.h"

struct csConversionPlan {
  bool horizontal = false;  // the horizontal systems differ (or the local transform is not the identity)
  bool datumShift = false;  // both sides sit on NAD 27, NAD 83 or HPGN
  bool horizUnitsDiffer = false;
  bool vertUnitsDiffer = false;
  bool verticalShift = false;  // both vertical datums are set and differ
};

// Fills the plan. False, after an error message naming the reason, when the systems cannot be
// converted: NAD against non-NAD, different ellipsoids, or a vertical shift without a horizontal system.
bool csPlanConversion(const ECoordinateSystem& from, const ECoordinateSystem& to, csConversionPlan& plan);

// The same decision for the OK buttons of the transformation dialogs; changes no state.
bool csCheckConvertible(const ECoordinateSystem& from, const ECoordinateSystem& to);
