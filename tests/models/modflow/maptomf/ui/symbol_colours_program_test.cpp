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
constexpr int kRiver = 0, kWell = 3;

class SymbolColoursProgramTest : public MapToModflowProgramFixture {
 protected:
  // The colours drawn as solid 2 x 2 blocks, other than the background and the black of the grid
  // lines and axes: with the map hidden, those of the MODFLOW symbols.
  std::set<QRgb> symbolColours() {
    QImage picture = settledPicture();
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    const QRgb background = picture.pixel(picture.width() - 2, 2) & 0xFFFFFF;
    std::set<QRgb> colours;
    for (int y = 0; y + 1 < picture.height(); ++y)
      for (int x = 0; x + 1 < picture.width(); ++x) {
        const QRgb c = picture.pixel(x, y) & 0xFFFFFF;
        if (c == background || c == 0) continue;
        if ((picture.pixel(x + 1, y) & 0xFFFFFF) == c && (picture.pixel(x, y + 1) & 0xFFFFFF) == c &&
            (picture.pixel(x + 1, y + 1) & 0xFFFFFF) == c)
          colours.insert(c);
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
      [] { return mfModelData()->GetNumBcs(kWell) == 1 && mfModelData()->GetNumBcs(kRiver) == 1 && commandsAccepted(); }));
  // The map's own point and arc symbols would cover the cells' symbols.
  ptSetItemCheck(ptGetMapRoot(), 0);
  const std::set<QRgb> expected{rgb(gdModflowDisp.rivers), rgb(gdModflowDisp.wells)};
  EXPECT_EQ(expected, (std::set<QRgb>{qRgb(0, 0, 255) & 0xFFFFFF, qRgb(255, 204, 0) & 0xFFFFFF}));
  const std::set<QRgb> mapped = symbolColours();
  EXPECT_EQ(mapped, expected) << "in the session that mapped them";

  daSetProjectName(dir.folder(), "colours");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  triggerWhenAccepted(kFileSaveAs);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  stop();
  start({"zelt", "-f", dir.folder() + "colours.kvj"});
  ASSERT_TRUE(processUntil([] {
    return mfModelData() && mfModelData()->GetNumBcs(kWell) == 1 && mfModelData()->GetNumBcs(kRiver) == 1;
  }));
  EXPECT_EQ(symbolColours(), mapped) << "after the reopen";
}

}  // namespace
