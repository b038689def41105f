#pragma once
// A user folder on a 3 x 3 x 1 grid, to be filled with the solutions of stochastic runs.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DataSetItemsFixture.h"
#include "data/tools/RiskAnalysis.h"

constexpr int HEAD_CODE = 8;

class RiskFolderFixture : public DataSetItemsFixture {
 protected:
  void SetUp() override {
    DataSetItemsFixture::SetUp();
    grid.shape = {3, 3, true, true, 3, 1, 1};
    folder = ptInsertItem(root, std::make_unique<ETreeItemFolder>(0), false, nullptr);
  }
  void TearDown() override {
    fnSetCaptureZoneAnalysis({});
    fnSetParticlePlacementEditor({});
    DataSetItemsFixture::TearDown();
  }
  // A solution folder of the model under the parent, holding one single-step dataset per entry.
  ETreeItem* solution(ETreeItem* parent, int model, const std::vector<std::pair<std::string, std::vector<float>>>& data,
                      int dataCode = HEAD_CODE) {
    static int number = 0;
    ETreeItem* s = fnNewSolution(parent, MK_GRID3D, "run" + std::to_string(++number) + ".sol", model);
    for (const auto& [name, values] : data) scalar(name, s, {values})->dataCode = dataCode;
    return s;
  }

  ETreeItem* folder = nullptr;
};
