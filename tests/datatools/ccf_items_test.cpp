#include "DataSetItemsFixture.h"
#include "data/tools/items/CcfItems.h"

namespace {

// A record of a 2 x 1 x 2 grid (four cells) whose term t at step s holds t * 10 + s + cell.
class FakeRecord : public ECcfRecord {
 public:
  FakeRecord(std::vector<int> terms, int steps) : terms_(std::move(terms)), steps_(steps) {}
  std::string GetName() const override { return "site.ccf"; }
  bool IsRead() const override { return read > 0; }
  void Read() override { ++read; }
  int GetNumTimesteps() const override { return steps_; }
  double GetTime(int step) const override { return 100.0 * (step + 1); }
  int GetCurrentTimestep() const override { return current; }
  void SetCurrentTimestep(int step) override { current = step; }
  double GetRefTime() const override { return DATASET_NONE; }
  bool HasTerm(int term) const override { return std::find(terms_.begin(), terms_.end(), term) != terms_.end(); }
  std::vector<float> GetTermValues(int term, int step) const override {
    if (!HasTerm(term) || !read) return {};
    std::vector<float> v(4);
    for (int c = 0; c < 4; ++c) v[c] = static_cast<float>(term * 10 + step + c) * (step % 2 ? -1.0f : 1.0f);
    return v;
  }
  int read = 0;
  int current = 0;

 private:
  std::vector<int> terms_;
  int steps_;
};

class FakeStore : public ECcfStore {
 public:
  void SetCurrent(ECcfRecord* record) override { current = record; }
  void Delete(ECcfRecord* record) override { deleted = record; }
  void GetDimensions(int& a, int& b, int& c) const override { a = 2, b = 1, c = 2; }
  bool IsCellActive(int cell) const override { return cell != 3; }
  ECcfRecord* current = nullptr;
  ECcfRecord* deleted = nullptr;
};

class CcfItemsTest : public DataSetItemsFixture {
 protected:
  void SetUp() override {
    DataSetItemsFixture::SetUp();
    fnSetCcfStore(&store);
    folder = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  }
  void TearDown() override {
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
  EXPECT_EQ(wells->GetTimestepMin(1), -64);
  EXPECT_EQ(wells->GetTimestepMax(1), 63);
  EXPECT_EQ(wells->GetTimestepMin(2), -64);
  EXPECT_EQ(wells->GetTimestepMax(2), 65);
  EXPECT_EQ(wells->GetTime(2), 300.0);
  for (int s = 0; s < 3; ++s) {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(wells->GetScalarValues(s, values, flags));
    EXPECT_EQ(flags, (std::vector<unsigned char>{1, 1, 0, 1}));
  }
}

TEST_F(CcfItemsTest, AnUnreadableFileOrAnEmptyGridMakesNothing) {
  FakeRecord record({6}, 0);
  EXPECT_EQ(fnCcfToDataSets(*flowNode(record)), 0);
  EXPECT_EQ(grid.scalars.count(), 0);
}

TEST_F(CcfItemsTest, TheTableHasOneRowPerCellLayerFirst) {
  FakeRecord record({0, 13}, 2);
  record.Read();
  record.current = 1;
  const CcfTable table = fnBuildCcfTable(record, store);
  EXPECT_EQ(table.columns, (std::vector<std::string>{"id", "k", "i", "j", "Active", "Storage", "Right"}));
  ASSERT_EQ(table.rows.size(), 4u);
  EXPECT_EQ(table.rows[1], (std::vector<std::string>{"2", "1", "2", "1", "1", "-2.0", "-132.0"}));
  EXPECT_EQ(table.rows[2], (std::vector<std::string>{"3", "2", "1", "1", "0", "-3.0", "-133.0"}));
}

TEST_F(CcfItemsTest, TimestepOfARecord) {
  FakeRecord single({0}, 1), three({0}, 3);
  single.current = 0;
  struct Case {
    const ECcfRecord* record;
    int n, expected;
  };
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

TEST_F(CcfItemsTest, ActivatingAFlowNodeWithoutAFolderVectorClearsTheVector) {
  FakeRecord record({0}, 1);
  ETreeItemCcfFunc* flow = flowNode(record);
  functionrec* head = scalar("head", folder);
  functionrec* elsewhere = vector("velocity", root);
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
