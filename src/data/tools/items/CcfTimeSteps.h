#pragma once
// The time steps of a cell-by-cell flow record as the time-step window and the flow-budget dialog
// list them.
#include <string>
#include <vector>

class ECcfRecord;

// At least two steps: a record of one step has nothing to choose between.
bool tsHasTimeSteps(const ECcfRecord& record);
// Appends one text per step, in order: with dates and a reference time the reference date plus the
// step time in the program's time unit, as date and time; otherwise the step time itself, shortest
// form.
void tsGetTimeStepTexts(const ECcfRecord& record, std::vector<std::string>& texts, bool dates);
