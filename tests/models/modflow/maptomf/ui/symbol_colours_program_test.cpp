// The MODFLOW symbols of a river and a well mapped from a coverage draw in the MODFLOW display
// options' colours, in the session that mapped them and again after the project is saved and reopened.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <set>
#include <string>

#include "MapToModflowProgramFixture.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "platform/process/FakeProgram.h"

namespace {

constexpr int kFileSaveAs = 37451;
constexpr int kRiver = 0, kSymbolColoursProgramWell = 3;

class SymbolColoursProgramTest : public MapToModflowProgramFixture {
 protected:
  // The colours drawn as solid 2 x 2 blocks, other than the background and the black of the grid
  // lines and axes, by where they lie: the framed grid fills the window, so with the map hidden the
  // river cell's symbol is the only one in the top-left corner and the well's the only one elsewhere.
  struct SymbolColours {
    std::set<QRgb> river, well;
  };
  SymbolColours symbolColours() {
    QImage picture = settledPicture();
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    const int w = picture.width(), h = picture.height();
    auto at = [&picture](int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; };
    const QRgb background = at(w - 2, 2);
    SymbolColours colours;
    for (int y = 0; y + 1 < h; ++y)
      for (int x = 0; x + 1 < w; ++x) {
        const QRgb c = at(x, y);
        if (c == background || c == 0 || at(x + 1, y) != c || at(x, y + 1) != c || at(x + 1, y + 1) != c) continue;
        (x < w * 3 / 10 && y < h * 3 / 10 ? colours.river : colours.well).insert(c);
      }
    return colours;
  }
  static QRgb rgb(const EDispAtt& att) {
    const drColor c = att.GetColor();
    return qRgb(c.red, c.green, c.blue) & 0xFFFFFF;
  }
};

TEST_F(SymbolColoursProgramTest, MappedRiverAndWellKeepTheirColoursThroughSaveAndReopen) {
  FakeProgramFolder dir;
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({10, 10, 1, 100.0, 100.0, 10.0}));
  ASSERT_TRUE(mfNewSimulation());
  coveragerec* c = mappedCoverage({"Wells", "River"});
  ECovAtts& atts = *fcGetCoverageAtts(c);
  EAttTable& points = *atts.GetTable(FK_POINT);
  fpointrec* well = nullptr;
  const Point3d at{45.0, 45.0, 5.0};
  feNewFeaturePoint(c, &well, 'p', &at);
  points.SetStringValueByName(points.FindRowById(well->info->id), "Type", "well");
  atts.SetDoubleValue(FK_POINT, well->info->id, "Flow rate", -100.0);
  farcrec* river = typedArc(c, {15.0, 90.0, 0.0}, {15.0, 100.0, 0.0}, "river");
  for (const char* value : {"Cond.", "Node1 Head-Stage", "Node2 Head-Stage"})
    atts.SetDoubleValue(FK_ARC, river->id, value, 1.0);
  ASSERT_NO_FATAL_FAILURE(mapFromTheExplorer(c));
  ASSERT_TRUE(processUntil(
      [] { return mfModelData()->GetNumBcs(kSymbolColoursProgramWell) == 1 && mfModelData()->GetNumBcs(kRiver) == 1 && commandsAccepted(); }));
  // The map's own point and arc symbols would cover the cells' symbols.
  ptSetItemCheck(ptGetMapRoot(), 0);
  EXPECT_EQ(rgb(gdModflowDisp.rivers), qRgb(0, 0, 255) & 0xFFFFFF);
  EXPECT_EQ(rgb(gdModflowDisp.wells), qRgb(255, 204, 0) & 0xFFFFFF);
  const SymbolColours expected{{rgb(gdModflowDisp.rivers)}, {rgb(gdModflowDisp.wells)}};
  const SymbolColours mapped = symbolColours();
  EXPECT_EQ(mapped.river, expected.river) << "in the session that mapped them";
  EXPECT_EQ(mapped.well, expected.well) << "in the session that mapped them";

  daSetProjectName(dir.folder(), "colours");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  triggerWhenAccepted(kFileSaveAs);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  stop();
  start({"zelt", "-f", dir.folder() + "colours.kvj"});
  ASSERT_TRUE(processUntil([] {
    return mfModelData() && mfModelData()->GetNumBcs(kSymbolColoursProgramWell) == 1 && mfModelData()->GetNumBcs(kRiver) == 1;
  }));
  const SymbolColours reopened = symbolColours();
  EXPECT_EQ(reopened.river, mapped.river) << "after the reopen";
  EXPECT_EQ(reopened.well, mapped.well) << "after the reopen";
}

}  // namespace
