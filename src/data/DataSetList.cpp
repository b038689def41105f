#include "data/DataSetList.h"

#include <algorithm>

#include "data/DataSetLifecycle.h"
#include "data/DataSetNode.h"
#include "data/FileBackedDataSets.h"

functionlisttype::functionlisttype(functionlisttype&& other) noexcept
    : active_(other.active_), secondActive_(other.secondActive_), head_(std::move(other.head_)), count_(other.count_) {
  other.active_ = other.secondActive_ = nullptr;
  other.count_ = 0;
}

functionlisttype& functionlisttype::operator=(functionlisttype&& other) noexcept {
  if (this != &other) {
    Clear();
    active_ = other.active_;
    secondActive_ = other.secondActive_;
    head_ = std::move(other.head_);
    count_ = other.count_;
    other.active_ = other.secondActive_ = nullptr;
    other.count_ = 0;
  }
  return *this;
}

functionlisttype::~functionlisttype() { Clear(); }

void functionlisttype::Clear() {
  // Unlinked one by one so that a long chain is not freed by deep recursion.
  while (head_) head_ = std::move(head_->next);
  active_ = secondActive_ = nullptr;
  count_ = 0;
}

functionrec* functionlisttype::GetActive(bool choose) {
  if (choose && head_ && (!head_->GetTreeItem() || head_->GetTreeItem()->GetTreeKind() != TREE_KIND_VECTOR_DATASET)) {
    EnsureActive();
  }
  return active_;
}

bool fnModuleKeepsElevation(int moduleKind) {
  return moduleKind == 0 || moduleKind == 3 || moduleKind == 4 || moduleKind == 5 || moduleKind == 11;
}

void functionlisttype::SetActive(functionrec* dataset) {
  active_ = dataset;
  if (!dataset || !dataset->GetTreeItem()) return;
  EDataSetNode* item = dataset->GetTreeItem();
  item->Activate();
  if (fnModuleKeepsElevation(item->GetModuleKind())) secondActive_ = dataset;
}

void functionlisttype::EnsureActive() {
  if (active_) return;
  for (functionrec* d = head_.get(); d; d = d->next.get()) {
    if (!d->GetTreeItem()) continue;
    SetActive(d);
    return;
  }
}

functionrec* functionlisttype::Append(std::unique_ptr<functionrec> dataset) {
  std::unique_ptr<functionrec>* tail = &head_;
  while (*tail) tail = &(*tail)->next;
  *tail = std::move(dataset);
  ++count_;
  return tail->get();
}

std::unique_ptr<functionrec> functionlisttype::Unlink(functionrec* dataset) {
  for (std::unique_ptr<functionrec>* link = &head_; *link; link = &(*link)->next) {
    if (link->get() != dataset) continue;
    std::unique_ptr<functionrec> taken = std::move(*link);
    *link = std::move(taken->next);
    if (active_ == dataset) active_ = nullptr;
    if (secondActive_ == dataset) secondActive_ = nullptr;
    --count_;
    return taken;
  }
  return nullptr;
}

functionrec* functionlisttype::NewScalarDataSet(int moduleKind, const ScalarSteps& steps, ETreeItem* parent,
                                                EDataSetNode* item) {
  ScalarSteps complete = steps;
  if (steps.minima.empty() || steps.maxima.empty()) {
    std::vector<float> minima, maxima;
    for (const std::vector<float>& values : steps.values) {
      float lo = 3.4028235e38f, hi = -3.4028235e38f;
      for (float v : values) lo = std::min(lo, v), hi = std::max(hi, v);
      minima.push_back(lo);
      maxima.push_back(hi);
    }
    if (steps.minima.empty()) complete.minima = minima;
    if (steps.maxima.empty()) complete.maxima = maxima;
  }
  return fnNewFunctionToScalarList(this, moduleKind, complete, parent, item, nullptr);
}

void functionlisttype::DeleteDataSet(functionrec** dataset) { fnDeleteFunction(*this, dataset); }

void fnGetDataSetNames(functionlisttype* list, int& number, int& activeIndex, std::vector<std::string>& names) {
  names.clear();
  activeIndex = 0;
  const functionrec* active = list->GetActive(true);
  int position = 0;
  for (const functionrec* d = list->head(); d; d = d->next.get(), ++position) {
    names.push_back(d->GetName());
    if (d == active) activeIndex = position;
  }
  number = static_cast<int>(names.size());
}

functionrec* fnGetDataSetAt(const functionlisttype* list, int index) {
  if (!list || index < 0) return nullptr;
  functionrec* d = list->head();
  for (; d && index > 0; --index) d = d->next.get();
  return d;
}

functionrec* fnFindDataSetByName(const functionlisttype* list, const std::string& name) {
  for (functionrec* d = list->head(); d; d = d->next.get()) {
    if (d->GetName() == name) return d;
  }
  return nullptr;
}

bool fnExtendRange(functionrec* dataset, bool currentStepOnly, double& maximum, double& minimum) {
  if (!dataset || dataset->GetNumTimesteps() < 1) return false;
  const int step = dataset->GetCurrentTimestep();
  maximum = std::max(maximum, currentStepOnly ? dataset->GetTimestepMax(step) : dataset->maximum);
  minimum = std::min(minimum, currentStepOnly ? dataset->GetTimestepMin(step) : dataset->minimum);
  return true;
}
