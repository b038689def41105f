/*
 * Manages the CCF records of the 3D grid: adding a file, choosing the current record, reading
 * terms and deleting. The grid's list owns the records, while each record and its explorer node
 * hold plain pointers to one another, so whichever goes first must clear the other's link. Adding
 * a file only checks that it can be read; its time steps are indexed later, when the record is
 * read. Once indexed, a record can take its step times from a head or drawdown dataset beside it
 * in the tree.
 */
#include "models/modflow/solution/CcfFunction.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "data/DataSet.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/HeadFileReader.h"
#include "platform/MessageBoxes.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// The 3D grid's list holds the functions; the store hands them to the explorer's CCF nodes.
class GridCcfStore : public ECcfStore {
 public:
  // A record of another type, or null, leaves the grid with no current one.
  void SetCurrent(ECcfRecord* record) override { mfSetCurrentCCFFunction(dynamic_cast<ECcfFunction*>(record)); }
  void Delete(ECcfRecord* record) override {
    auto* function = dynamic_cast<ECcfFunction*>(record);
    if (!function) return;
    // The node that asked is being deleted by the tree itself.
    function->treeItem = nullptr;
    mfDeleteCCFFunction(function);
  }
  void GetDimensions(int& a, int& b, int& c) const override { geGet3DGridDimensions(&a, &b, &c); }
  bool IsCellActive(int cell) const override { return ge3DGrid().IsCellActive(cell); }
};

// The nodes are collected before the first is deleted, because deleting during the walk would pull
// items from under the iterator. A node without a record is one whose record has gone.
void deleteFlowNodesWithoutRecord() {
  std::vector<ETreeItem*> orphans;
  for (ETreeIterator it(nullptr); it.Current(); it.Next())
    if (auto* node = dynamic_cast<ETreeItemCcfFunc*>(it.Current()); node && !node->GetRecord()) orphans.push_back(node);
  for (ETreeItem* node : orphans) ptDeleteItem(node, false);
}

}  // namespace

ECcfFunction::ECcfFunction() { mfiInitCCFFunction(*this); }

// Without this the node would keep pointing at a destroyed record.
ECcfFunction::~ECcfFunction() {
  if (treeItem) treeItem->SetRecord(nullptr);
}

// Indexing goes through the node, so a record without one is not read. Once indexed is set,
// further calls do nothing.
void ECcfFunction::Read() {
  if (!indexed && treeItem) mfIndexCCFFile(treeItem);
}

double ECcfFunction::GetTime(int step) const {
  return step >= 0 && step < GetNumTimesteps() ? steps[static_cast<std::size_t>(step)].time : DATASET_NONE;
}

// Tells whether the current step stores the term, an offset of 0 meaning that it doesn't. The
// check for empty steps must come before the clamp, whose upper bound would otherwise be -1.
bool ECcfFunction::HasTerm(int term) const {
  if (term < 0 || term >= CCF_TERM_COUNT || steps.empty()) return false;
  const ccftimesteprec& step = steps[static_cast<std::size_t>(std::clamp(currentStep, 0, GetNumTimesteps() - 1))];
  // The derived faces exist with their partners.
  const int stored = term == 10 || term == 12 || term == 14 ? term + 1 : term;
  return step.offsets[static_cast<std::size_t>(stored)] != 0;
}

// Reads all the terms of the step and returns one of them, so asking for several terms this way
// repeats the reading. A bad term or a failed read gives an empty vector.
std::vector<float> ECcfFunction::GetTermValues(int term, int step) const {
  std::vector<std::vector<float>> arrays;
  if (term < 0 || term >= CCF_TERM_COUNT || mfReadCCFTimestep(arrays, CCF_FILTER_ALL, step) == 0) return {};
  return arrays[static_cast<std::size_t>(term)];
}

// The node link is dropped without telling the node, so this suits a record that no node points to
// yet, as in the constructor.
void mfiInitCCFFunction(ECcfFunction& record) {
  record.filePath.clear();
  record.name = "new ccf file";
  record.refTime = DATASET_NONE;
  record.steps.clear();
  record.currentStep = 0;
  record.treeItem = nullptr;
  record.markers = record.swapped = record.compact = record.indexed = false;
}

// The record and its node both get the name as ptValidateItemName leaves it, so the two agree.
void mfiRenameCCFFunction(ECcfFunction& record, const std::string& name) {
  std::string cleaned = name;
  ptValidateItemName(cleaned);
  record.name = cleaned;
  if (record.treeItem) ptRenameItem(record.treeItem, cleaned);
}

void mfiClearCCFTimeSteps(ECcfFunction& record) {
  record.steps.clear();
  record.currentStep = 0;
}

// The grid's list owns the new record and the returned pointer only refers to it. Without an item
// or a parent the record is made with no node. Otherwise the node gets its record before it enters
// the tree.
ECcfFunction* fnNewCCFFunction(std::unique_ptr<ETreeItemCcfFunc> item, ETreeItem* parent) {
  gridrec& grid = ge3DGrid();
  ECcfFunction* record = nullptr;
  try {
    grid.ccfData.push_back(std::make_unique<ECcfFunction>());
    record = static_cast<ECcfFunction*>(grid.ccfData.back().get());
  } catch (const std::bad_alloc&) {
    utOutOfMemory("fnNewCCFFunction");
    return nullptr;
  }
  if (item && parent) {
    item->SetRecord(record);
    record->treeItem = static_cast<ETreeItemCcfFunc*>(ptInsertItem(parent, std::move(item), false, nullptr));
  }
  return record;
}

ccftimesteprec* mfNewCCFFunctionTimestep(ECcfFunction& record) {
  try {
    return &record.steps.emplace_back();
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mfNewCCFFunctionTimestep");
    return nullptr;
  }
}

