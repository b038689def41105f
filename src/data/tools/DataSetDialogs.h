#pragma once
// What the dataset dialogs (data calculator, select dataset, dataset information) decide, kept
// apart from their windows: which explorer nodes they show, their time-step lines, the state of
// their step controls, the step statistics and histogram, and their name checks.
#include <string>
#include <vector>

#include "data/tree/TreeKinds.h"

class ETreeItem;
class functionlisttype;
class functionrec;

// --- Trees of datasets
// One node of a dialog's tree: the explorer node and the index of its parent entry (-1: the root).
struct DataSetTreeEntry {
  ETreeItem* item = nullptr;
  int parent = -1;
};
// The root, then in tree order every dataset node of the dataset kinds below it (scalar datasets
// unless told otherwise) and every node of the folder kinds (of any kind when none are given) that
// holds one somewhere below; nothing else.
std::vector<DataSetTreeEntry> fnBuildDataSetTree(ETreeItem* root, const std::vector<int>& folderKinds,
                                                 const std::vector<int>& datasetKinds = {TI_FUNC});
// The folder kinds of the select-dataset dialog and of the calculator.
const std::vector<int>& fnSelectDialogFolderKinds();
const std::vector<int>& fnCalculatorFolderKinds();
// The entry of the scalar dataset that a node of a dialog's tree leads to when only datasets may be
// chosen: the node's own, else the first dataset shown below it, else the first shown after it; -1
// when there is none or the tree does not show the node. Only shown datasets count, so that the
// selection never rests on a folder while another dataset stays chosen.
int fnDataSetEntryFrom(const std::vector<DataSetTreeEntry>& entries, const ETreeItem* item);

// --- Time steps
// "%i.  %s": the 1-based step number and the step time (a date with showDates and a reference time).
std::vector<std::string> fnTimestepLines(functionrec& dataset, bool showDates);
struct TimestepControls {
  bool listEnabled = false;
  bool allStepsEnabled = false;
  bool allStepsChecked = false;
};
// The step list takes part for a transient dataset; "All time steps" disables it.
TimestepControls fnTimestepControls(functionrec* dataset, bool showSteps, bool allowAllSteps, bool allSteps);

// --- Dataset and step choices of a dialog for one object
struct DataSetChoices {
  std::vector<std::string> names;  // in list order
  int activeIndex = 0;
  std::vector<std::string> labels;  // the active dataset's steps, as dates while the time-step window shows dates
  int currentStep = 0;
};
// The list is given an active dataset when it has none, so the choices always name one (these
// dialogs open only for objects that have datasets).
DataSetChoices fnGetDataSetChoices(functionlisttype& list);

// --- Statistics of the information dialog
struct StepStatistics {
  std::vector<double> means, medians, deviations;
  std::vector<int> steps;  // the step of each entry above
  std::vector<unsigned char> hasActivity;
  // The entry of the step, or -1 when the step had no counted values.
  int EntryOf(int step) const;
};
// Per step over its active values (all without flags; vector values by their magnitude): mean,
// median (the upper middle value of an even count) and sample standard deviation (0 for one
// value). A step without counted values adds nothing. A step flagged per value (or not at all) takes
// the range of its counted values; the dataset's range is reset and widened by the steps'.
StepStatistics fnComputeStepStatistics(functionrec& dataset, bool vector);

struct Histogram {
  std::vector<double> edges;  // intervals + 1
  std::vector<int> counts;    // intervals
  bool collapsed = false;     // minimum and maximum equal within the tolerance: one interval
};
// The most intervals a histogram is drawn with.
constexpr int kMaxHistogramIntervals = 100;
// Equal intervals from minimum to maximum (one when they are equal within the tolerance of their
// size; at most kMaxHistogramIntervals); a value on the last edge counts in the last interval, values
// outside in none.
Histogram fnComputeHistogram(const std::vector<float>& values, double minimum, double maximum, int intervals);
// The same of values in double precision.
Histogram fnComputeHistogramOfDoubles(const std::vector<double>& values, double minimum, double maximum, int intervals);

// --- Names
enum DataSetNameCheck { NAME_OK, NAME_EMPTY, NAME_INVALID, NAME_CLEANED };
// The information dialog's check of a typed name; the name is cleaned of the invalid characters.
DataSetNameCheck fnCheckInfoName(std::string& name, std::string& message);
// Whether the information dialog lets the name and the values of the dataset be edited.
bool fnInfoNameEditable(const functionrec& dataset);
bool fnInfoValuesEditable(const functionrec& dataset);

// --- Data calculator
// False, after the warning "The name "elevation" is reserved ...", for that exact name (the
// elevations of the object modules use it); true when the name may be used.
bool gnCheckDataSetName(const std::string& name);
// The text a calculator button inserts and the part of it selected afterwards (offset, length).
struct CalculatorInsertion {
  std::string text;
  int selectFrom = 0;
  int selectLength = 0;
};
bool fnCalculatorButtonText(int buttonId, CalculatorInsertion& insertion);
// The reference to a dataset: its letters, and ":all" or ":<line>" when it has several steps.
std::string fnCalculatorReference(functionrec& dataset, int position, bool allSteps, int stepLine);
// "<letters>. <name>" for a dataset node of the calculator's tree.
std::string fnCalculatorLabel(const functionrec& dataset, int position);
// Orders the list's chain as the object's scalar dataset nodes stand in the tree, so letters follow
// what the user sees. Datasets without a node there keep their order after them.
void dsOrderListByTree(functionlisttype& list, const ETreeItem* object);
