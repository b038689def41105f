#pragma once
// The windows of Auto-Assign Horizons: the options dialog, then the optimiser.
#include "geom/borehole/horizons/AutoAssignHorizons.h"

class CAutoHorWindows : public EAutoHorDialogs {
 public:
  bool RunOptions(EAutoHorSettings& settings, EHorizonTable& table) override;
  bool RunOptimizer(EHorizonTable& table, EAutoHorSettings& settings, EHorizonTable& best) override;
};
