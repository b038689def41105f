#pragma once
// The simulated equivalents, weighted values and residuals MODFLOW-2000 computes for the head and
// flow observations: read from its observation output files after a run, tied back to the observed
// features through the comments of the observation input files, and kept beside the solution's head
// dataset in "<dataset file>._obs". The results of the active head dataset are held in memory for
// every lookup of computed values.
#include <map>
#include <string>
#include <vector>

#include "models/observations/results/ObservationResultTable.h"

class functionrec;

// The data-exchange files MODFLOW-2000 writes after the run's base name, in reading order, and the
// slot of the result vector each fills.
enum obMf2kResultSlot { OB_SIMULATED = 0, OB_WEIGHTED_SIMULATED = 1, OB_RESIDUAL = 2, OB_WEIGHTED_RESIDUAL = 3 };

// Flow table of one read: key -> time (compared exactly) -> the four slots.
using EObsFlowTable = std::map<std::string, std::map<double, std::vector<double>>>;

// Reads "._os", "._ww", "._r" and "._w" after the run's base path (its extension dropped) and writes
// the heads' "._obs" file. False, the old "._obs" kept, when one of them cannot be opened.
bool obReadMf2kObservationResults(const std::string& runPath, functionrec* heads);
// One output file into the slot: per line the value, one or two skipped tokens and the observation
// name, which the name map turns into key and time. Lines naming no mapped observation are passed
// over; a mapped line whose value is no number is skipped and named in one warning. False when the
// file cannot be opened.
bool obiReadObservationOutputFile(const std::string& path, const std::map<std::string, std::string>& names, int slot,
                                  bool twoSkipped, EObsFlowTable& flows);

// Clears the table; fills it from the "._obs" file of a MODFLOW head dataset (kind 8).
void obReadObsFile(functionrec* dataset, EObsResultTable& table);
// The results of the active MODFLOW solution.
const EObsResultTable& obModflowResults();
// Refills the global table from the dataset when it is the active one of its list; none empties it.
void obLoadActiveModflowResults(functionrec* dataset);
// The key's results in the global table; false when the key has none.
bool obCopyModflowResults(const std::string& key, EObsTimeTable& times);
// The simulated equivalent of the key at the time; false (value -9999999) when absent.
bool obGetModflowFlowResult(const std::string& key, double time, double& value);

// Appends mean, mean absolute and root mean square of the residuals of the observation points, of
// the flow observations and of the weighted residuals, then the sum of squared weighted residuals.
// Weighted residuals of -9999999 (observations MODFLOW is only asked to simulate) are left out.
void obComputeCalibrationStatistics(functionrec* dataset, std::vector<double>& statistics);

// What the MODFLOW solution reader calls after reading a head file: the observation results of the
// run beside it and their ten statistics; false when the run's results could not be read.
bool obReadHeadObservationResults(const std::string& headPath, functionrec& heads, double statistics[10]);
