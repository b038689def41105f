// The material legend: what it writes where, and where it leaves the next legend.
#include "data/materials/MaterialLegend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/settings/SettingsStore.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "display/FixedWidthFont.h"
#include "display/LegendLayout.h"
#include "display/MaterialLegendList.h"
#include "display/RecordingBackEnd.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// The materials, the drawing callbacks and the recorded calls are global. Each test starts with no
// materials and an empty record, and the callbacks are taken out again afterwards.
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
  // Keeps only the calls that begin with "text", in drawing order, so the tests need not know how
  // the colour boxes are drawn.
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
  // The legend moves y down for whatever is drawn next but leaves x alone. The empty legend above
  // left y at 500, so the positions below count from there.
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

// Alone in the model-legend column, the material legend is right-aligned on its widest name.
TEST_F(MaterialLegendTest, TheColumnLeavesRoomForTheWidestNameLeftOfTheMargins) {
  FixedWidthFont font;
  drSetGlyphRasterizer(&font);
  drDrawingRecord window;
  window.width = 800;
  window.height = 600;
  // The draw state and the rasterizer setting point to local objects, so both are reset before the
  // test returns.
  drState().current = &window;
  const std::string settings = (std::filesystem::temp_directory_path() / "material_legend_test.ini").string();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read.
  std::ofstream(settings) << "[Materials]\nDisplay Material Color Legend=1\n";
  ASSERT_TRUE(stReadSettingsFile(settings));
  mlMaterialSettings(0);
  mlAddMaterial(1);
  mlAddMaterial(2);
  mlGetMaterialByIndex(1)->name = "coarse sand and gravel";  // 22 characters, 132 pixels
  mlInstallMaterialLegendList();

  dpDisplayLegends(0);
  // This is 619. Names start 29 further right at 648, and the widest one, 132 pixels, ends at 780,
  // which is 20 short of the window's right edge.
  const int column = 800 - 24 - 5 - 20 - 132;
  const std::vector<std::string> shown = texts();
  ASSERT_EQ(shown.size(), 3u);
  // The renamed material was added last, so it stands first, 15 below the top at 600 - 15 = 585.
  // The other name follows at 565 and the title at 545.
  EXPECT_EQ(shown[0], "text coarse sand and gravel " + std::to_string(column + 29) + " 585 0");
  EXPECT_EQ(shown[2], "text Materials " + std::to_string(column) + " 545 0");

  recordedCalls().clear();
  mlMaterialSettings(2);
  dpDisplayLegends(0);
  EXPECT_TRUE(texts().empty()) << "the legend is off";

  dpResetLegendLayout();
  stClearSettings();
  std::filesystem::remove(settings);
  drResetDrawState();
  drSetGlyphRasterizer(nullptr);
}

}  // namespace
