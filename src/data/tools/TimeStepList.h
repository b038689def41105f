#pragma once
// What the time-step window lists and applies: the steps of the one selected node when it has two or
// more, each "%i.  %s" (number from 1, label), with the active step chosen. A dataset node lists its
// dataset's steps, a solution folder those of its active dataset, a cell-by-cell flow node those of
// its record. A step chosen inside a solution is given to every dataset of that solution.
#include <string>
#include <vector>

class ETreeItem;
class functionrec;

// The dataset a node stands for: its own (kinds 1, 2 and 51) or a solution folder's active one; null
// for any other node.
functionrec* ptGetNodeDataSet(const ETreeItem* node);
// A node whose dataset, or flow record, has two or more steps.
bool ptHasTimeSteps(const ETreeItem* node);

struct TimeStepEntries {
  std::vector<std::string> entries;
  int selected = -1;
  bool datesEnabled = false;  // the steps have a reference time
};
// The list for the selection; empty unless exactly one node with time steps is selected.
TimeStepEntries ptTimeStepEntries(const std::vector<ETreeItem*>& selection, bool asDates);
// The user chose entry n for the node: it becomes the active step (nothing when it already is or is
// out of range), the node becomes active, a solution's other datasets (and a MODFLOW solution's flow
// records) take the same step, and the module's objects follow. True when it changed.
bool ptApplyTimeStep(ETreeItem* node, int n);

