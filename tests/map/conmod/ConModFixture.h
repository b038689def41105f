#pragma once
// A clean tree, registry, series store and coverage list per test, with the attribute layer
// installed so that feature edits keep rows.
#include <gtest/gtest.h>

#include "map/features/CoverageBuilder.h"
#include "data/tree/ProjectTree.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/AttributeHooks.h"
#include "plots/series/XYSeries.h"

class ConModTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    fcDeleteAllCoverageAtts();
    xyDeleteAllSeries();
    fcInstallAttributeLayer();
  }
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    xyDeleteAllSeries();
    feSetAttributeHooks(nullptr);
  }

  static std::vector<int> ids(const EAttTable& table) {
    std::vector<int> values;
    table.GetIntColumnValues(ATT_ID_COLUMN, values);
    return values;
  }
};
