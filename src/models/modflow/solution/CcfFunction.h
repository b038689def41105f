#pragma once
// Cell-by-cell flow (CCF) functions: a registered MODFLOW budget file of the 3D grid that knows, per
// saved time step, where each of its sixteen flow terms starts in the file. Terms are read on demand.
// Term indices: 0 storage, 1 constant head, 2 drains, 3 general heads, 4 rivers, 5 streams, 6 wells,
// 7 recharge, 8 ET, 9 lakes, then the faces 10 top, 11 bottom, 12 left, 13 right, 14 back, 15 front;
// 10, 12 and 14 are derived from the neighbours' 11, 13 and 15 and never come from the file.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/tools/items/CcfItems.h"

class ETreeItem;

constexpr int CCF_NO_ARRAY_TYPE = -9999999;
// The budget zone that stands for every cell.
constexpr int CCF_ALL_ZONES = 11161981;
// Sign filters of the compact readers.
enum CcfFilter { CCF_FILTER_ALL = 0, CCF_FILTER_OUTFLOW = 1, CCF_FILTER_INFLOW = 2 };

struct ccftimesteprec {
  double time = 0.0;  // first the key KPER x 100000 + KSTP, then the matched dataset's step time
  std::array<std::int64_t, CCF_TERM_COUNT> offsets{};  // 0: the step has no such term
  int rechargeArrayType = CCF_NO_ARRAY_TYPE, etArrayType = CCF_NO_ARRAY_TYPE;
};

class ECcfFunction : public ECcfRecord {
 public:
  ECcfFunction();
  // A function that goes with its grid leaves its tree node without a record.
  ~ECcfFunction() override;

  // --- ECcfRecord
  std::string GetName() const override { return name; }
  bool IsRead() const override { return indexed; }
  void Read() override;
  int GetNumTimesteps() const override { return static_cast<int>(steps.size()); }
  double GetTime(int step) const override;
  int GetCurrentTimestep() const override { return currentStep; }
  void SetCurrentTimestep(int step) override { currentStep = step; }
  double GetRefTime() const override { return refTime; }
  bool HasTerm(int term) const override;
  std::vector<float> GetTermValues(int term, int step) const override;

  // One cell array per time step for the term; the number of cells, 0 when a step lacks the term or
  // a read fails (reported).
  int mfReadCCFTerm(std::vector<std::vector<float>>& arrays, int term) const;
  // The sixteen terms of a step (-1: the current one), absent terms empty; the number of cells, 0
  // after a reported failure.
  int mfReadCCFTimestep(std::vector<std::vector<float>>& arrays, int filter, int step) const;
  int mfSumSelectedCellsBudget(std::array<double, CCF_TERM_COUNT>& in, std::array<double, CCF_TERM_COUNT>& out,
                          unsigned& mask) const override;
  int mfSumZoneBudget(std::array<double, CCF_TERM_COUNT>& in, std::array<double, CCF_TERM_COUNT>& out,
                          std::map<int, double>& inflowFrom, std::map<int, double>& outflowTo, unsigned& mask,
                          int zone, int step) const override;

  std::string filePath;
  std::string name;
  double refTime;
  bool markers = false, swapped = false, compact = false, indexed = false;
  std::vector<ccftimesteprec> steps;
  int currentStep = 0;
  ETreeItemCcfFunc* treeItem = nullptr;
  ETreeItem* vectorItem = nullptr;  // the flow vectors last made from it
};

// --- The record (term names: mfGetCCFTermName)
void mfiInitCCFFunction(ECcfFunction& record);
// Cleans the name as tree names are cleaned; the tree item takes the same name.
void mfiRenameCCFFunction(ECcfFunction& record, const std::string& name);
void mfiClearCCFTimeSteps(ECcfFunction& record);

// --- The 3D grid's CCF list
// A new function on the 3D grid's list; with an item and a parent the item goes under the parent.
ECcfFunction* fnNewCCFFunction(std::unique_ptr<ETreeItemCcfFunc> item, ETreeItem* parent);
ccftimesteprec* mfNewCCFFunctionTimestep(ECcfFunction& record);
// A different current function runs the follower: pathlines computed from the old flows go.
void mfSetCurrentCCFFunction(ECcfFunction* record);
void mfSetCcfChangeFollower(std::function<void()> follower);
// Unlinks and frees the function with its tree item; the pointer is cleared.
void mfDeleteCCFFunction(ECcfFunction*& record);
void mfDeleteAllCCFFunctions();
// The store behind the explorer's CCF nodes.
ECcfStore& mfCcfStore();

// --- Registration and indexing
// Registers the file under the solution folder as "CCF"; false after a reported failure.
bool mfAddCCFFile(double refTime, const std::string& path, ETreeItem* solutionFolder);
// Scans the file; false (the function deleted) when it cannot be indexed or its steps do not match.
bool mfIndexCCFFile(ETreeItemCcfFunc* item);
bool mfIndexCompactCCFFile(ETreeItemCcfFunc* item);
// Gives the steps the times of the folder's head or drawdown dataset; false when it dropped the
// function (its steps differ in number).
bool mfMatchCCFTimesteps(ECcfFunction*& record);
