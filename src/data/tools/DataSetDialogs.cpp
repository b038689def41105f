/*
 * Works out the contents and states of the dataset dialogs from the datasets, their list and their
 * explorer nodes. A dialog's tree is a flat vector in which each parent stands before its branch;
 * fnDataSetEntryFrom relies on that order. Some calls change their arguments:
 * fnComputeStepStatistics writes ranges back to the dataset, fnGetDataSetChoices may give the list
 * an active dataset, and dsOrderListByTree relinks the list. Calculator letters derive from a
 * position, so a label and a reference agree only when given the same one.
 */
#include "data/tools/DataSetDialogs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/CalculatorLetters.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"

namespace {

bool isOneOf(int kind, const std::vector<int>& kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool holdsDataSetOf(const ETreeItem* item, const std::vector<int>& datasetKinds) {
  return std::any_of(datasetKinds.begin(), datasetKinds.end(),
                     [item](int kind) { return item->HasDescendantOfKind(kind); });
}

// Walks depth first. A dataset node ends its branch, since its children are not visited, and a
// folder is entered only if it holds a dataset, so no empty folder appears. A root with one folder
// holding one dataset gives parents -1, 0, 1.
void addBranch(ETreeItem* item, int parent, const std::vector<int>& folderKinds, const std::vector<int>& datasetKinds,
               std::vector<DataSetTreeEntry>& entries) {
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c)) {
    const int kind = c->GetKind();
    if (isOneOf(kind, datasetKinds)) {
      entries.push_back({c, parent});
    } else if ((folderKinds.empty() || isOneOf(kind, folderKinds)) && holdsDataSetOf(c, datasetKinds)) {
      entries.push_back({c, parent});
      // The folder was just pushed, so its index is size - 1. An index stays valid while the
      // vector grows during the recursion, which a pointer to the entry would not.
      addBranch(c, static_cast<int>(entries.size()) - 1, folderKinds, datasetKinds, entries);
    }
  }
}

// Null both for a dataset without a node and for a node of another class, so callers test the
// result.
const ETreeItemFunc* nodeOf(const functionrec& dataset) {
  return dynamic_cast<const ETreeItemFunc*>(dataset.GetTreeItem());
}

}  // namespace

std::vector<DataSetTreeEntry> fnBuildDataSetTree(ETreeItem* root, const std::vector<int>& folderKinds,
                                                 const std::vector<int>& datasetKinds) {
  std::vector<DataSetTreeEntry> entries;
  if (!root) return entries;
  // The root is entered even when nothing below it qualifies.
  entries.push_back({root, -1});
  addBranch(root, 0, folderKinds, datasetKinds, entries);
  return entries;
}

const std::vector<int>& fnSelectDialogFolderKinds() {
  static const std::vector<int> kinds = {TI_FOLDER, TI_SOLUTION};
  return kinds;
}

const std::vector<int>& fnCalculatorFolderKinds() {
  static const std::vector<int> kinds = {TI_FOLDER, TI_SOLUTION, TI_BRHOLEDATAFOLDER};
  return kinds;
}

// The search starts at the item's own entry, so a dataset finds itself. For entries root, folder,
// dataset, folder, dataset, the second folder (3) leads to 4. An item that is not listed leaves an
// empty range to search and gives -1.
int fnDataSetEntryFrom(const std::vector<DataSetTreeEntry>& entries, const ETreeItem* item) {
  const auto at =
      std::find_if(entries.begin(), entries.end(), [item](const DataSetTreeEntry& e) { return e.item == item; });
  // The entries run in tree order, each node's branch right after it.
  const auto dataset =
      std::find_if(at, entries.end(), [](const DataSetTreeEntry& e) { return e.item->GetKind() == TI_FUNC; });
  return dataset == entries.end() ? -1 : static_cast<int>(dataset - entries.begin());
}

