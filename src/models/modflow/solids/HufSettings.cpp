/*
 * Holds the one settings record shared by the HUF commands, the rule that keeps layer fractions
 * balanced after an edit, and the hook through which the window layer supplies the dialog.
 */
#include "models/modflow/solids/HufSettings.h"

#include <cmath>
#include <utility>

namespace {

SolidToHufDialog solidToHufDialog;

bool hufSettingsIsZero(double v) { return std::fabs(v) <= std::fabs(v) * 0x1p-52; }

}  // namespace

gohufsettingsrec& goHufSettings() {
  static gohufsettingsrec settings;
  return settings;
}

void goBalanceHufFractions(std::vector<double>& fractions, const std::vector<bool>& fixed, int row) {
  const int n = static_cast<int>(fractions.size());
  if (row < 0 || row >= n || static_cast<int>(fixed.size()) != n) return;
  if (fractions[row] <= 0.0 || hufSettingsIsZero(fractions[row])) fractions[row] = 0.01;
  double fixedSum = 0.0;
  int fixedCount = 0;
  for (int r = 0; r < n; ++r)
    if (fixed[r]) fixedSum += fractions[r], ++fixedCount;
  if (fixedCount == n) return;
  // With row 0 fixed at 0.6 and two free rows, each free row gets 0.4 / 2 = 0.2.
  double share = (1.0 - fixedSum) / (n - fixedCount);
  if (fixedSum >= 1.0 || hufSettingsIsZero(1.0 - fixedSum)) {
    double others = 0.0;
    for (int r = 0; r < n; ++r)
      if (r != row) others += fixed[r] ? fractions[r] : 0.01;
    // If rows 0 and 1 are fixed at 0.8 and 0.5, row 2 is free and row 0 was edited, row 0 becomes
    // 1 - (0.5 + 0.01) = 0.49.
    fractions[row] = 1.0 - others;
    share = 0.01;
  }
  for (int r = 0; r < n; ++r)
    if (!fixed[r]) fractions[r] = share;
}

void goSetSolidToHufDialog(SolidToHufDialog dialog) { solidToHufDialog = std::move(dialog); }

bool goRunSolidToHufDialog(gohufsettingsrec& settings, ETreeItem*& folder) {
  // With no dialog installed the result is the same as a cancel.
  return solidToHufDialog && solidToHufDialog(settings, folder);
}
