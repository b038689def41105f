#pragma once
// The rules the WASH123D option dialogs apply to the records they edit: the time periods that
// follow the run type, the chemical list's growth and its name checks, the time step sizes of a
// period and the bounds handed to the output time-list editor.
#include <cstddef>
#include <string>
#include <vector>

#include "models/wash123d/WashOptions.h"

class EWsSimulation;

// After the global options: a transient run without periods gets one default period, a steady run
// loses its periods.
void wsApplyRunTypeToTimeControl(EWsSimulation& sim);
// 3D transport without 3D flow takes its flow from a given solution.
void wsApplyFlowSolutionRule(EWsSimulation& sim);

// A chemical with the defaults, its name made unique among the list's names and the smallest
// positive id the list does not use, inserted before index (appended at or past the end).
void wsInsertNewChemical(std::vector<EWsChemical>& chemicals, std::size_t index);
// Cuts from the end or appends new chemicals until there are count.
void wsSetChemicalCount(std::vector<EWsChemical>& chemicals, std::size_t count);
// The refusal of the names at OK, empty when they are accepted: an empty name, then two names
// equal without regard to case.
std::string wsChemicalNamesRefusal(const std::vector<EWsChemical>& chemicals);

// The time step sizes of a period.
struct EWsPeriodStepSizes {
  double flow3D = 0.0, transport3D = 0.0, flow2D = 0.0, flow1D = 0.0;
};
EWsPeriodStepSizes wsPeriodStepSizes(const EWsTimePeriod& period);
// Cuts from the end or appends default periods until there are count.
void wsSetPeriodCount(std::vector<EWsTimePeriod>& periods, std::size_t count);

// What the output time-list editor starts from: the longest period, the total time, the shortest
// period and 1.0. Without periods every bound is 1.0, so that the editor still opens.
struct EWsOutputTimeBounds {
  double longest = 1.0, total = 1.0, shortest = 1.0, bias = 1.0;
};
EWsOutputTimeBounds wsOutputTimeBounds(const EWsTimeControl& timeControl);
