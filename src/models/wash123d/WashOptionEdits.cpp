/*
 * Applies the rules that keep edited option records consistent, and derives step sizes and time
 * bounds from the periods. The functions change the records passed to them directly or return a
 * result, and keep no state of their own.
 */
#include "models/wash123d/WashOptionEdits.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/text/UniqueName.h"
#include "models/wash123d/WashSimulation.h"

void wsApplyRunTypeToTimeControl(EWsSimulation& sim) {
  std::vector<EWsTimePeriod>& periods = sim.timeControl.periods;
  // Existing periods of a transient run stay untouched.
  if (sim.transient && periods.empty()) periods.push_back(EWsTimePeriod{});
  if (!sim.transient) periods.clear();
}

void wsApplyFlowSolutionRule(EWsSimulation& sim) {
  // The text must be a key of wsFlow3DSolutionCodes, where it stands for -10. Other model
  // combinations leave the user's choice alone.
  if (!sim.model3DFlow && sim.model3DTransport) sim.solv3DFlow.flowSolution = "Use pre-defined flow solution";
}

void wsInsertNewChemical(std::vector<EWsChemical>& chemicals, std::size_t index) {
  EWsChemical added;
  std::set<std::string> names;
  for (const EWsChemical& c : chemicals) names.insert(c.name);
  // The names are collected before the new chemical joins the list, so its default name is not
  // compared with itself.
  utMakeUniqueName(names, added.name);
  wsAddChemical(chemicals, added);
  // wsAddChemical appends; the new chemical moves to its place.
  if (index < chemicals.size() - 1)
    std::rotate(chemicals.begin() + static_cast<std::ptrdiff_t>(index), chemicals.end() - 1, chemicals.end());
}

void wsSetChemicalCount(std::vector<EWsChemical>& chemicals, std::size_t count) {
  if (chemicals.size() > count) chemicals.resize(count);
  while (chemicals.size() < count) wsInsertNewChemical(chemicals, chemicals.size());
}

std::string wsChemicalNamesRefusal(const std::vector<EWsChemical>& chemicals) {
  // A full pass for empty names comes first, so that message wins over a duplicate found earlier
  // in the list.
  for (const EWsChemical& c : chemicals)
    if (c.name.empty()) return "Please provide a name for each chemical";
  std::set<std::string> folded;
  for (const EWsChemical& c : chemicals) {
    std::string name = c.name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (!folded.insert(name).second) return "Chemicals can't have identical names";
  }
  return {};
}

EWsPeriodStepSizes wsPeriodStepSizes(const EWsTimePeriod& p) {
  EWsPeriodStepSizes sizes;
  // Each ratio divides the step it refines. Length 12 with 3 flow steps, transport ratio 2, 2D
  // ratio 4 and 1D ratio 5 gives 4, 2, 1 and 0.2.
  sizes.flow3D = p.length / p.steps3DFlow;
  sizes.transport3D = p.length / (p.steps3DFlow * p.ratio3DTrans);
  sizes.flow2D = sizes.flow3D / p.ratio2DFlow;
  sizes.flow1D = sizes.flow2D / p.ratio1DFlow;
  return sizes;
}

void wsSetPeriodCount(std::vector<EWsTimePeriod>& periods, std::size_t count) { periods.resize(count); }

EWsOutputTimeBounds wsOutputTimeBounds(const EWsTimeControl& timeControl) {
  EWsOutputTimeBounds bounds;
  const std::vector<EWsTimePeriod>& periods = timeControl.periods;
  // Returning early also avoids dereferencing the end iterators minmax_element gives for an empty
  // list.
  if (periods.empty()) return bounds;
  const auto [shortest, longest] = std::minmax_element(
      periods.begin(), periods.end(), [](const EWsTimePeriod& a, const EWsTimePeriod& b) { return a.length < b.length; });
  bounds.longest = longest->length;
  bounds.shortest = shortest->length;
  bounds.total = timeControl.GetTotalTime();
  return bounds;
}