// Being a local static, the follower is built on first use, so it can be installed at any point of
// the start-up.
std::function<void()>& ccfChangeFollower() {
  static std::function<void()> follower;
  return follower;
}

void mfSetCcfChangeFollower(std::function<void()> follower) { ccfChangeFollower() = std::move(follower); }

void mfSetCurrentCCFFunction(ECcfFunction* record) {
  gridrec& grid = ge3DGrid();
  // The follower runs before the switch, so it still finds the old record as the current one, and
  // it isn't called when the same record is set again.
  if (grid.currentCcf != record && ccfChangeFollower()) ccfChangeFollower()();
  grid.currentCcf = record;
  if (record && record->treeItem) ptActivateItem(record->treeItem);
}

// Removes the record from the grid, detaches its node and picks a new current record, then sets
// the caller's pointer to null. A record that isn't in the list is left alone, and so is the
// pointer.
void mfDeleteCCFFunction(ECcfFunction*& record) {
  if (!record) return;
  gridrec& grid = ge3DGrid();
  auto found = std::find_if(grid.ccfData.begin(), grid.ccfData.end(),
                            [&](const std::unique_ptr<ECcfRecord>& r) { return r.get() == record; });
  if (found == grid.ccfData.end()) return;
  // Taking ownership keeps the record alive to the end of this function, though the list no longer
  // has it. The front of the list can then serve as the next current record.
  std::unique_ptr<ECcfRecord> owned = std::move(*found);
  grid.ccfData.erase(found);
  // The link is cleared on both sides before the node is deleted, so neither the node nor the
  // record's destructor reaches for the other.
  if (ETreeItemCcfFunc* node = std::exchange(record->treeItem, nullptr)) {
    node->SetRecord(nullptr);
    // A node that is reading its record is in the middle of its own work, and the explorer goes on
    // with it afterwards: it leaves once the event that used it is over.
    if (node->IsReading()) {
      ouPostToGuiThread(deleteFlowNodesWithoutRecord);
    } else {
      ETreeItem* item = node;
      ptDeleteItem(item, false);
    }
  }
  if (grid.currentCcf == record)
    mfSetCurrentCCFFunction(grid.ccfData.empty() ? nullptr : dynamic_cast<ECcfFunction*>(grid.ccfData.front().get()));
  record = nullptr;
}

void mfDeleteAllCCFFunctions() {
  gridrec& grid = ge3DGrid();
  // Each turn takes the front record off the list, so the loop ends. Deleting may make another
  // record current along the way.
  while (!grid.ccfData.empty()) {
    auto* record = dynamic_cast<ECcfFunction*>(grid.ccfData.front().get());
    if (record)
      mfDeleteCCFFunction(record);
    else
      grid.ccfData.erase(grid.ccfData.begin());
  }
  // Still needed for records of another type, which are erased without touching currentCcf.
  grid.currentCcf = nullptr;
}

ECcfStore& mfCcfStore() {
  static GridCcfStore store;
  return store;
}

// Checks the grid and the file before making a record, so a failure up to there leaves nothing
// behind. The file is closed on every return by its pointer's deleter.
bool mfAddCCFFile(double refTime, const std::string& path, ETreeItem* solutionFolder) {
  if (geNum3DGridCells() <= 0) {
    ouBeep();
    utMessage(MSG_WARNING, "Cannot read CCF file without first reading in a grid");
    return false;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error:  Unable to open CCF file, " + path + ".");
    return false;
  }
  // These four bytes only prove that the file can be read; their values aren't used here.
  unsigned char first[4];
  if (std::fread(first, 1, 4, file.get()) != 4) {
    utMessage(MSG_ERROR, std::feof(file.get()) ? "Premature end of file " + path : "Could not read from file.");
    return false;
  }
  ECcfFunction* record = fnNewCCFFunction(std::make_unique<ETreeItemCcfFunc>(nullptr, 0), solutionFolder);
  if (!record) return false;
  mfiRenameCCFFunction(*record, "CCF");
  record->filePath = path;
  if (refTime != DATASET_NONE) record->refTime = refTime;
  // The path and time are set before this, so they are in place when the node is activated.
  mfSetCurrentCCFFunction(record);
  return true;
}

// Looks among the node's siblings for the first head or drawdown dataset and compares step counts.
// With none to compare against, the record keeps its own times and the result is true. On a
// mismatch the record is deleted and the caller's pointer becomes null, so it must not be used
// after false.
bool mfMatchCCFTimesteps(ECcfFunction*& record) {
  functionrec* solution = nullptr;
  const ETreeItem* parent = record->treeItem ? ptGetParentItem(record->treeItem) : nullptr;
  for (ETreeItem* item = parent ? ptGetFirstChildItem(parent) : nullptr; item && !solution;
       item = ptGetNextSiblingItem(item)) {
    const auto* node = dynamic_cast<const ETreeItemFunc*>(item);
    functionrec* dataset = node ? node->GetDataSet() : nullptr;
    if (dataset && (dataset->dataCode == MF_ARRAY_HEAD || dataset->dataCode == MF_ARRAY_DRAWDOWN)) solution = dataset;
  }
  if (!solution) return true;
  if (solution->GetNumTimesteps() != record->GetNumTimesteps()) {
    const std::string path = record->filePath;
    utMessage(MSG_WARNING, "The time steps for " + path + " do not match the existing time steps." + path +
                               " will not be read.");
    mfDeleteCCFFunction(record);
    return false;
  }
  // The counts are equal here, so step n of the record takes time n of the dataset, overwriting
  // its own.
  for (int n = 0; n < record->GetNumTimesteps(); ++n) record->steps[static_cast<std::size_t>(n)].time = solution->GetTime(n);
  return true;
}
