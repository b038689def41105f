// The materials editor's working copy: New, Copy, Delete, reordering, names and OK.
#include "data/materials/MaterialsWorkList.h"

#include <gtest/gtest.h>

#include "data/materials/MaterialClients.h"
#include "data/materials/MaterialList.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The material list and the registered material users are global, so both are emptied before and
// after each test. Tests fill the global list first and construct the MaterialsWorkList
// afterwards, because it starts from what the list holds then. The ui member records the messages
// and answers them from its queue.
class MaterialsWorkListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mlDeleteAllMaterials();
    mlResetMaterialClients();
  }
  void TearDown() override { SetUp(); }
  static void addMaterials(std::initializer_list<int> ids) {
    for (int id : ids) mlAddMaterial(id);
  }
  static std::vector<int> globalIds() {
    std::vector<int> ids;
    for (const materialrec& m : mlGetMaterials()) ids.push_back(m.id);
    return ids;
  }
  RecordingUserInterface ui;
};

// CopyCurrent returns the row of the copy, not its id: with four rows the copy lands in row 4 and
// takes id 5. Row 2 holds id 3, the material named sand.
TEST_F(MaterialsWorkListTest, CopyTakesTheNextFreeIdAndPrefixesTheName) {
  addMaterials({1, 2, 3, 4});
  mlGetMaterialByIndex(2)->name = "sand";
  mlGetMaterialByIndex(2)->modflow->horizK = 12.5;
  MaterialsWorkList list;
  list.Select(2);
  const int copied = list.CopyCurrent();
  EXPECT_EQ(copied, 4);
  EXPECT_EQ(list.Current().id, 5);
  EXPECT_EQ(list.Current().name, "Copy of sand");
  EXPECT_EQ(list.Current().modflow->horizK, 12.5);
  EXPECT_EQ(mlGetNumMaterials(), 4) << "the global list waits for OK";
}

// The placeholder stands in for a current material but is no row, so it cannot be moved or
// deleted. The first AddNew replaces it with id 1.
TEST_F(MaterialsWorkListTest, EmptyListShowsThePlaceholderUntilNew) {
  MaterialsWorkList list;
  EXPECT_TRUE(list.OnPlaceholder());
  EXPECT_EQ(list.Current().name, kPlaceholderMaterialName);
  EXPECT_FALSE(list.CanMoveUp());
  EXPECT_FALSE(list.CanMoveDown());
  EXPECT_FALSE(list.DeleteCurrent());
  list.AddNew();
  EXPECT_FALSE(list.OnPlaceholder());
  EXPECT_EQ(list.Current().id, 1);
  EXPECT_EQ(list.Current().name, "material_1");
  EXPECT_TRUE(list.DeleteCurrent());
  EXPECT_TRUE(list.OnPlaceholder()) << "deleting the only row leaves the placeholder";
}

// The inner block destroys the working copy without a Commit. Neither the added material nor the
// deletion of id 1 may be seen in the global list.
TEST_F(MaterialsWorkListTest, DroppingTheCopyAfterNewLeavesTheGlobalListAlone) {
  addMaterials({1, 2});
  {
    MaterialsWorkList list;
    list.AddNew();
    list.Select(0);
    list.DeleteCurrent();
  }
  EXPECT_EQ(globalIds(), (std::vector<int>{1, 2}));
}

// Row 2 no longer exists after the deletion, so the selection has to step back to row 1, which
// holds id 2.
TEST_F(MaterialsWorkListTest, DeletingTheLastRowSelectsTheNewLastRow) {
  addMaterials({1, 2, 3});
  MaterialsWorkList list;
  list.Select(2);
  ASSERT_TRUE(list.DeleteCurrent());
  EXPECT_EQ(list.CurrentIndex(), 1);
  EXPECT_EQ(list.Current().id, 2);
}

// Whether a material is used is decided by the registered function, here only for id 2. Cancel
// keeps both rows, and OK removes one. The message count stays at 2 for the last deletion because
// id 1 has no user.
TEST_F(MaterialsWorkListTest, DeletingAUsedMaterialAsksFirst) {
  addMaterials({1, 2});
  mlRegisterMaterialUser(ML_TINS, [](int id) { return id == 2; });
  MaterialsWorkList list;
  list.Select(1);
  // The answer must be queued first, since the question is asked and answered inside
  // DeleteCurrent.
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(list.DeleteCurrent());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("material_2"), std::string::npos);
  EXPECT_EQ(list.Count(), 2);
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(list.DeleteCurrent());
  EXPECT_EQ(list.Count(), 1);
  list.Select(0);
  EXPECT_TRUE(list.DeleteCurrent()) << "an unused material goes without a question";
  EXPECT_EQ(ui.messages.size(), 2u);
}

// The rows go from 1, 2, 3 to 2, 1, 3 by the move down, and to 2, 3, 1 when id 3 moves up from the
// last row. Commit(-1) then writes that order with no row selected.
TEST_F(MaterialsWorkListTest, MovesKeepTheMovedMaterialCurrent) {
  addMaterials({1, 2, 3});
  MaterialsWorkList list;
  EXPECT_EQ(list.MoveUp(), 0) << "the first row cannot move up";
  EXPECT_EQ(list.MoveDown(), 1);
  EXPECT_EQ(list.Current().id, 1);
  list.Select(2);
  EXPECT_FALSE(list.CanMoveDown());
  EXPECT_EQ(list.MoveUp(), 1);
  list.Commit(-1);
  EXPECT_EQ(globalIds(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(mlGetMaterialIndex(1), 2) << "the id map follows the new order";
}

// All names are checked before the first one is set. Otherwise gravel, valid by itself, would
// already have replaced material_1 when the empty second name was refused.
TEST_F(MaterialsWorkListTest, AnEmptyNameBlocksOkAndChangesNoName) {
  addMaterials({1, 2});
  MaterialsWorkList list;
  EXPECT_FALSE(list.ApplyNames({"gravel", ""}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Please provide a name for each Material");
  EXPECT_EQ(list.Materials()[0].name, "material_1");
  EXPECT_TRUE(list.ApplyNames({"gravel", "clay"}));
  EXPECT_EQ(list.Materials()[1].name, "clay");
}

TEST_F(MaterialsWorkListTest, OkSetsTheDefaultMaterial) {
  const struct {
    const char* what;
    int selectedRow;
    bool deleteDefault;
    int expectedDefault;
  } cases[] = {
      {"the selected row becomes the default", 0, false, 1},
      {"nothing selected keeps the previous default", -1, false, 3},
      {"a deleted default moves to a remaining material", -1, true, 1},
  };
  for (const auto& c : cases) {
    // Each case commits into the global list and may change its default, so the next one has to
    // start from an empty list.
    mlDeleteAllMaterials();
    addMaterials({1, 2, 3});  // 3, added last, is the default
    MaterialsWorkList list;
    if (c.deleteDefault) {
      list.Select(2);
      list.DeleteCurrent();
    }
    // In the third case the default, id 3, has been deleted and no row is selected, so Commit has
    // to choose among ids 1 and 2. The count of 2 below shows that id 3 was not added again to
    // serve as the default.
    list.Commit(c.selectedRow);
    EXPECT_EQ(mlGetDefaultMaterialId(), c.expectedDefault) << c.what;
    EXPECT_EQ(mlGetNumMaterials(), c.deleteDefault ? 2 : 3) << c.what << ": no material recreated";
  }
}

}  // namespace

