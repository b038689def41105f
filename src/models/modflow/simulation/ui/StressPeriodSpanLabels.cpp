/*
 * Formats the start and end of stress period n through mfStressPeriodSpanTexts and puts the two
 * texts into the dialog's labels.
 */
#include "models/modflow/simulation/ui/StressPeriodSpanLabels.h"

#include <QString>

#include "models/modflow/simulation/StressPeriodSpan.h"
#include "uikit/ui/DialogItems.h"

void mfShowStressPeriodSpan(QWidget* dialog, int startId, int endId, const reftimerec& refTime, int n,
                            std::vector<double> lengths) {
  // An early return leaves both labels with the text they had.
  if (lengths.empty()) return;
  const auto [start, end] = mfStressPeriodSpanTexts(refTime, n, lengths);
  dlgSetItemText(dialog, startId, QString::fromStdString(start));
  dlgSetItemText(dialog, endId, QString::fromStdString(end));
}
