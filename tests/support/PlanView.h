#pragma once
// Picking tests look straight down at the data, one pixel per unit, y down on the screen.
#include "core/view/ViewRecord.h"

inline void usePlanViewOnePixelPerUnit() {
  maResetViewRecord();
  maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
  maSetViewAngles(0, 90);
}
