// The material legend: what it writes where, and where it leaves the next legend.
#include "data/materials/MaterialLegend.h"

#include <gtest/gtest.h>

#include "data/materials/MaterialList.h"
#include "display/RecordingBackEnd.h"

namespace {

class MaterialLegendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mlDeleteAllMaterials();
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
  }
  void TearDown() override {
    mlDeleteAllMaterials();
    dpSetDrawingCallbacks(nullptr);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> result;
    for (const std::string& call : recordedCalls())
      if (call.rfind("text", 0) == 0) result.push_back(call);
    return result;
  }
};

TEST_F(MaterialLegendTest, NamesStandLastFirstUnderTheTitle) {
  int x = 10, y = 500;
  mlDrawMaterialLegend(x, y);
  EXPECT_TRUE(recordedCalls().empty()) << "no materials, no legend";
  EXPECT_EQ(y, 500);

  mlAddMaterial(1);
  mlAddMaterial(2);
  recordedCalls().clear();
  mlDrawMaterialLegend(x, y);
  const std::vector<std::string> shown = texts();
  ASSERT_EQ(shown.size(), 3u);
  // Names at x + 24 + 5, 15 below the top, then 20 apart; the title 20 below the last box.
  EXPECT_EQ(shown[0], "text material_2 39 485 0");
  EXPECT_EQ(shown[1], "text material_1 39 465 0");
  EXPECT_EQ(shown[2], "text Materials 10 445 0");
  EXPECT_LE(y, 445) << "the next legend starts below the title";
  EXPECT_EQ(x, 10);
}

}  // namespace
