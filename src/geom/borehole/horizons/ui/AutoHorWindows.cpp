#include "geom/borehole/horizons/ui/AutoHorWindows.h"

#include "geom/borehole/horizons/ui/CDlgAutoHor.h"
#include "geom/borehole/horizons/ui/CDlgHorOptimizer.h"

bool CAutoHorWindows::RunOptions(EAutoHorSettings& settings, EHorizonTable& table) {
  CDlgAutoHor dialog(settings, table);
  if (dialog.DoModal() != 1) return false;
  settings = dialog.Settings();
  return true;
}

bool CAutoHorWindows::RunOptimizer(EHorizonTable& table, EAutoHorSettings& settings, EHorizonTable& best) {
  CDlgHorOptimizer dialog(table, settings);
  // The dialog ends only once its search has ended, so its best table is settled here.
  if (dialog.DoModal() != 1 || !dialog.Best()) return false;
  best = *dialog.Best();
  return true;
}
