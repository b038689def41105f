#include "app/project/DeleteAllData.h"
#include "app/view/DataExtents.h"
#include "geom/tin/TinModule.h"
#include "map/attributes/TinChooser.h"
#include "TinFixture.h"

namespace {

class TinModuleTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    tnInstallTinModule();
  }
  void TearDown() override {
    tnSetTinChooser({});
    maResetDataExtents();
    TinTest::TearDown();
  }
};

TEST_F(TinModuleTest, ShownTinsCountInTheDataExtents) {
  tinrec* shown = tnNewTin(false, nullptr, "shown");
  addVertices(*shown, {{1000, 5, 1}, {2000, 6, 2}});
  tinrec* hidden = tnNewTin(false, nullptr, "hidden");
  addVertices(*hidden, {{-50, 0, 0}});
  tnSetTinVisible(hidden, false, false);

  bool empty = true;
  double minX, maxX, maxZ;
  ComputeDataExtents(&empty, 0, kExtentsAllParts);
  GetDataExtents(&minX, nullptr, nullptr, &maxX, nullptr, &maxZ);
  EXPECT_FALSE(empty);
  EXPECT_EQ(minX, 1000);
  EXPECT_EQ(maxX, 2000);
  EXPECT_EQ(maxZ, 2);

  ComputeDataExtents(&empty, kExtentsEveryObject, kExtentsAllParts);
  GetDataExtents(&minX, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(minX, -50);
}

TEST_F(TinModuleTest, TheProjectsDeletionEmptiesTheListAndTheChooserSeesIt) {
  tnNewTin(false, nullptr, "a");
  EXPECT_TRUE(tnProjectHasTins());
  daDeleteAllData(0);
  EXPECT_EQ(tnGetFirstTin(), nullptr);
  EXPECT_EQ(tnGetTinCount(), 0);
  EXPECT_FALSE(tnProjectHasTins());
}

}  // namespace
