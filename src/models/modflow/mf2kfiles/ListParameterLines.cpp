/*
 * Reduces a parameter's lines per stress period to its distinct sets, then answers what each
 * period has to name and how many entries can be active. The count and instanceOf of a definition
 * feed the other two functions through mflistinstances, so definitions have to be built first.
 */
#include "models/modflow/mf2kfiles/ListParameterLines.h"

#include <algorithm>

mflistdefinition mfListParameterLines(const std::vector<mflistperiodlines>& periods, std::vector<int>& linesPerPeriod,
                                      std::vector<int>& paramsPerPeriod) {
  mflistdefinition d;
  d.instanceOf.assign(periods.size(), "");
  std::vector<size_t> firsts;  // the first period of each distinct set of lines
  for (size_t t = 0; t < periods.size(); ++t) {
    const mflistperiodlines& period = periods[t];
    if (period.count == 0) continue;
    // Sets are compared by their whole text, so the same lines in another order make a new set.
    size_t set = 0;
    while (set < firsts.size() && periods[firsts[set]].text != period.text) ++set;
    if (set == firsts.size()) firsts.push_back(t);
    d.instanceOf[t] = "SP" + std::to_string(firsts[set] + 1);
    d.count = std::max(d.count, period.count);
    if (t < linesPerPeriod.size()) linesPerPeriod[t] += period.count;
    if (t < paramsPerPeriod.size()) ++paramsPerPeriod[t];
  }
  // If periods 1 and 3 share 2 lines and period 2 has 5, the instances are SP1 and SP2, count is 5
  // and lines is 10; SP1 gets 3 padding lines.
  if (firsts.size() > 1) {
    d.instances = static_cast<int>(firsts.size());
    d.lines = d.count * d.instances;
    for (size_t first : firsts) {
      const mflistperiodlines& set = periods[first];
      d.text += "SP" + std::to_string(first + 1) + "\n" + set.text;
      for (int n = set.count; n < d.count; ++n) d.text += set.padding;
    }
    return d;
  }
  // With a single set the names are cleared again, so mfListParameterUse gives the bare parameter
  // name.
  d.instanceOf.assign(periods.size(), "");
  d.lines = d.count;
  if (!firsts.empty()) d.text = periods[firsts[0]].text;
  return d;
}

std::string mfListParameterUse(const mflistinstances& instances, const std::string& name, int period) {
  const auto found = instances.find(name);
  if (found == instances.end()) return name;
  const std::vector<std::string>& instanceOf = found->second.instanceOf;
  // A period that reuses the one before has no lines of its own: it names the instance before it.
  for (int t = std::min(period, static_cast<int>(instanceOf.size()) - 1); t >= 0; --t)
    if (!instanceOf[static_cast<size_t>(t)].empty()) return name + " " + instanceOf[static_cast<size_t>(t)];
  return name;
}

int mfListActiveMaximum(int conditions, const std::vector<int>& itmp, const std::vector<std::set<std::string>>& named,
                        const mflistinstances& instances) {
  int most = conditions, own = 0;
  for (size_t t = 0; t < itmp.size(); ++t) {
    // With ITMP 3 then -1 and a parameter of count 5 named in the second period, the active
    // entries are 3, then 3 + 5 = 8.
    if (itmp[t] >= 0) own = itmp[t];
    int active = own;
    if (t < named.size())
      for (const std::string& name : named[t]) {
        const auto found = instances.find(name);
        if (found != instances.end()) active += found->second.count;
      }
    most = std::max(most, active);
  }
  return most;
}
