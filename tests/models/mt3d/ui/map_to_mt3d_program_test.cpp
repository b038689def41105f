// Map -> MT3D in the running program: Feature Objects > Map -> MT3D asks "Map -> Model", gives the
// grid the coverage's constant-concentration source and draws its symbol, which was not there before;
// the coverage's "Map To" > "MT3DMS" maps it at once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>

#include "data/tree/TreeServices.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "map/conmod/ConceptModel.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/maptomf/ui/MapToModflowProgramFixture.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

namespace {

constexpr int kMapToMt3d = 37403, kMapToMt3dProgramOk = 1;

class MapToMt3dProgramTest : public MapToModflowProgramFixture {
 protected:
  // The pixels of the window in the source symbols' colour.
  // A transport simulation of one species on a 10 x 10 grid and an active coverage with a
  // constant-concentration point of it at (45, 45).
  coveragerec* sourceCoverage() {
    start({"zelt"});
    EXPECT_NO_FATAL_FAILURE(buildTestGrid({10, 10, 1, 100.0, 100.0, 10.0}));
    EXPECT_TRUE(mfNewSimulation());
    mtSpecies() = {{"tracer", 1}};
    mtNewSimulation();
    EXPECT_TRUE(mtSimulation().exists);
    gdMt3dDisp.pointSources.SetOn(1);
    // A colour nothing else on screen has.
    gdMt3dDisp.pointSources.SetColor(drColor{13, 171, 97, 255});
    coveragerec* c = mappedCoverage({"Specified Conc."});
    ECovAtts& atts = *fcGetCoverageAtts(c);
    EConModKVX& model = *atts.GetConMod();
    model.m_transport3d = 1;
    model.SetSpecies({{"tracer", 1}});
    atts.RebuildTables();
    fpointrec* source = nullptr;
    const Point3d at{45.0, 45.0, 5.0};
    feNewFeaturePoint(c, &source, 'p', &at);
    EAttTable& points = *atts.GetTable(FK_POINT);
    points.SetStringValueByName(points.FindRowById(source->info->id), "Type", "spec. conc.");
    EXPECT_TRUE(atts.SetDoubleValue(FK_POINT, source->info->id, "tracer conc.", 100.0));
    return c;
  }
  static bool mapped() {
    const auto* sources = mfModelData()->GetMt3dSources(0);
    return sources && sources->size() == 1 && commandsAccepted();
  }
  int symbolPixels() {
    const drColor c = gdMt3dDisp.pointSources.GetColor();
    const QRgb colour = qRgb(c.red, c.green, c.blue) & 0xFFFFFF;
    QImage picture = settledPicture();
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) n += (picture.pixel(x, y) & 0xFFFFFF) == colour;
    return n;
  }
  void TearDown() override {
    processUntil([] { return commandsAccepted(); });
    mtDeleteSimulation();
    mtSpecies().clear();
    gdMt3dDisp = mtgriddisprec();
    MapToModflowProgramFixture::TearDown();
  }
};

TEST_F(MapToMt3dProgramTest, FeatureObjectsMapsTheSourceAndDrawsItsSymbol) {
  ASSERT_TRUE(sourceCoverage());
  // The map's own point symbol would cover the cell's.
  ptSetItemCheck(ptGetMapRoot(), 0);
  EXPECT_EQ(symbolPixels(), 0) << "nothing mapped yet";
  QString title;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kMapToMt3dProgramOk))->click();
  });
  runInModule(MK_MAP, kMapToMt3d);
  ASSERT_TRUE(processUntil(mapped));
  EXPECT_EQ(title, "Map -> Model");
  EXPECT_EQ(mfModelData()->GetMt3dSources(0)->front().typeCode, kPointSourceSpecifiedConc);
  EXPECT_TRUE(processUntil([this] { return displayListShown("Mt3d_SourceSinks"); }));
  EXPECT_GT(symbolPixels(), 0);
}

TEST_F(MapToMt3dProgramTest, TheCoveragesMapToMenuMapsWithoutTheDialog) {
  coveragerec* c = sourceCoverage();
  const RejectingModals dialogs;
  app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(c->treeItem),
                                                      Qt::NoModifier);
  ASSERT_TRUE(processUntil([] { return commandsAccepted(); }));
  ptRunContextCommand(ptPrepareContextMenu(c->treeItem, 0, 0), kMapToMt3d);
  ASSERT_TRUE(processUntil(mapped));
  EXPECT_EQ(dialogs.count(), 0);
}

}  // namespace
