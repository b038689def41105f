// RCH parameter definitions and the parameter names of each stress period.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/RchParameterDefinitions.h"
#include "models/modflow/simulation/ModflowFixture.h"

namespace {

std::string text(const std::function<void(std::FILE*)>& write) {
  std::FILE* f = std::tmpfile();
  write(f);
  std::rewind(f);
  char buffer[4096];
  std::string out(buffer, std::fread(buffer, 1, sizeof buffer, f));
  std::fclose(f);
  return out;
}

class RchDefinitionsTest : public ModflowFixture {};

TEST_F(RchDefinitionsTest, AKeyInPeriodsTwoAndThreeHasOneClusterAndIsNamedInBoth) {
  newSimulation(2, 1, 1);
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(3);
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  ASSERT_EQ(rows * columns, 2);
  ASSERT_TRUE(mfModelData()->InitRechargeBc(rows, columns, 3));
  // Period 1 ordinary, periods 2 and 3 keyed in their first cell.
  const std::vector<std::vector<double>> flat = {{0.1, 0.2}, {-4.0, 0.2}, {-4.0, -4.0}};
  std::vector<mfRealLayer> keys;
  for (int t = 0; t < 3; ++t) {
    mfRealLayer layer(rows, std::vector<double>(columns));
    for (int n = 0; n < 2; ++n) layer[n / columns][n % columns] = flat[t][n];
    keys.push_back(layer);
    ASSERT_TRUE(mfModelData()->SetArealPeriodArray(t, 4, layer, 1.0));
  }
  mfparameterlist list{EMf2kParam("RCH_4", kParamRecharge, -4, 0.002), EMf2kParam("RCH_9", kParamRecharge, -9, 1.0)};
  std::vector<int> catchAll(3, 0), counts(3, 0);
  int written = 0;
  const std::string definitions = text([&](std::FILE* f) {
    written = mfWriteRchParameterDefinitions(list, f, catchAll, counts, keys, rows, columns, 3, nullptr);
  });
  // RCH_9 occurs nowhere: a definition without its cluster line would take the next line for it.
  EXPECT_EQ(definitions, "RCH_4 RCH 0.002 1\nRCHLAY2 RCHLAY2 -4\n");
  EXPECT_EQ(written, 1);
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 0}));
  // Period 1 before the match, period 2 by the cell after it; RCH_9 flags every period.
  EXPECT_EQ(catchAll, (std::vector<int>{1, 1, 1}));
  const char* expected[] = {"", "RCH_4 0\n", "RCH_4 0\n"};
  for (int t = 0; t < 3; ++t)
    EXPECT_EQ(text([&](std::FILE* f) { mfWriteRchPeriodParameterNames(list, f, t); }), expected[t]) << t;
}

}  // namespace
