// Legends and plot axes in the running program's main window: the colour legend of a TIN's filled
// contours in the left-hand column, the material legend in the right-hand one, and the plot axes
// boxing the TIN.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/settings/SettingsStore.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewTransform.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "display/ColorRampSettings.h"
#include "display/DrawScene.h"
#include "display/PlotAxes.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/VertexList.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/TextExtent.h"

namespace {

class LegendsAndAxesTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    paGetColorRampSettings().displayLegend = false;
    dpGetPlotAxes().SetOn(0);
    stClearSettings();
    RunningProgramFixture::TearDown();
  }
  // A plane z = x over 0..100 on an 11 x 11 lattice, triangulated, its scalars its elevations;
  // active, with colour-filled contours.
  static void contouredTin() {
    tinrec* tin = tnNewTin(false, nullptr, "tin (1)");
    for (int j = 0; j <= 10; ++j)
      for (int i = 0; i <= 10; ++i) {
        vertexrec* v = nullptr;
        vrAddVertex(tin->vertices, v, true);
        v->x = 10.0 * i, v->y = 10.0 * j, v->z = 10.0 * i;
        v->scalarValue = static_cast<float>(v->z);
      }
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    ASSERT_EQ(tin->triangles.count, 200);
    tnSetActiveTin(tin);
    tnGetDisplayOptions().contours.SetOn(1);
    cnGetContourOptions(0).method = kContourColorFill;
    FrameAllData(0, 0);
  }
  static void materialLegendOn() {
    const std::string path = (std::filesystem::temp_directory_path() / "zelt-legend-settings.ini").string();
    std::ofstream(path) << "[Materials]\nDisplay Material Color Legend=1\n";
    ASSERT_TRUE(stReadSettingsFile(path));
    mlMaterialSettings(0);
    std::filesystem::remove(path);
  }
  static QColor qcolor(const drColor& c) { return QColor(c.red, c.green, c.blue); }
  static QColor background() {
    drColor grey;
    drGetStandardColor(18, &grey);
    return qcolor(grey);
  }
};

TEST_F(LegendsAndAxesTest, TheContourLegendStandsLeftAndTheMaterialLegendRight) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  contouredTin();
  const materialrec* material = mlFindMaterialById(mlGetDefaultMaterialId());
  ASSERT_NE(material, nullptr);
  paGetColorRampSettings().displayLegend = true;
  materialLegendOn();
  graphics.redrawNow();

  const int width = graphics.record().width, height = graphics.record().height;
  // The colour bar: 15 pixels wide from x = 10, its middle well below the title.
  const QPoint bar(17, 15 + 100);
  // The material's box: 24 pixels wide at the column's left edge, its top 4 pixels above the
  // name's baseline 15 pixels above the bottom.
  const int column =
      width - 24 - 5 - 20 - std::max(drGetTextWidth(material->name, 2), drGetTextWidth("Materials", 2) - 29);
  const QPoint box(column + 12, height - 15 + 4 - 10);
  ASSERT_LT(bar.x(), width / 2);
  ASSERT_GT(box.x(), width / 2);
  EXPECT_TRUE(processUntil([&] {
    const QImage picture = graphics.grabPicture();
    return picture.pixelColor(bar) != background() && picture.pixelColor(box) == qcolor(material->color);
  })) << "bar "
      << graphics.grabPicture().pixelColor(bar).name().toStdString() << ", box "
      << graphics.grabPicture().pixelColor(box).name().toStdString();

  paGetColorRampSettings().displayLegend = false;
  graphics.redrawNow();
  EXPECT_TRUE(processUntil([&] { return graphics.grabPicture().pixelColor(bar) == background(); }))
      << "the colour options' legend switch takes the contour legend away";
}

TEST_F(LegendsAndAxesTest, PlotAxesBoxTheTinWithTickNumbers) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  contouredTin();
  plotaxesrec& axes = dpGetPlotAxes();
  axes.SetOn(1);
  axes.SetDirty(1);
  graphics.redrawNow();

  const drDisplayList* list = graphics.record().lists.find("PlotAxis");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->shown);
  Point3d low, high;
  ASSERT_TRUE(axes.GetExtents(low, high));
  EXPECT_LE(low.x, 0.0);
  EXPECT_GE(high.x, 100.0);
  EXPECT_LE(low.y, 0.0);
  EXPECT_GE(high.y, 100.0);
  EXPECT_NE(axes.axes[0].numberLists, nullptr) << "the x axis carries tick numbers";

  // The x axis runs along the box's lower y edge: its line colour shows there in plan view (the grab may
  // carry any alpha, so colours compare without it).
  double x = 0.0, y = 0.0;
  maWorldToScreen({50.0, axes.axes[0].start.y, axes.axes[0].start.z}, &x, &y);
  const QColor line = qcolor(axes.axes[0].line.GetColor());
  EXPECT_TRUE(processUntil([&] {
    const QImage picture = graphics.grabPicture();
    for (int dy = -1; dy <= 1; ++dy)
      if (picture.pixelColor(static_cast<int>(x), static_cast<int>(y) + dy).rgb() == line.rgb()) return true;
    return false;
  }));

  axes.SetOn(0);
  axes.SetDirty(1);
  graphics.redrawNow();
  EXPECT_FALSE(graphics.record().lists.find("PlotAxis")->shown);
}

}  // namespace
