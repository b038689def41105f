/*
 * Adds up the period lengths before period n and formats that period's two ends, as dates or as
 * plain numbers.
 */
#include "models/modflow/simulation/StressPeriodSpan.h"

#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "data/DateFormat.h"

std::pair<std::string, std::string> mfStressPeriodSpanTexts(const reftimerec& refTime, int n,
                                                            const std::vector<double>& lengths) {
  // Keeps lengths[n - 1] inside the list. With lengths {10, 20, 30} and n = 2, start is 10 and end
  // is 30.
  if (n < 1 || n > static_cast<int>(lengths.size())) return {};
  double start = 0.0;
  for (int p = 0; p < n - 1; ++p) start += lengths[p];
  const double end = start + lengths[n - 1];
  if (refTime.used) {
    const EDate reference = fnDateFromRefTime(refTime);
    const int unit = gnGetCurrentUnits(nullptr);
    return {utFormatDateTime(fnDateFromTime(reference, start, unit), DT_DATE | DT_TIME),
            utFormatDateTime(fnDateFromTime(reference, end, unit), DT_DATE | DT_TIME)};
  }
  return {ouFormatReal(start, -1, 15, 0), ouFormatReal(end, -1, 15, 0)};
}
