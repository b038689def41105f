#pragma once
// The flow-observation inputs of the MODFLOW-2000 observation process, one file per boundary kind
// (writer codes of BcCellGroups.h): per feature with an observed flow (or, with the save-all
// option, per feature with cells) a group of observations and the cells the feature made; then the
// observed arc groups over every cell of the kind.
#include <cstdio>
#include <string>

#include "models/modflow/observations/FlowObsFeatures.h"

// Writes one file to the open file; evf is the kind's group weight. warnOnce is set by the caller
// before the first of the files and shared by them: the date-format warning comes once. False when
// the warning was cancelled: nothing is written then.
bool mfWriteFlowObservations(std::FILE* file, int writerCode, double evf, const mfflowobsfeaturemap& features,
                             const std::string& path, bool& warnOnce);
// The kind of the store index (0 river, 1 drain, 2 general head, 5 specified head) has something to
// write.
bool mfKindHasFlowObservations(int storeIndex, const mfflowobsfeaturemap& features);
