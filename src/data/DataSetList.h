#pragma once
// The datasets of one data object: a chain of datasets with an active dataset and a second active
// one (the object's elevation dataset). The list owns its chain; deleting a dataset with its file
// goes through fnDeleteFunction.
#include <memory>
#include <string>
#include <vector>

#include "data/DataSet.h"

class ETreeItem;

class EDataSetList {
 public:
  virtual ~EDataSetList() = default;
  // Per-step values (nd floats each) with optional per-step flags (nc bytes or empty), times,
  // minima and maxima (empty: computed over all values of each step).
  struct ScalarSteps {
    std::string name;
    double refTime = DATASET_NONE;
    std::vector<std::vector<float>> values;
    std::vector<std::vector<unsigned char>> flags;
    std::vector<double> times;
    std::vector<float> minima;
    std::vector<float> maxima;
    int nc = 0;
  };
  virtual functionrec* NewScalarDataSet(int moduleKind, const ScalarSteps& steps, ETreeItem* parent,
                                        EDataSetNode* item) = 0;
  virtual void DeleteDataSet(functionrec** dataset) = 0;
};

class functionlisttype : public EDataSetList {
 public:
  functionlisttype() = default;
  functionlisttype(functionlisttype&& other) noexcept;
  functionlisttype& operator=(functionlisttype&& other) noexcept;
  ~functionlisttype() override;

  // With choose, first picks an active dataset when the list's first dataset is not a vector node.
  functionrec* GetActive(bool choose);
  // Stores the dataset as active, activates its node and, for the 2D module kinds (0, 3, 4, 5, 11),
  // also stores it as the second active dataset.
  void SetActive(functionrec* dataset);
  // Without an active dataset: the first dataset with a tree node becomes active.
  void EnsureActive();
  // Forgets the chain without deleting any file; the datasets are freed.
  void Clear();

  functionrec* NewScalarDataSet(int moduleKind, const ScalarSteps& steps, ETreeItem* parent,
                                EDataSetNode* item) override;
  void DeleteDataSet(functionrec** dataset) override;

  // Appends at the tail and counts the dataset.
  functionrec* Append(std::unique_ptr<functionrec> dataset);
  // Takes a dataset out of the chain (active and second active forgotten when they were it).
  std::unique_ptr<functionrec> Unlink(functionrec* dataset);

  functionrec* head() const { return head_.get(); }
  functionrec* active() const { return active_; }
  int count() const { return count_; }
  functionrec* secondActive() const { return secondActive_; }
  void setSecondActive(functionrec* dataset) { secondActive_ = dataset; }

 private:
  functionrec* active_ = nullptr;
  functionrec* secondActive_ = nullptr;
  std::unique_ptr<functionrec> head_;
  int count_ = 0;
};

// Module kinds whose list keeps the last active dataset as the second active one.
bool fnModuleKeepsElevation(int moduleKind);

// Names in chain order; the active index is the chain position of the active dataset (0 when none).
void fnGetDataSetNames(functionlisttype* list, int& number, int& activeIndex, std::vector<std::string>& names);
functionrec* fnGetDataSetAt(const functionlisttype* list, int index);
// Exact, case-sensitive match.
functionrec* fnFindDataSetByName(const functionlisttype* list, const std::string& name);
// Widens the range by the dataset's (or its current step's) range; false without steps.
bool fnExtendRange(functionrec* dataset, bool currentStepOnly, double& maximum, double& minimum);
