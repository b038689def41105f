#pragma once
// The boundary cells of one flow-observation kind grouped by the map identifier of the feature that
// made them, and the specified-head flow factors that share a cell's flow among its entries.
#include <map>
#include <string>
#include <vector>

#include "models/modflow/observations/FlowObsFeatures.h"

struct gridcellrec;

// Writer codes: 0 specified head (".chob"), 1 drain (".drob"), 2 river (".rvob"), 3 general head
// (".gbob").
struct mfflowobskind {
  int storeIndex;          // the boundary kind in the store
  const char* extension;   // ".chob", ...
  const char* typeLabel;   // "Specified Head", ...
  const char* coverageTypes;
  const char* prefix;      // "chdf", ...
  int weightIndex;         // of EMfSimulation::groupWeights
};
// Null for a code outside 0 to 3.
const mfflowobskind* mfFlowObsKind(int writerCode);

// One boundary entry: the entries of its kind in the same cell before it in the package file, its
// position in the kind's list, and its cell.
struct mfbccellentry {
  int occurrence = 0;
  int index = 0;
  gridcellrec* cell = nullptr;
};
using mfbccellgroups = std::map<std::string, std::vector<mfbccellentry>, mfFeatureKeyLess>;

// Adds the entry under the key that its text (GUID, object type, id, x, y and an optional
// occurrence) rebuilds; a text of fewer fields adds nothing.
void mfAddBcCellToGroup(mfbccellgroups& groups, const std::string& text, int index, gridcellrec* cell);
// The cell groups of the kind and its name prefix; a code outside 0 to 3 leaves both empty.
void mfCollectBcCellGroups(mfbccellgroups& groups, int writerCode, std::string& prefix);
// One factor per specified-head entry: its first value over the sum of those of its cell's
// entries. False without model data.
bool mfComputeChdFlowFactors(std::vector<double>& factors);
