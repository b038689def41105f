// Asking the modules whose objects use materials.
#include "data/materials/MaterialClients.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/drawing/DispAtt.h"

namespace {

// The registered functions hold references to local variables of a test, so the global registry
// must be emptied before another test can call them.
class MaterialClientsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    mlResetMaterialClients();
    dpSetRebuildAll(0);
  }
};

TEST_F(MaterialClientsTest, UsedAsksOneKindOrAllInTheirOrder) {
  std::vector<int> asked;
  // Makes a user that notes each question in asked and claims exactly one id.
  auto user = [&asked](int kind, int usedId) {
    return [&asked, kind, usedId](int id) {
      asked.push_back(kind);
      return id == usedId;
    };
  };
  mlRegisterMaterialUser(ML_TINS, user(ML_TINS, 1));
  // The grid is registered before the mesh but asked after it below, so the order of asking does
  // not follow the order of registration.
  mlRegisterMaterialUser(ML_GRID3D, user(ML_GRID3D, 2));
  mlRegisterMaterialUser(ML_MESH3D, user(ML_MESH3D, 3));
  mlRegisterMaterialUser(ML_COVERAGES, user(ML_COVERAGES, 4));

  EXPECT_TRUE(mlIsMaterialUsed(2, ML_GRID3D));
  EXPECT_FALSE(mlIsMaterialUsed(1, ML_GRID3D));
  EXPECT_FALSE(mlIsMaterialUsed(2, ML_SOLIDS)) << "a kind nobody registered uses nothing";

  asked.clear();
  EXPECT_TRUE(mlIsMaterialUsed(4, ML_ALL_KINDS));
  EXPECT_EQ(asked, (std::vector<int>{ML_TINS, ML_MESH3D, ML_GRID3D, ML_COVERAGES})) << "3D mesh before 3D grid";
  asked.clear();
  EXPECT_TRUE(mlIsMaterialUsed(3, ML_ALL_KINDS));
  EXPECT_EQ(asked, (std::vector<int>{ML_TINS, ML_MESH3D})) << "stops at the first user";
  EXPECT_FALSE(mlIsMaterialUsed(9, ML_ALL_KINDS));

  // An empty function withdraws the kind. It has to be skipped, since calling an empty
  // std::function throws.
  mlRegisterMaterialUser(ML_COVERAGES, {});
  EXPECT_FALSE(mlIsMaterialUsed(4, ML_ALL_KINDS));
}

TEST_F(MaterialClientsTest, MarkingDisplaysReachesEveryDisplayAndTheRebuildSwitch) {
  std::vector<bool> marks;
  mlRegisterMaterialDisplay([&marks](bool on) { marks.push_back(on); });
  // Stores the opposite value, so the expected {true, false} proves that both displays were
  // called, in the order they were registered.
  mlRegisterMaterialDisplay([&marks](bool on) { marks.push_back(!on); });
  dpSetRebuildAll(0);
  mlMarkMaterialDisplaysDirty(true);
  EXPECT_EQ(marks, (std::vector<bool>{true, false}));
  EXPECT_EQ(dpGetRebuildAll(), 1);
}

}  // namespace
