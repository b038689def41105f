/*
 * Drives the running program and compares pictures grabbed from its graphics window, pixel by
 * pixel, to check that selection highlights and TIN markers appear where they should and vanish
 * without a trace. Each test starts through startWithTin, which waits for a steady window and
 * draws one flat TIN, then grabs a reference picture, changes the selection or the tool and grabs
 * again. Drawing done directly is checked at once, while drawing that follows a redraw request is
 * polled for with waitForPicture. The TIN is shared through the fixture and deleted before the
 * program itself is torn down.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "app/frame/RunningProgramFixture.h"
#include "app/tin/TinMarkers.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/TextExtent.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSelectVertices = 0x8100;

class TinHighlightsTest : public RunningProgramFixture {
 protected:
  CGraphicsWindow& startWithTin() {
    start({"zelt"});
    CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
    EXPECT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; }));
    // The frame lays its bars out after it shows: the pictures compared must have the final size.
    QSize size;
    // Counts polls in a row with the same size. Any change sets it back to 0, so a late layout
    // step restarts the wait for 50 steady polls.
    int unchanged = 0;
    EXPECT_TRUE(processUntil([&] {
      unchanged = graphics.size() == size ? unchanged + 1 : 0;
      size = graphics.size();
      return unchanged >= 50;
    }));
    tin = tnNewTin(true, nullptr, "tin (1)");
    // Gives 25 vertices, 25 apart, with x running fastest: (0, 0), (25, 0), (50, 0) and so on up
    // to (100, 100). The centroid is therefore (50, 50), which the marker test relies on.
    for (int j = 0; j <= 4; ++j)
      for (int i = 0; i <= 4; ++i) {
        vertexrec* v = nullptr;
        vrAddVertex(tin->vertices, v, true);
        v->x = 25.0 * i, v->y = 25.0 * j, v->z = 0.0;
      }
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    tnSetActiveTin(tin);
    graphics.redrawNow();
    return graphics;
  }
  // The selection goes first, while the vertices and TINs it may refer to still exist.
  void tearDownTins() {
    seUnselectAll();
    tnDeleteAllTins();
  }
  void TearDown() override {
    tearDownTins();
    RunningProgramFixture::TearDown();
  }
  // Waits for the picture the program draws after a redraw request.
  static bool waitForPicture(CGraphicsWindow& graphics, const std::function<bool(const QImage&)>& done) {
    // Grabs a fresh picture at each poll, and returns false if the wanted one never comes.
    return processUntil([&] { return done(graphics.grabPicture()); });
  }
  // A failed ASSERT leaves just this helper, not the test that called it.
  void chooseTool(int tool) {
    triggerWhenAccepted(tool);
    ASSERT_TRUE(processUntil([tool] { return tnGetCurrentTool() == tool; }));
  }
  QPoint centreOnScreen() const {
    double x, y;
    maWorldToScreen(tin->centroid, &x, &y);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  }
  // The colour of a pixel; exclusive-or and copy drawing leave the alpha channel as they like.
  static QRgb rgbAt(const QImage& image, QPoint p) { return image.pixel(p) & 0xFFFFFF; }
  // qRgb sets the alpha byte, so it is masked off here as in rgbAt; otherwise the two could not be
  // compared.
  static QRgb rgbOf(const drColor& c) { return qRgb(c.red, c.green, c.blue) & 0xFFFFFF; }
  // The pixels of the picture that differ from the other one, as a bounding box.
  static QRect differingPixels(const QImage& a, const QImage& b) {
    // Stays empty when the pictures agree. Differences at (3, 4) and (7, 5) give a box from x 3 to
    // 7 and y 4 to 5. The loop runs over the first picture's size, so both must be equally large.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
  }

  tinrec* tin = nullptr;
};

TEST_F(TinHighlightsTest, SelectingAndUnselectingAVertexOrTogglingTwiceLeavesThePictureAsItWas) {
  CGraphicsWindow& graphics = startWithTin();
  const QImage scene = graphics.grabPicture();
  vertexrec* vertex = tin->vertices.head->next->next;  // (50, 0)

  graphics.runCurrent([&] { seInsertVertexIntoSelectedVertices(vertex, true); });
  const QImage highlighted = graphics.grabPicture();
  const QRect highlight = differingPixels(scene, highlighted);
  ASSERT_FALSE(highlight.isEmpty()) << "the highlight is drawn at once";
  double x, y;
  maWorldToScreen({vertex->x, vertex->y, vertex->z}, &x, &y);
  // One pixel of slack on each side allows for the rounding of the vertex's screen position.
  EXPECT_TRUE(highlight.adjusted(-1, -1, 1, 1).contains(QPoint(std::lround(x), std::lround(y))));

  graphics.runCurrent([] { dpToggleSelectionHighlight(); });
  EXPECT_EQ(graphics.grabPicture(), scene) << "the toggle takes the highlight off";
  graphics.runCurrent([] { dpToggleSelectionHighlight(); });
  EXPECT_EQ(graphics.grabPicture(), highlighted) << "and puts it back";

  // The same call on a vertex that is already selected takes it out of the selection.
  graphics.runCurrent([&] { seInsertVertexIntoSelectedVertices(vertex, true); });
  EXPECT_EQ(graphics.grabPicture(), scene) << "unselecting restores every pixel";
}

TEST_F(TinHighlightsTest, WithoutLogicOperationsTheHighlightGoesByRedrawingTheCachedScene) {
  CGraphicsWindow& graphics = startWithTin();
  graphics.record().flags |= kRecordNoLogicOps;
  // Redrawn after the flag is set, so that the reference picture is itself made under it.
  graphics.redrawNow();
  const QImage scene = graphics.grabPicture();
  vertexrec* vertex = tin->vertices.head;

  graphics.runCurrent([&] { seInsertVertexIntoSelectedVertices(vertex, true); });
  const QImage highlighted = graphics.grabPicture();
  // If nothing were highlighted, the comparisons with the scene below would hold without proving
  // anything.
  ASSERT_NE(highlighted, scene);
  graphics.runCurrent([] { dpToggleSelectionHighlight(); });
  EXPECT_EQ(graphics.grabPicture(), scene);
  graphics.runCurrent([] { dpToggleSelectionHighlight(); });
  EXPECT_EQ(graphics.grabPicture(), highlighted);
  graphics.runCurrent([&] { seInsertVertexIntoSelectedVertices(vertex, true); });
  EXPECT_EQ(graphics.grabPicture(), scene);
  graphics.record().flags &= ~kRecordNoLogicOps;
}

TEST_F(TinHighlightsTest, SelectTinsShowsTheMarkerAndAnotherToolRestoresThePictureExactly) {
  CGraphicsWindow& graphics = startWithTin();
  chooseTool(kSelectVertices);
  seClearSelectedTins(true);  // a selected TIN's marker has the selected look
  graphics.redrawNow();
  const QImage scene = graphics.grabPicture();

  chooseTool(kToolSelectTinsId);
  ASSERT_TRUE(waitForPicture(graphics, [&](const QImage& p) { return p != scene; })) << "the markers appear";
  const QImage marked = graphics.grabPicture();
  const QPoint centre = centreOnScreen();
  EXPECT_NEAR(tin->centroid.x, 50.0, 1e-9);
  EXPECT_NEAR(tin->centroid.y, 50.0, 1e-9);

  // Everything drawn lies around the centroid: the triangle above, the name's box 19 pixels below.
  const QRect drawn = differingPixels(scene, marked);
  // Screen y grows downwards, so the allowed area reaches 20 pixels above the centroid and 35
  // below it.
  EXPECT_TRUE(QRect(centre - QPoint(60, 20), centre + QPoint(60, 35)).contains(drawn)) << drawn.x() << "," << drawn.y();
  const drColor color = mlGetMaterialById(tin->materialId)->color;
  EXPECT_EQ(rgbAt(marked, centre + QPoint(0, 8)), rgbOf(color))
      << "the triangle's base, in the material's colour";
  int width = 0, height = 0, depth = 0;
  drGetTextSize("tin (1)", 2, &width, &height, &depth);
  // A point one pixel left of the text, so no letter covers it, and 4 pixels above the text's
  // lower edge. With a text 40 wide and 12 high it lies 21 left of the centre and 21 below it.
  const QPoint boxMargin(centre.x() - width / 2 - 1, centre.y() + 19 + height / 2 - 4);
  drColor background;
  graphics.runCurrent([&] { drGetBackgroundColor(&background); });
  EXPECT_EQ(rgbAt(marked, boxMargin), rgbOf(background))
      << "the name stands on a box of the background colour";

  // The active TIN carries "A" inside its triangle, only while it has its explorer node.
  ETreeItem* node = tin->treeItem;
  tin->treeItem = nullptr;
  drRequestRedraw(0);
  // The result is kept and asserted after the node is back in place, so that a failure here cannot
  // leave the TIN without its node during teardown.
  const bool letterGone = waitForPicture(graphics, [&](const QImage& p) { return p != marked; });
  const QImage withoutLetter = graphics.grabPicture();
  tin->treeItem = node;
  ASSERT_TRUE(letterGone);
  const QRect letter = differingPixels(marked, withoutLetter);
  EXPECT_TRUE(QRect(centre - QPoint(8, 12), centre + QPoint(8, 8)).contains(letter))
      << letter.x() << "," << letter.y() << " " << letter.width() << "x" << letter.height();

  // The reference scene was taken with no TIN selected, so the same state is needed before the
  // pictures can match.
  seClearSelectedTins(true);
  tnSetCurrentTool(kSelectVertices);  // what the tool's command runs
  EXPECT_TRUE(waitForPicture(graphics, [&](const QImage& p) { return p == scene; }))
      << "no triangle and no name are left behind";
  // Measured again so that a failure tells where the leftover pixels are.
  const QRect left = differingPixels(scene, graphics.grabPicture());
  EXPECT_TRUE(left.isEmpty()) << left.x() << "," << left.y() << " " << left.width() << "x" << left.height();
}

}  // namespace