std::vector<std::string> fnTimestepLines(functionrec& dataset, bool showDates) {
  std::vector<std::string> labels;
  dataset.GetTimestepLabels(labels, showDates);
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = std::to_string(i + 1) + ".  " + labels[i];
  return labels;
}

TimestepControls fnTimestepControls(functionrec* dataset, bool showSteps, bool allowAllSteps, bool allSteps) {
  TimestepControls controls;
  // Here all three states stay false, so allSteps does not show as checked for a dataset with a
  // single step.
  if (!dataset || !showSteps || dataset->GetNumTimesteps() <= 1) return controls;
  controls.allStepsChecked = allSteps;
  controls.listEnabled = !allSteps;
  controls.allStepsEnabled = allowAllSteps;
  return controls;
}

DataSetChoices fnGetDataSetChoices(functionlisttype& list) {
  DataSetChoices choices;
  // May change which dataset is active, so it comes before the names and the active index are
  // fetched.
  functionrec* active = list.GetActive(true);
  int number = 0;
  fnGetDataSetNames(&list, number, choices.activeIndex, choices.names);
  if (!active) return choices;
  active->GetTimestepLabels(choices.labels, ptTimeStepShowsDates());
  choices.currentStep = active->GetCurrentTimestep();
  return choices;
}

// Means, medians, deviations and steps grow together, one entry per step with counted values;
// EntryOf turns a step into their shared index. hasActivity is indexed by the step itself.
StepStatistics fnComputeStepStatistics(functionrec& dataset, bool vector) {
  StepStatistics statistics;
  // If no step has counted values, the dataset is left with this inverted range.
  dataset.minimum = std::numeric_limits<double>::max();
  dataset.maximum = -std::numeric_limits<double>::max();
  for (int s = 0; s < dataset.GetNumTimesteps(); ++s) {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    if (vector) {
      std::vector<EVector3f> vectors;
      dataset.GetVectorValues(s, vectors, flags);
      // A step without vectors ends the loop, so hasActivity can be shorter than the number of
      // steps.
      if (vectors.empty()) break;
      for (const EVector3f& v : vectors) values.push_back(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
    } else {
      dataset.GetScalarValues(s, values, flags);
    }
    // Recorded before the skip below, which keeps its index equal to the step number.
    statistics.hasActivity.push_back(flags.empty() ? 0 : 1);
    std::vector<float> counted;
    for (std::size_t i = 0; i < values.size(); ++i)
      if (flags.size() != values.size() || flags[i]) counted.push_back(values[i]);
    if (counted.empty()) continue;
    const auto [lo, hi] = std::minmax_element(counted.begin(), counted.end());
    // With a flag per value (or none) the counted values are the step's range; node values of a grid,
    // flagged per cell, keep the range the grid's own activity rule gave them.
    if (flags.empty() || flags.size() == values.size()) {
      dataset.SetTimestepMin(s, *lo);
      dataset.SetTimestepMax(s, *hi);
    }
    // Reads the step's stored range rather than lo and hi, because a step flagged per cell did not
    // take them over.
    dataset.minimum = std::min(dataset.minimum, dataset.GetTimestepMin(s));
    dataset.maximum = std::max(dataset.maximum, dataset.GetTimestepMax(s));
    double sum = 0.0;
    for (float v : counted) sum += v;
    const double mean = sum / static_cast<double>(counted.size());
    std::vector<float> sorted = counted;
    // Only the middle element has to be in its sorted place, so a full sort is not needed. For 4,
    // 1, 3, 2 index 2 holds 3. It works on a copy, since it reorders the values.
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    double squares = 0.0;
    for (float v : counted) squares += (mean - v) * (mean - v);
    statistics.means.push_back(mean);
    statistics.medians.push_back(sorted[sorted.size() / 2]);
    // For 1, 2, 3 the squares sum to 2, and dividing by 2 gives a deviation of 1. A single value
    // would divide by zero, hence the separate case.
    statistics.deviations.push_back(counted.size() > 1 ? std::sqrt(squares / (counted.size() - 1.0)) : 0.0);
    statistics.steps.push_back(s);
  }
  return statistics;
}

// If step 1 of three had no counted values, steps is 0, 2: step 2 is entry 1 and step 1 gives -1.
int StepStatistics::EntryOf(int step) const {
  const auto found = std::find(steps.begin(), steps.end(), step);
  return found == steps.end() ? -1 : static_cast<int>(found - steps.begin());
}

namespace {

template <typename Value>
Histogram computeHistogram(const std::vector<Value>& values, double minimum, double maximum, int intervals) {
  Histogram histogram;
  // The tolerance follows the size of the minimum: 2e6 takes 1e-6, 5 takes 1e-16, and zero or a
  // negative minimum takes 1e-37.
  const double tolerance = minimum > 1e6 ? 1e-6 : minimum > 1e-6 ? 1e-16 : 1e-37;
  // A request of zero or less becomes one interval, which also keeps n from being a zero divisor
  // below.
  int n = std::clamp(intervals, 1, kMaxHistogramIntervals);
  histogram.collapsed = std::fabs(maximum - minimum) < tolerance;
  if (histogram.collapsed) n = 1;
  for (int i = 0; i < n; ++i) histogram.edges.push_back(minimum + i * (maximum - minimum) / n);
  // The maximum is appended as given, not computed, so that rounding cannot shift the last edge.
  // From 0 to 10 with 4 intervals the edges are 0, 2.5, 5, 7.5, 10.
  histogram.edges.push_back(maximum);
  histogram.counts.assign(n, 0);
  for (Value v : values) {
    // The intervals below exclude their upper edge, so a value equal to the maximum would
    // otherwise be lost. When minimum and maximum are identical, this is the only branch that
    // counts anything.
    if (v == histogram.edges.back()) {
      ++histogram.counts.back();
      continue;
    }
    for (int j = 0; j < n; ++j) {
      if (histogram.edges[j] <= v && v < histogram.edges[j + 1]) {
        ++histogram.counts[j];
        break;
      }
    }
  }
  return histogram;
}

}  // namespace

Histogram fnComputeHistogram(const std::vector<float>& values, double minimum, double maximum, int intervals) {
  return computeHistogram(values, minimum, maximum, intervals);
}

Histogram fnComputeHistogramOfDoubles(const std::vector<double>& values, double minimum, double maximum,
                                      int intervals) {
  return computeHistogram(values, minimum, maximum, intervals);
}

DataSetNameCheck fnCheckInfoName(std::string& name, std::string& message) {
  if (name.empty()) {
    message = "The data set needs a name";
    return NAME_EMPTY;
  }
  // The check gets a copy, so name still holds the typed text when the cleaning below runs.
  std::string validated = name;
  if (!ptValidateItemName(validated)) {
    message =
        "The name contains one or more of the following invalid characters\n\n                       /  \\  !  *  ?  "
        "\"  <  >  |\n\n                     Please enter a different name.";
    name.clear();
    return NAME_INVALID;
  }
  // This call already changes name; the message is set afterwards from the number it returns.
  if (ptRemoveInvalidNameChars(name) > 0) {
    message =
        "The name contains invalid characters:\n\n            /  \\  !  *  ?  \"  <  >  |\n\n   These characters "
        "will be removed.";
    return NAME_CLEANED;
  }
  message.clear();
  return NAME_OK;
}

// A dataset below a solution is locked under any name. Elsewhere only "elevation" is locked,
// except in the scatter modules; without a node the module counts as MK_NONE, so that name stays
// locked.
bool fnInfoNameEditable(const functionrec& dataset) {
  const ETreeItemFunc* node = nodeOf(dataset);
  if (node && node->HasAncestorOfKind(TI_SOLUTION)) return false;
  const int mk = node ? node->GetModuleKind() : MK_NONE;
  return mk == MK_SCAT2D || mk == MK_SCAT3D || dataset.GetName() != "elevation";
}

bool fnInfoValuesEditable(const functionrec& dataset) {
  const ETreeItemFunc* node = nodeOf(dataset);
  if (!node) return true;
  if (node->HasAncestorOfKind(TI_SOLUTION)) return false;
  const int mk = node->GetModuleKind();
  const functionlisttype* list = node->GetOwnerList();
  // Compares addresses, so it locks the very record that is second active in a 3D mesh or grid
  // list, whatever its name.
  return !((mk == MK_MESH3D || mk == MK_GRID3D) && list && list->secondActive() == &dataset);
}

bool gnCheckDataSetName(const std::string& name) {
  if (name != "elevation") return true;
  utMessage(MSG_WARNING, "The name \"" + name + "\" is reserved by KVX for internal use.  Please choose another name.");
  return false;
}

bool fnCalculatorButtonText(int buttonId, CalculatorInsertion& insertion) {
  struct Button {
    int id;
    const char* text;
    int from, length;
  };
  // The two numbers select the first placeholder, so typing replaces it: offset 4 and length 2 in
  // the log entry cover its question marks. Operators use 1, 0, an empty selection after the
  // character. The backslash keeps two question marks and a parenthesis from being read as a
  // trigraph.
  static const Button buttons[] = {
      {48, "+", 1, 0},          {12, "-", 1, 0},          {13, "*", 1, 0},         {14, "/", 1, 0},
      {15, "(", 1, 0},          {16, ")", 1, 0},          {19, "^", 1, 0},         {17, "log(?\?)", 4, 2},
      {18, "ln(?\?)", 3, 2},     {20, "abs(?\?)", 4, 2},    {21, "sqrt(?\?)", 5, 2},  {22, "ave(??,?\?)", 4, 2},
      {23, "min(??,?\?)", 4, 2}, {24, "max(??,?\?)", 4, 2}, {25, "trunc(??,??,?\?)", 6, 2},
  };
  for (const Button& b : buttons) {
    if (b.id != buttonId) continue;
    insertion = {b.text, b.from, b.length};
    return true;
  }
  // An unknown button leaves insertion as it was.
  return false;
}

std::string fnCalculatorReference(functionrec& dataset, int position, bool allSteps, int stepLine) {
  std::string text = dsDataSetLetters(position);
  // stepLine is 0-based while the expression counts steps from 1: letter b with stepLine 2 gives
  // b:3. A dataset with one step gets its letters alone.
  if (dataset.GetNumTimesteps() >= 2) text += ":" + (allSteps ? std::string("all") : std::to_string(stepLine + 1));
  return text;
}

std::string fnCalculatorLabel(const functionrec& dataset, int position) {
  return dsDataSetLetters(position) + ". " + dataset.GetName();
}

// Takes every dataset out of the list, first in tree order and then whatever remains from the
// head, and appends them again in that order. In between, the local vector owns the records.
void dsOrderListByTree(functionlisttype& list, const ETreeItem* object) {
  std::vector<ETreeItem*> nodes;
  ptFindItemsOfKind(object, TI_FUNC, nodes);
  // Unlinking forgets the active datasets; the same records are put back afterwards.
  functionrec* active = list.GetActive(false);
  functionrec* second = list.secondActive();
  std::vector<std::unique_ptr<functionrec>> ordered;
  for (ETreeItem* node : nodes) {
    auto* item = dynamic_cast<ETreeItemFunc*>(node);
    // Skips nodes below the object whose dataset belongs to another list.
    functionrec* dataset = item && item->GetOwnerList() == &list ? item->GetDataSet() : nullptr;
    if (dataset) ordered.push_back(list.Unlink(dataset));
  }
  while (functionrec* rest = list.head()) ordered.push_back(list.Unlink(rest));
  for (auto& dataset : ordered)
    if (dataset) list.Append(std::move(dataset));
  if (active) list.SetActive(active);
  list.setSecondActive(second);
}
