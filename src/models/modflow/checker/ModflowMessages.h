#pragma once
// The MODFLOW checker's build phase: a record's text from the message table with the cells, layers,
// periods, materials and parameters its numbers name, and the report lines of a run.
#include <string>

#include "models/modflow/checker/CheckRecords.h"

// The text of one record in the slot; an unknown code gives the "Unsupported error id" warning. A
// material or parameter that does not exist leaves its name empty or, for parameter codes, the slot
// empty.
void mfGetModflowCheckMessage(int code, int first, int second, mcLineSlot& slot);
int mfBuildModflowCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options);

// For the simulation's parameter of that 0-based index whose values come from a scatter set: its
// name, the set's name, the data set's name when the set holds more than one, and the time of the
// options' step when the data set is transient. False, the texts empty, without a simulation, for
// an index past the list, a parameter without pilot points, or options naming no set or data set.
bool mfiGetParameterScatterInfo(int index, std::string& name, std::string& scatterSet, std::string& dataSet,
                                double& time, bool& hasTime);
