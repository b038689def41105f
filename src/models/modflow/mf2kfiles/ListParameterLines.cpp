#include "models/modflow/mf2kfiles/ListParameterLines.h"

mflistperiodlines mfListParameterLines(const std::vector<mflistperiodlines>& periods, std::vector<int>& linesPerPeriod,
                                       std::vector<int>& paramsPerPeriod) {
  mflistperiodlines once, all;
  bool same = true;
  for (size_t t = 0; t < periods.size(); ++t) {
    const mflistperiodlines& period = periods[t];
    if (period.count == 0) continue;
    if (once.count == 0)
      once = period;
    else
      same = same && period.text == once.text;
    all.text += period.text;
    all.count += period.count;
    if (t < linesPerPeriod.size()) linesPerPeriod[t] += period.count;
    if (t < paramsPerPeriod.size()) ++paramsPerPeriod[t];
  }
  return same ? once : all;
}
