/*
 * Flow nodes are put under a solution folder and then converted, activated or deleted, with the
 * effect read from the tree, the grid's lists and the pointers the store noted. Other tests skip
 * the tree and hand a record straight to the table and time step functions. Records belong to the
 * test that declares them; nodes and store work with bare pointers to them.
 */
#include "CcfFakes.h"
#include "DataSetItemsFixture.h"
#include "base/units/Units.h"
#include "data/tools/items/CcfItems.h"
#include "data/tools/items/CcfTimeSteps.h"

namespace {

class CcfItemsTest : public DataSetItemsFixture {
 protected:
  void SetUp() override {
    DataSetItemsFixture::SetUp();
    fnSetCcfStore(&store);
    folder = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  }
  void TearDown() override {
    // The base class empties the tree first, so the store stays registered for as long as flow
    // nodes exist.
    DataSetItemsFixture::TearDown();
    fnSetCcfStore(nullptr);
  }
  ETreeItemCcfFunc* flowNode(FakeRecord& record) {
    return static_cast<ETreeItemCcfFunc*>(
        ptInsertItem(folder, std::make_unique<ETreeItemCcfFunc>(&record, 0), false, nullptr));
  }
  FakeStore store;
  ETreeItemSolution* folder = nullptr;
};

TEST_F(CcfItemsTest, FlowTermsBecomeDatasetsInReverseTermOrderWithRunningRanges) {
  // The conversion has to see to it that the record is read, since the fake returns no values
  // before Read and the test does not call it. Terms are taken from the highest down: 15 gives
  // Front, 13 Right and 6 Wells.
  FakeRecord record({6, 10, 11, 12, 13, 14, 15}, 3);
  ETreeItemCcfFunc* node = flowNode(record);
  EXPECT_EQ(fnCcfToDataSets(*node), 7);
  EXPECT_EQ(childNames(folder),
            (std::vector<std::string>{"site.ccf", "Front", "Back", "Right", "Left", "Bottom", "Top", "Wells"}));
  functionrec* wells = fnFindDataSetByName(&grid.scalars, "Wells");
  ASSERT_NE(wells, nullptr);
  ASSERT_EQ(wells->GetNumTimesteps(), 3);
  // Steps: 60..63, -61..-64, 62..65; each range covers the steps before it.
  EXPECT_EQ(wells->GetTimestepMin(0), 60);
  EXPECT_EQ(wells->GetTimestepMax(0), 63);
  // Step 1 alone runs from -64 to -61; the maximum of 63 is carried over from step 0.
  EXPECT_EQ(wells->GetTimestepMin(1), -64);
  EXPECT_EQ(wells->GetTimestepMax(1), 63);
  EXPECT_EQ(wells->GetTimestepMin(2), -64);
  EXPECT_EQ(wells->GetTimestepMax(2), 65);
  EXPECT_EQ(wells->GetTime(2), 300.0);
  for (int s = 0; s < 3; ++s) {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(wells->GetScalarValues(s, values, flags));
    // Cell ids start at 1, so the store's inactive cell 3 is the third flag.
    EXPECT_EQ(flags, (std::vector<unsigned char>{1, 1, 0, 1}));
  }
}

TEST_F(CcfItemsTest, AnUnreadableFileOrAnEmptyGridMakesNothing) {
  // The record has term 6 but no steps, which is enough to make the conversion return 0 and list
  // nothing.
  FakeRecord record({6}, 0);
  EXPECT_EQ(fnCcfToDataSets(*flowNode(record)), 0);
  EXPECT_EQ(grid.scalars.count(), 0);
}

TEST_F(CcfItemsTest, TheTableHasOneRowPerCellLayerFirst) {
  FakeRecord record({0, 13}, 2);
  record.Read();
  // Steps count from 0, so this is the second one, whose values the fake negates.
  record.current = 1;
  const EAttTable table = fnBuildCcfTable(record, store);
  std::vector<std::string> names;
  for (int c = 0; c < table.GetNumColumns(); ++c) {
    names.push_back(table.GetColumnName(c));
    EXPECT_EQ(table.GetColumnValueType(c), ATT_STRING);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"id", "k", "i", "j", "Active", "Storage", "Right"}));
  ASSERT_EQ(table.GetNumRows(), 4);
  auto row = [&](int r) {
    std::vector<std::string> values(table.GetNumColumns());
    for (int c = 0; c < table.GetNumColumns(); ++c) table.GetStringValue(r, c, values[c]);
    return values;
  };
  // Row 1 is cell id 2: term 0 gives -(0 + 1 + 1) = -2 and term 13 gives -(130 + 1 + 1) = -132. A
  // layer has two cells, so id 3 is the first of layer 2.
  EXPECT_EQ(row(1), (std::vector<std::string>{"2", "1", "2", "1", "1", "-2.0", "-132.0"}));
  EXPECT_EQ(row(2), (std::vector<std::string>{"3", "2", "1", "1", "0", "-3.0", "-133.0"}));
}

TEST_F(CcfItemsTest, TimestepOfARecord) {
  FakeRecord single({0}, 1), three({0}, 3);
  single.current = 0;
  struct Case {
    const ECcfRecord* record;
    int n, expected;
  };
  // A null record gives -1, as does a step past the end; the one-step record gives 0 even for n =
  // 5.
  const Case cases[] = {{nullptr, 0, -1}, {&single, 5, 0}, {&three, 0, 0}, {&three, 2, 2}, {&three, 3, -1}};
  for (const Case& c : cases) EXPECT_EQ(fnGetCcfTimestep(c.record, c.n), c.expected) << c.n;
}

