#include "models/modflow/mf2kfiles/ListParameterLines.h"

#include <algorithm>

mflistdefinition mfListParameterLines(const std::vector<mflistperiodlines>& periods, std::vector<int>& linesPerPeriod,
                                      std::vector<int>& paramsPerPeriod) {
  mflistdefinition d;
  d.instanceOf.assign(periods.size(), "");
  std::vector<size_t> firsts;  // the first period of each distinct set of lines
  bool sameCount = true;
  std::string all;
  for (size_t t = 0; t < periods.size(); ++t) {
    const mflistperiodlines& period = periods[t];
    if (period.count == 0) continue;
    size_t set = 0;
    while (set < firsts.size() && periods[firsts[set]].text != period.text) ++set;
    if (set == firsts.size()) firsts.push_back(t);
    sameCount = sameCount && period.count == periods[firsts[0]].count;
    d.instanceOf[t] = "SP" + std::to_string(firsts[set] + 1);
    all += period.text;
    d.lines += period.count;
    if (t < linesPerPeriod.size()) linesPerPeriod[t] += period.count;
    if (t < paramsPerPeriod.size()) ++paramsPerPeriod[t];
  }
  if (firsts.size() > 1 && sameCount) {
    d.instances = static_cast<int>(firsts.size());
    d.count = periods[firsts[0]].count;
    d.lines = d.count * d.instances;
    for (size_t first : firsts) d.text += "SP" + std::to_string(first + 1) + "\n" + periods[first].text;
    return d;
  }
  d.instanceOf.assign(periods.size(), "");
  if (firsts.size() == 1) {
    d.count = d.lines = periods[firsts[0]].count;
    d.text = periods[firsts[0]].text;
  } else {
    d.count = d.lines;
    d.text = all;
  }
  return d;
}

std::string mfListParameterUse(const mflistinstances& instances, const std::string& name, int period) {
  const auto found = instances.find(name);
  if (found == instances.end()) return name;
  // A period that reuses the one before has no lines of its own: it names the instance before it.
  for (int t = std::min(period, static_cast<int>(found->second.size()) - 1); t >= 0; --t)
    if (!found->second[static_cast<size_t>(t)].empty()) return name + " " + found->second[static_cast<size_t>(t)];
  return name;
}
