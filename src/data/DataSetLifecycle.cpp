#include "data/DataSetLifecycle.h"

#include <cstdio>
#include <filesystem>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "platform/MessageBoxes.h"

namespace {

// Data code of a head solution whose file has a companion observation file.
constexpr int DATA_CODE_HEAD_WITH_OBSERVATIONS = 8;

void initialize(functionrec& dataset) {
  dataset.SetNumTimesteps(0);
  dataset.SetCurrentTimestep(-1);
  dataset.SetRefTime(DATASET_NONE);
}

// The dataset's own files: not those of solutions or ZOPA files it only reads from.
void deleteFiles(const functionrec& dataset) {
  std::error_code ignored;
  if (dataset.loadMode != LOAD_SOLUTION_BACKED && !dataset.floatValues) {
    std::filesystem::remove(dataset.GetFilePath(), ignored);
  }
  if (dataset.dataCode == DATA_CODE_HEAD_WITH_OBSERVATIONS) {
    std::filesystem::remove(dataset.GetFilePath() + "._obs", ignored);
  }
}

}  // namespace

functionrec* fnNewFunction(functionlisttype& list, EDataSetNode* item, ETreeItem* parent) {
  functionrec* dataset = nullptr;
  try {
    dataset = list.Append(std::make_unique<functionrec>());
  } catch (const std::bad_alloc&) {
    utOutOfMemory("fnNewFunction");
    return nullptr;
  }
  initialize(*dataset);
  if (item && parent) {
    item->SetDataSet(dataset);
    if (item->GetTreeKind() != TREE_KIND_MATERIAL_SET) item->SetOwnerList(&list);
    if (item->InsertUnder(parent)) dataset->SetTreeItem(item);
  }
  dataset->SetName("Dataset");
  return dataset;
}

std::unique_ptr<functionrec> fnNewFunction() {
  auto dataset = std::make_unique<functionrec>();
  initialize(*dataset);
  dataset->SetName("Dataset");
  return dataset;
}

timesteprec* fnAddTimestep(functionrec* dataset) { return dataset->NewTimeStep(); }

void fnDeleteFunction(functionlisttype& list, functionrec** dataset) {
  if (!dataset || !*dataset) return;
  std::unique_ptr<functionrec> taken = list.Unlink(*dataset);
  if (!taken) {
    ouBeep();
    utMessage(MSG_WARNING, "Error: attempt to delete a function that doesn't exist");
    return;
  }
  // The tree item goes first: memory running out below must not leave it on a freed dataset.
  taken->DeleteTreeItem();
  deleteFiles(*taken);
  taken->DeleteTimesteps();
  *dataset = nullptr;
}

void fnDeleteFunction(std::unique_ptr<functionrec>& dataset) {
  if (!dataset) return;
  deleteFiles(*dataset);
  dataset.reset();
}

void fnDeleteFunctionList(functionlisttype& list) {
  functionrec* active = list.GetActive(false);
  functionrec* d = list.head();
  while (d) {
    functionrec* next = d->next.get();
    if (d != active) fnDeleteFunction(list, &d);
    d = next;
  }
  if (active) fnDeleteFunction(list, &active);
  list.Clear();
}