TEST_F(CcfItemsTest, TheMenuReadsTheFileAndDeletionGoesThroughTheStore) {
  FakeRecord record({0}, 1);
  ETreeItemCcfFunc* node = flowNode(record);
  EXPECT_EQ(node->GetContextMenuId(), MENU_CCF);
  EXPECT_EQ(record.read, 1);
  EXPECT_EQ(node->GetName(), "site.ccf");
  EXPECT_EQ(node->GetTypeTag(), "TICCFFUNC");
  ETreeItem* item = node;
  ptDeleteItemAndObject(item, false);
  // The fake store just notes the pointer, so the record remains the test's own to destroy.
  EXPECT_EQ(store.deleted, &record);
}

TEST_F(CcfItemsTest, ActivatingAFolderDatasetMakesItsVectorAndFlowBold) {
  FakeRecord record({0}, 1);
  ETreeItemCcfFunc* flow = flowNode(record);
  functionrec* head = scalar("head", folder);
  functionrec* velocity = vector("velocity", folder);
  functionrec* outside = scalar("elevation", root);  // made active by its creation
  node(head)->MakeActive();
  EXPECT_TRUE(ptIsActiveItem(node(head)));
  EXPECT_TRUE(ptIsActiveItem(node(velocity)));
  EXPECT_TRUE(ptIsActiveItem(flow));
  EXPECT_EQ(store.current, &record);

  // A dataset outside any folder: no flow record stays current.
  node(outside)->MakeActive();
  EXPECT_EQ(store.current, nullptr);
  EXPECT_FALSE(ptIsActiveItem(flow));
}

// Only the 3D grid keeps flow records: clicking a dataset of another object (whose particle tracking
// would otherwise lose its flow and its pathlines) leaves the grid's current record and its bold node.
TEST_F(CcfItemsTest, ADatasetOfAnotherObjectLeavesTheGridsFlowRecord) {
  ListOwner mesh;
  fnSetDataSetOwner(OBJECT_MESH2D, &mesh);
  ETreeItem* meshRoot = ptGetOrCreateRootItem(ptGetRootIndex(MK_MESH2D));
  FakeRecord record({0}, 1);
  ETreeItemCcfFunc* flow = flowNode(record);
  scalar("head", folder);
  flow->MakeActive();
  ASSERT_EQ(store.current, &record);
  functionrec* depth = scalar("depth", meshRoot, {{1, 2, 3}}, &mesh.scalars);
  // A new dataset becomes active when made, so this one takes over from depth and the MakeActive
  // call below is a real change.
  scalar("other", meshRoot, {{4, 5, 6}}, &mesh.scalars);
  node(depth)->MakeActive();
  EXPECT_TRUE(ptIsActiveItem(node(depth)));
  EXPECT_EQ(store.current, &record);
  EXPECT_TRUE(ptIsActiveItem(flow));
  // mesh is a local and TearDown deletes the grid's lists alone, so the tree and then the mesh
  // datasets must go before it leaves scope.
  ptResetTree();
  fnDeleteFunctionList(mesh.scalars);
}

TEST_F(CcfItemsTest, ActivatingAFlowNodeWithoutAFolderVectorClearsTheVector) {
  FakeRecord record({0}, 1);
  ETreeItemCcfFunc* flow = flowNode(record);
  functionrec* head = scalar("head", folder);
  functionrec* elsewhere = vector("velocity", root);
  // Made active first, so that the flow node has a vector outside its folder to clear.
  node(elsewhere)->MakeActive();
  ASSERT_TRUE(ptIsActiveItem(node(elsewhere)));
  flow->MakeActive();
  EXPECT_TRUE(ptIsActiveItem(flow));
  EXPECT_TRUE(ptIsActiveItem(node(head)));
  EXPECT_FALSE(ptIsActiveItem(node(elsewhere)));
  EXPECT_EQ(grid.vectors.GetActive(false), nullptr);
  EXPECT_EQ(record.read, 1);
}

}  // namespace

namespace {

// The fake's steps at 100 and 200 (days, the default unit) after 1 January 1900.
class DatedRecord : public FakeRecord {
 public:
  using FakeRecord::FakeRecord;
  // Day 2.0 is 1 January 1900, so steps at 100 and 200 days fall on 11 April and 20 July.
  double GetRefTime() const override { return 2.0; }
};

TEST(CcfTimeStepsTest, StepTextsAsTimesOrDates) {
  // The expected dates rest on the default time unit, whatever unit an earlier test left set.
  gnResetUnits();
  const DatedRecord one({0}, 1), two({0}, 2);
  EXPECT_FALSE(tsHasTimeSteps(one));
  EXPECT_TRUE(tsHasTimeSteps(two));
  // The entry already there shows that step texts are appended and do not replace the contents.
  std::vector<std::string> texts{"kept"};
  tsGetTimeStepTexts(two, texts, false);
  EXPECT_EQ(texts, (std::vector<std::string>{"kept", "100.0", "200.0"}));
  texts.clear();
  tsGetTimeStepTexts(two, texts, true);
  EXPECT_EQ(texts, (std::vector<std::string>{"4/11/1900 12:00:00 AM", "7/20/1900 12:00:00 AM"}));
  // Dates asked of a record without a reference time: its times, as a dataset lists them.
  texts.clear();
  tsGetTimeStepTexts(FakeRecord({0}, 2), texts, true);
  EXPECT_EQ(texts, (std::vector<std::string>{"100.0", "200.0"}));
}

}  // namespace
