/*
 * These tests build small scalar datasets in the fixture's project tree and pass their nodes to
 * fnConvertScalarsToVector, which either makes one vector dataset or refuses with a message. The
 * fixture's recording user interface and the grid's list of vectors are the shared state, so a
 * test can check what was returned, what was told and what was added. A plain test of
 * ScalarComponentRows needs neither the tree nor the grid.
 */
#include "DataSetItemsFixture.h"
#include "data/tools/ScalarToVector.h"

namespace {

class ScalarToVectorTest : public DataSetItemsFixture {
 protected:
  // The order of the arguments is kept, and the conversion takes its components in that order: x,
  // y, then z.
  std::vector<ETreeItem*> nodes(std::initializer_list<functionrec*> datasets) {
    std::vector<ETreeItem*> items;
    for (functionrec* d : datasets) items.push_back(node(d));
    return items;
  }
  std::string lastMessage() const { return ui.messages.empty() ? std::string() : ui.messages.back().text; }
};

TEST_F(ScalarToVectorTest, ThreeSteadyScalarsGiveAOneStepVectorBesideX) {
  ETreeItem* folder = ptNewFolder(root, false);
  functionrec* x = scalar("x", folder, {{3, 0}});
  functionrec* y = scalar("y", root, {{4, 1}});
  functionrec* z = scalar("z", root, {{0, 0}});
  functionrec* v = fnConvertScalarsToVector(nodes({x, y, z}), "xyz");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetName(), "xyz");
  EXPECT_EQ(v->GetNumTimesteps(), 1);
  EXPECT_EQ(ptGetParentItem(node(v)), folder);
  EXPECT_TRUE(fnIsVectorFunction(v));
  std::vector<EVector3f> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(v->GetVectorValues(0, values, flags));
  // Value i of the vector joins value i of each scalar: {3, 0}, {4, 1} and {0, 0} give (3, 4, 0)
  // and (0, 1, 0).
  EXPECT_EQ(values, (std::vector<EVector3f>{{3, 4, 0}, {0, 1, 0}}));
  // The step range is that of the magnitudes.
  EXPECT_EQ(v->GetTimestepMin(0), 1.0);
  // The magnitudes are sqrt(9 + 16) = 5 and sqrt(0 + 1) = 1, whereas the smallest component is 0.
  EXPECT_EQ(v->GetTimestepMax(0), 5.0);
}

TEST_F(ScalarToVectorTest, ASelectionMustHoldExactlyThreeScalars) {
  functionrec* a = scalar("a", root);
  functionrec* b = scalar("b", root);
  functionrec* c = scalar("c", root);
  functionrec* d = scalar("d", root);
  functionrec* v = vector("v", root);
  const std::vector<std::vector<ETreeItem*>> selections = {
      nodes({a, b}), nodes({a, b, c, d}), nodes({a, b, v})};
  for (const auto& selection : selections) {
    ui.messages.clear();
    EXPECT_EQ(fnConvertScalarsToVector(selection, "xyz"), nullptr);
    EXPECT_EQ(lastMessage(), SCALAR_TO_VECTOR_SELECTION_TEXT);
  }
  // The filter drops the vector and keeps a, b and c.
  EXPECT_EQ(fnSelectedScalarItems(nodes({a, v, b, c})).size(), 3u);
  EXPECT_EQ(grid.vectors.count(), 1);
}

// Only z varies between the cases; x and y always have two steps of two values at times 100 and
// 200.
TEST_F(ScalarToVectorTest, ChecksRefuseDatasetsThatDoNotAgree) {
  const std::string prefix = "Unable to convert to a vector function, ";
  struct Case {
    const char* what;
    std::vector<std::vector<float>> zSteps;
    std::vector<double> zTimes;
    double zRefTime;
    std::string message;  // empty: accepted
    int zCells = 0;       // activity flags of z; 0: one per value
  };
  const std::vector<Case> cases = {
      {"steps", {{1, 2}}, {0}, DATASET_NONE,
       prefix + "number of time steps must be equal for all scalar data sets"},
      {"reference time", {{1, 2}, {1, 2}}, {100, 200}, 45000.0 + 1.0 / 86400.0,
       prefix + "number of reference times must be equal for all scalar data sets"},
      {"values", {{1, 2, 3}, {1, 2, 3}}, {100, 200}, DATASET_NONE,
       prefix + "number of values must be equal for all scalar data sets"},
      {"cells", {{1, 2}, {1, 2}}, {100, 200}, DATASET_NONE,
       prefix + "number of cells must be equal for all scalar data sets", 3},
      {"times apart", {{1, 2}, {1, 2}}, {100.1, 200}, DATASET_NONE,
       prefix + "the time steps must be equal for all scalar data sets"},
      {"times close", {{1, 2}, {1, 2}}, {100.00001, 200}, DATASET_NONE, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    functionrec* x = scalar("x", root, {{1, 2}, {3, 4}}, nullptr, {100, 200});
    functionrec* y = scalar("y", root, {{1, 2}, {3, 4}}, nullptr, {100, 200});
    functionrec* z = scalar("z", root, c.zSteps, nullptr, c.zTimes, c.zRefTime);
    if (c.zCells) z->SetNumActive(c.zCells);
    // The count is compared with its value before the call because an accepted case leaves its
    // vector in the list.
    const int before = grid.vectors.count();
    functionrec* v = fnConvertScalarsToVector(nodes({x, y, z}), "v");
    EXPECT_EQ(v != nullptr, c.message.empty());
    EXPECT_EQ(grid.vectors.count(), before + (c.message.empty() ? 1 : 0));
    EXPECT_EQ(lastMessage(), c.message);
  }
}

TEST(ScalarComponentRowsTest, RowsStayAPermutation) {
  ScalarComponentRows rows;
  EXPECT_EQ(rows.RowOf(0), 0);
  rows.Choose(0, 1);  // Y for the first row while the second holds Y: the second takes X
  EXPECT_EQ(rows.ComponentOf(0), 1);
  EXPECT_EQ(rows.ComponentOf(1), 0);
  EXPECT_EQ(rows.ComponentOf(2), 2);
  // The third row takes Y from the first, which gets Z in exchange. The rows now hold Z, X, Y, so
  // X is found in row 1, Y in row 2 and Z in row 0.
  rows.Choose(2, 1);
  EXPECT_EQ(rows.RowOf(0), 1);
  EXPECT_EQ(rows.RowOf(1), 2);
  EXPECT_EQ(rows.RowOf(2), 0);
  rows.Choose(2, 1);  // choosing what a row already has changes nothing
  EXPECT_EQ(rows.RowOf(1), 2);
}

}  // namespace
