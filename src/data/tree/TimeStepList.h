#pragma once
// What the time-step window lists: the steps of the one selected node when it is a dataset with two
// or more steps, each "%i.  %s" (number from 1, label), with the active step chosen.
#include <string>
#include <vector>

class ETreeItem;
class functionrec;

// The dataset of a dataset node (kinds 1, 2 and 51), or null.
functionrec* ptGetNodeDataSet(const ETreeItem* node);
// A dataset node whose dataset has two or more steps.
bool ptHasTimeSteps(const ETreeItem* node);

struct TimeStepEntries {
  std::vector<std::string> entries;
  int selected = -1;
  bool datesEnabled = false;  // the dataset has a reference time
};
// The list for the selection; empty unless exactly one node with time steps is selected.
TimeStepEntries ptTimeStepEntries(const std::vector<ETreeItem*>& selection, bool asDates);
// The user chose entry n for the node: it becomes the active step (nothing when it already is or
// is out of range), the node becomes active and the module's objects follow. True when it changed.
bool ptApplyTimeStep(ETreeItem* node, int n);

// Refreshes the objects of a module from their active datasets; installed by the display layer.
using ActiveDataRefresh = void (*)(int moduleKind);
void ptSetActiveDataRefresh(ActiveDataRefresh refresh);
