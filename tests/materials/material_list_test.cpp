// The global material list: ids, the default material, colours of new materials, ordering.
#include <gtest/gtest.h>

#include <vector>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"

namespace {

// The list, the default material and the colour counter are global, so everything is deleted
// before and after each test.
class MaterialListTest : public ::testing::Test {
 protected:
  void SetUp() override { mlDeleteAllMaterials(); }
  void TearDown() override { mlDeleteAllMaterials(); }

  static std::vector<int> ids() {
    std::vector<int> result;
    for (int i = 0; i < mlGetNumMaterials(); ++i) result.push_back(mlGetMaterialId(i));
    return result;
  }
};

bool sameColor(const drColor& a, const drColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

TEST_F(MaterialListTest, EmptyListAnswersOutOfRangeAndCreatesTheDefaultOnFirstUse) {
  EXPECT_EQ(mlGetNumMaterials(), 0);
  EXPECT_EQ(mlGetMaterialByIndex(0), nullptr);
  EXPECT_EQ(mlGetMaterialId(0), -1);
  EXPECT_EQ(mlGetMaterialIndex(1), -1);
  EXPECT_EQ(mlFindMaterialById(1), nullptr);
  EXPECT_EQ(mlGetNumMaterials(), 0) << "lookups create nothing";

  // Asking for the default creates material 1 when the list is empty, so the check that lookups
  // create nothing has to come before this call.
  EXPECT_EQ(mlGetDefaultMaterialId(), 1);
  ASSERT_EQ(mlGetNumMaterials(), 1);
  EXPECT_EQ(mlGetMaterialByIndex(0)->name, "material_1");
  EXPECT_EQ(mlGetDefaultMaterial(), mlGetMaterialByIndex(0));
}

TEST_F(MaterialListTest, NewIdIsTheSmallestFreePositiveId) {
  struct Case {
    std::vector<int> used;
    int expected;
  };
  // Gaps are filled first, and the order of the list does not matter: {1, 2, 4} gives 3, {2, 3}
  // gives 1, and {4, 1, 3, 2} has no gap and gives 5.
  const Case cases[] = {{{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{4, 1, 3, 2}, 5}};
  for (const Case& c : cases) {
    mlDeleteAllMaterials();
    for (int id : c.used) mlAddMaterial(id);
    EXPECT_EQ(mlNewMaterialId(nullptr), c.expected) << "ids in use: " << c.used.size();
  }
  // Another list than the global one.
  std::vector<materialrec> other;
  other.emplace_back(1, &other, 0);
  // An id of -1 asks the constructor for a new one from the given list. That list already holds 1,
  // so the record gets 2.
  other.emplace_back(-1, &other, 0);
  EXPECT_EQ(other.back().id, 2);
  EXPECT_EQ(mlNewMaterialId(&other), 3);
}

TEST_F(MaterialListTest, NewMaterialsCycleThroughTheStandardColoursFromOne) {
  for (int i = 0; i < 21; ++i) mlAddMaterial(i + 1);
  // The counter starts at 1, passes 19, wraps to 0 and continues with 1, so the twenty colours
  // repeat. After 21 materials the next colour is 2, which the check after clearing relies on.
  const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1};
  for (int i = 0; i < 21; ++i) {
    drColor standard;
    drGetStandardColor(expected[i], &standard);
    EXPECT_TRUE(sameColor(mlGetMaterialByIndex(i)->color, standard)) << "material " << i;
  }

  // Clearing for the default settings keeps the counter going; deleting all restarts it.
  mlClearMaterials();
  drColor two, one;
  drGetStandardColor(2, &two);
  drGetStandardColor(1, &one);
  EXPECT_TRUE(sameColor(mlAddMaterial(1)->color, two));
  mlDeleteAllMaterials();
  EXPECT_TRUE(sameColor(mlAddMaterial(1)->color, one));
}

TEST_F(MaterialListTest, LookupByIdCreatesAMissingMaterialAndMakesItTheDefault) {
  mlAddMaterial(1);
  bool created = false;
  materialrec* seven = mlGetMaterialById(7, &created);
  ASSERT_NE(seven, nullptr);
  EXPECT_TRUE(created);
  EXPECT_EQ(seven->id, 7);
  EXPECT_EQ(seven->name, "material_7");
  EXPECT_EQ(mlGetMaterialIndex(7), 1);
  EXPECT_EQ(mlGetDefaultMaterialId(), 7);

  // The second lookup returns the same record and sets created back to false; the flag is written
  // whether or not something was created.
  EXPECT_EQ(mlGetMaterialById(7, &created), seven);
  EXPECT_FALSE(created);
  EXPECT_EQ(mlEnsureMaterial(7, &created), 7);
  EXPECT_FALSE(created);
  EXPECT_EQ(mlGetNumMaterials(), 2);
}

TEST_F(MaterialListTest, SwapNeedsTwoDifferentValidIndicesAndKeepsTheMapRight) {
  for (int id : {5, 6, 7}) mlAddMaterial(id);
  // The pairs stand for equal indices, a negative one and one just past the end. Each must leave
  // the order as it is.
  for (auto [a, b] : {std::pair{2, 2}, {-1, 0}, {0, 3}}) {
    mlSwapMaterials(a, b);
    EXPECT_EQ(ids(), (std::vector<int>{5, 6, 7})) << a << ", " << b;
  }
  mlSwapMaterials(0, 2);
  EXPECT_EQ(ids(), (std::vector<int>{7, 6, 5}));
  // The lookup from id to index has to follow the swap, or a search for 7 would still lead to the
  // last place.
  EXPECT_EQ(mlGetMaterialIndex(7), 0);
  EXPECT_EQ(mlGetMaterialIndex(5), 2);
  std::vector<std::string> names{"first"};
  // The names are appended after what the vector already holds, and the result counts only the
  // three that were added.
  EXPECT_EQ(mlGetMaterialNames(names), 3);
  EXPECT_EQ(names, (std::vector<std::string>{"first", "material_7", "material_6", "material_5"}));
}

TEST_F(MaterialListTest, CopyingAMaterialGivesItRecordsOfItsOwn) {
  materialrec source(3, nullptr, 4);
  source.name = "clay";
  source.pattern = 2;
  source.color.alpha = 9;
  source.femwater->kxx = 7.5;
  source.wash->moistureCurve = 12;

  materialrec copy(1, nullptr, 0);
  // The target exists already with another id, so this tests assignment and not copy construction.
  // Everything is taken over, including the id.
  copy = source;
  EXPECT_EQ(copy.id, 3);
  EXPECT_EQ(copy.name, "clay");
  EXPECT_EQ(copy.pattern, 2);
  EXPECT_TRUE(sameColor(copy.color, source.color));
  EXPECT_EQ(copy.femwater->kxx, 7.5);
  EXPECT_EQ(copy.wash->moistureCurve, 12);
  // Each material owns its femwater record. With a shared one, the change to the copy below would
  // show up in the source as well.
  EXPECT_NE(copy.femwater.get(), source.femwater.get());
  copy.femwater->kxx = 1.0;
  EXPECT_EQ(source.femwater->kxx, 7.5);

  materialrec& self = copy;
  // An assignment that released the target's records before reading the source would lose the
  // values here.
  copy = self;
  EXPECT_EQ(copy.femwater->kxx, 1.0) << "copying onto itself keeps the values";
}

}  // namespace
