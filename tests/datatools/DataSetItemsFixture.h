/*
 * The owner's lists hold the datasets, while the project tree shows them as nodes under a parent
 * chosen by the test. The helpers fill a step record and let the list functions make the dataset
 * and its node together. Tree and owner registry are state outside the fixture, so both are reset
 * before and after each test.
 */
#pragma once
// A 3D grid owner with its dataset lists, an explorer with the grid's root, and helpers that make
// scalar and vector datasets with explorer nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "platform/RecordingUserInterface.h"

class ListOwner : public EDataSetOwner {
 public:
  DataSetOwnerShape GetShape() const override { return shape; }
  Guid GetGuid() const override { return Guid{}; }
  functionlisttype& GetScalarDataSetList() override { return scalars; }
  functionlisttype& GetVectorDataSetList() override { return vectors; }
  std::vector<unsigned char> GetCellActivity() const override { return activity; }
  DataSetOwnerShape shape;
  std::vector<unsigned char> activity;
  functionlisttype scalars;
  functionlisttype vectors;
};

class DataSetItemsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    fnResetDataSetOwners();
    fnSetDataSetOwner(OBJECT_GRID3D, &grid);
    root = ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
  }
  void TearDown() override {
    // The tree is emptied while the datasets its nodes belong to are still there; the lists
    // follow, and the owners are unregistered after that.
    ptResetTree();
    fnDeleteFunctionList(grid.scalars);
    fnDeleteFunctionList(grid.vectors);
    fnResetDataSetOwners();
    fnSetDataSetItemServices({});
  }

  functionrec* scalar(const std::string& name, ETreeItem* parent, std::vector<std::vector<float>> steps = {{1, 2, 3}},
                      functionlisttype* list = nullptr, std::vector<double> times = {},
                      double refTime = DATASET_NONE) {
    EDataSetList::ScalarSteps s;
    s.name = name;
    s.refTime = refTime;
    // The value count comes from the first step, so at least one step is needed, and min_element
    // below needs at least one value in each.
    s.nc = static_cast<int>(steps[0].size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // Without given times the steps lie at 0, 10, 20 and so on; given times must number at least
      // as many as the steps.
      s.times.push_back(times.empty() ? static_cast<double>(i) * 10.0 : times[i]);
      s.minima.push_back(*std::min_element(steps[i].begin(), steps[i].end()));
      s.maxima.push_back(*std::max_element(steps[i].begin(), steps[i].end()));
    }
    s.values = std::move(steps);
    return fnNewFunctionToScalarList(list ? list : &grid.scalars, MK_GRID3D, s, parent, pool.Make(false), nullptr);
  }
  functionrec* vector(const std::string& name, ETreeItem* parent, int steps = 1) {
    VectorSteps s;
    s.name = name;
    s.nc = 2;
    for (int i = 0; i < steps; ++i) {
      const float f = static_cast<float>(i + 1);
      // Step 0 has f = 1 and the vectors (1, 0, 0) and (0, 2, 3), of lengths 1 and about 3.6; the
      // maximum of 4 * f is a bound above the longest, not its exact length.
      s.values.push_back({{f, 0, 0}, {0, 2 * f, 3 * f}});
      s.times.push_back(i * 5.0);
      s.minima.push_back(f);
      s.maxima.push_back(4 * f);
    }
    return fnNewFunctionToVectorList(&grid.vectors, MK_GRID3D, s, parent, pool.Make(true), nullptr);
  }
  // Null when the dataset has no tree item or one of another type.
  static ETreeItemFunc* node(const functionrec* d) { return dynamic_cast<ETreeItemFunc*>(d->GetTreeItem()); }
  static std::vector<std::string> childNames(const ETreeItem* parent) {
    std::vector<std::string> names;
    for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
    return names;
  }

  RecordingUserInterface ui;
  ListOwner grid;
  EDataSetNodePool pool;
  ETreeItem* root = nullptr;
};
