// The TIN editing commands in the running program.
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/view/ViewTransform.h"
#include "wingui/redraw/RedrawRequests.h"
#include "core/view/ViewNavigate.h"
#include "core/drawing/DispAtt.h"
#include "display/contour/ContourOptionSlots.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinTriangleRedraw.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Primitives2D.h"

namespace {

// Runs TIN commands and drawing calls inside the started program and judges them by the TIN's
// records and by pictures grabbed from the graphics window. The fixtures write a TIN file, start
// the program on it and wait until its TINs are read. A test then sets the selection or display
// options, triggers a command by its id and processes events until the effect shows. Picture tests
// grab a settled baseline before they act and compare pixels afterwards. Selections and display
// options are reached through global functions, not through the fixture, so tests clear or restore
// them.
constexpr int kTriangulate = 37940;
constexpr int kSubdivide = 37939;
constexpr int kAddBreaklines = 37943;
constexpr int kIntersectTins = 37945;

// Uses the view as it stands at the call, so a point must be projected under the same view as the
// picture it is looked up in. Rounding picks the nearest pixel, where a plain cast would cut
// towards zero.
QPoint onScreen(const Point3d& p) {
  double x = 0, y = 0;
  maWorldToScreen(p, &x, &y);
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// The bounding box of the pixels whose colours differ.
QRect differingPixels(const QImage& a, const QImage& b) {
  // Starts as a null rectangle, which a union ignores, so equal pictures give an empty box. The
  // mask drops alpha, leaving colour alone to count. Both pictures must have the same size, as the
  // loops run over the first one's.
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
  return box;
}

class TinEditCommandsTest : public RunningProgramFixture {
 protected:
  // The file holds vertices without a TRI card, so tests that need triangles call
  // triangulatedPlane() first.
  void SetUp() override {
    RunningProgramFixture::SetUp();
    // z = x over 0..100 on an 11 x 11 lattice.
    std::ofstream out(file);
    // The count 121 must match the 11 x 11 lines the loops below write.
    out << "TIN\nBEGT\nTNAM \"plane\"\nMAT 1\nVERT 121\n";
    for (int j = 0; j <= 10; ++j)
      for (int i = 0; i <= 10; ++i) out << 10 * i << ' ' << 10 * j << ' ' << 10 * i << " 0\n";
    out << "ENDT\n";
    // Closing flushes the text to disk before the program reads it.
    out.close();
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 1; }));
  }
  void TearDown() override {
    // The selection may hold vertex pointers of this TIN, so it is emptied before the base class
    // tears the program down.
    seUnselectAll();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  // Uses EXPECT because ASSERT cannot return from a function with a result; after a timeout the
  // TIN still comes back, without triangles.
  tinrec* triangulatedPlane() {
    tinrec* tin = tnGetActiveTin();
    triggerWhenAccepted(kTriangulate);
    EXPECT_TRUE(processUntil([tin] { return tin->triangles.count > 0; }));
    return tin;
  }
  CGraphicsWindow& graphics() { return app->frame()->graphicsWindow()->graphics(); }
  // Exact comparison works for lattice points, whose coordinates are whole multiples of 10. Gives
  // null when no vertex stands there.
  static vertexrec* vertexAt(tinrec* tin, double x, double y) {
    for (vertexrec* v = tin->vertices.head; v; v = v->next)
      if (v->x == x && v->y == y) return v;
    return nullptr;
  }

  // The process id keeps test processes that run at the same time off each other's file.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-plane-" + std::to_string(QCoreApplication::applicationPid()) + ".tin");
};

TEST_F(TinEditCommandsTest, SubdivideWithFactorFourMakesSixteenTimesTheTrianglesAndKeepsOneDataset) {
  tinrec* tin = triangulatedPlane();
  const int before = tin->triangles.count;

  // Set up before the command is triggered, because the handler has to work the dialog while it is
  // open.
  whenModal([](QWidget* dialog) {
    dialog->findChild<QSlider*>()->setValue(4);
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "OK") button->click();
  });
  ASSERT_TRUE(command(kSubdivide)->isEnabled());
  triggerWhenAccepted(kSubdivide);
  // Factor 4 cuts each triangle edge into 4 parts, giving 4 x 4 = 16 triangles for one. A fully
  // triangulated lattice has 10 x 10 x 2 = 200, which become 3200.
  EXPECT_TRUE(processUntil([tin, before] { return tin->triangles.count == 16 * before; }))
      << tin->triangles.count << " triangles";
  EXPECT_EQ(tin->vertices.scalars.count(), 1);
  EXPECT_EQ(tin->rebuildFlags, static_cast<unsigned>(TIN_REBUILD_ALL)) << "every list is drawn again";
}

TEST_F(TinEditCommandsTest, AddBreaklinesChainsTheSelectedStringThroughTheTinWithEdges) {
  tinrec* tin = triangulatedPlane();
  vertexrec* a = vertexAt(tin, 0, 0);
  // The segment from (0, 0) to (20, 10) meets no lattice point between its ends: at x = 10 it
  // passes y = 5, halfway up a lattice edge. The command therefore has to add vertices.
  vertexrec* b = vertexAt(tin, 20, 10);
  ASSERT_TRUE(a && b);
  ASSERT_FALSE(vrVerticesConnected(a, b));
  EXPECT_FALSE(command(kAddBreaklines)->isEnabled()) << "no vertex string selected";
  seAddSelectedVertexString({a, b});
  // The string was selected in code, so the enabled state is brought up to date by hand before it
  // is checked.
  app->frame()->actions().updateCommands();
  ASSERT_TRUE(command(kAddBreaklines)->isEnabled());
  const int verticesBefore = tin->vertices.count;

  triggerWhenAccepted(kAddBreaklines);
  ASSERT_TRUE(processUntil([tin, verticesBefore] { return tin->vertices.count > verticesBefore; }));
  // Every vertex on the segment, ordered along it, is joined to the next by an edge.
  std::vector<vertexrec*> onSegment;
  // The tolerance allows for computed positions: a crossing with the diagonal x + y = 10 lies at x
  // = 20/3, which has no exact double.
  for (vertexrec* v = tin->vertices.head; v; v = v->next)
    if (std::fabs(v->y - v->x / 2) < 1e-9 && v->x >= 0 && v->x <= 20) onSegment.push_back(v);
  std::sort(onSegment.begin(), onSegment.end(), [](const vertexrec* p, const vertexrec* q) { return p->x < q->x; });
  // Both ends plus at least one added vertex; the exact number depends on which way the squares'
  // diagonals run.
  ASSERT_GE(onSegment.size(), 3u);
  EXPECT_EQ(onSegment.front(), a);
  EXPECT_EQ(onSegment.back(), b);
  for (size_t i = 0; i + 1 < onSegment.size(); ++i) EXPECT_TRUE(vrVerticesConnected(onSegment[i], onSegment[i + 1])) << i;
  EXPECT_EQ(tin->vertices.scalars.count(), 1) << "a new elevation dataset";
  EXPECT_TRUE(seSelectedVertexStrings().empty());
}

TEST_F(TinEditCommandsTest, UnderColorFillErasingATrianglePaintsItsAreaInTheBackgroundColor) {
  tinrec* tin = triangulatedPlane();
  tnGetDisplayOptions().contours.SetOn(1);
  cnGetContourOptions(0).method = kContourColorFill;
  tin->rebuildFlags = TIN_REBUILD_ALL;
  graphics().redrawNow();
  const QImage filled = settledPicture();
  // Any triangle serves; its centroid lies strictly inside, away from pixels shared with
  // neighbours at the edges.
  const tintrianglerec* t = tin->triangles.head;
  Point3d centre;
  trTriangleCentroid(centre, *t);
  const QPoint inside = onScreen(centre);
  drColor background{};
  graphics().runCurrent([&] { drGetBackgroundColor(&background); });
  const QRgb backgroundRgb = qRgb(background.red, background.green, background.blue) & 0xFFFFFF;
  ASSERT_NE(filled.pixel(inside) & 0xFFFFFF, backgroundRgb) << "the fill covers the triangle";

  graphics().runCurrent([&] {
    dpEraseTinTriangles(*tin, {t});
    drFlush();
  });
  const QImage erased = graphics().grabPicture();
  EXPECT_EQ(erased.pixel(inside) & 0xFFFFFF, backgroundRgb);
  const QRect changed = differingPixels(filled, erased);
  const QPoint corners[3] = {onScreen({t->corner[0]->x, t->corner[0]->y, t->corner[0]->z}),
                             onScreen({t->corner[1]->x, t->corner[1]->y, t->corner[1]->z}),
                             onScreen({t->corner[2]->x, t->corner[2]->y, t->corner[2]->z})};
  QRect triangleBox;
  // A one-pixel rectangle per corner makes the union include the corner pixels themselves.
  for (const QPoint& c : corners) triangleBox |= QRect(c, QSize(1, 1));
  // The margin of 3 pixels leaves room for rounding of the corners and for pixels along the edges.
  EXPECT_TRUE(triangleBox.adjusted(-3, -3, 3, 3).contains(changed)) << "nothing beyond the triangle";
}

// Contour lines erased under the feedback of an edit are traced again in one erasing colour,
// whatever colours the contour options give the lines: where the erase of one-colour lines paints,
// the erase of lines coloured by a ramp or by the user's colour of each value paints the same.
TEST_F(TinEditCommandsTest, ErasedContourLinesTakeTheErasingColourWhateverTheLineColours) {
  struct Case {
    const char* name;
    int lineColorMethod;
    bool specifyColors;
  };
  const Case cases[] = {
      {"one colour", kContourLineSpecifiedColor, false},
      {"colour ramp", kContourLineColorRamp, false},
      {"the user's colour of each value", kContourLineColorRamp, true},
  };
  tinrec* tin = triangulatedPlane();
  // A reference, as is the contour slot below, so the settings are changed in place; the copies
  // beside them are what the end of the test puts back.
  tinDisplayOptions& display = tnGetDisplayOptions();
  const tinDisplayOptions savedDisplay = display;
  EContourOptions& slot = cnGetContourOptions(0);
  const EContourOptions savedSlot = slot;
  // With triangles, boundary and vertices off, the contours are what this TIN shows, so the pixel
  // comparison is about their lines.
  display.triangles.SetOn(0);
  display.boundary.SetOn(0);
  display.vertices.SetOn(0);
  display.contours.SetOn(1);
  // Every triangle between x = 10 and x = 20, which the contour x = 15 runs through.
  tintrianglelist crossed;
  for (const tintrianglerec* t = tin->triangles.head; t; t = t->next) {
    // The start values lie far outside the lattice's 0 to 100, so the first corner replaces both.
    double lo = 1e9, hi = -1e9;
    for (const vertexrec* v : t->corner) lo = std::min(lo, v->x), hi = std::max(hi, v->x);
    if (lo == 10 && hi == 20) crossed.push_back(t);
  }
  ASSERT_FALSE(crossed.empty());

  QImage reference, referenceDrawn;
  for (const Case& c : cases) {
    slot.method = kContourLinear;
    slot.intervalOption = kContourBySpecified;
    // As z = x, the value 15 runs along x = 15 through the chosen triangles, while 35, 55 and 75
    // lie outside them and stay drawn. Each value has its own entry in the colours below.
    slot.specifiedValues = {15.0, 35.0, 55.0, 75.0};
    slot.specifyColors = c.specifyColors;
    slot.specifiedColors = {0x0000FFu, 0x00FF00u, 0xFF0000u, 0x00FFFFu};
    slot.SetLineColorMethod(c.lineColorMethod);
    // This is a copy, so the changed colour takes effect only once it is set back on the slot.
    EDispAttLine lines = slot.GetLineAttributes();
    lines.SetColor(drColor{200, 0, 200, 0});
    slot.SetLineAttributes(lines);
    // Forces the lists to be built anew; otherwise the lines could keep the previous case's
    // colours.
    tin->rebuildFlags = TIN_REBUILD_ALL;
    graphics().redrawNow();
    const QImage drawn = settledPicture();
    graphics().runCurrent([&] {
      dpEraseTinTriangles(*tin, crossed);
      drFlush();
    });
    const QImage erased = graphics().grabPicture();
    // The first case becomes the reference. Its erase must change some pixels, or the later
    // comparisons would have nothing to compare.
    if (reference.isNull()) {
      reference = erased;
      referenceDrawn = drawn;
      ASSERT_FALSE(differingPixels(drawn, erased).isEmpty()) << "the erase paints over the lines";
      continue;
    }
    // Counts only pixels the reference erase changed. Elsewhere the cases differ rightly, since
    // the lines at 35, 55 and 75 keep their own colours.
    int differing = 0;
    for (int y = 0; y < erased.height(); ++y)
      for (int x = 0; x < erased.width(); ++x)
        if ((reference.pixel(x, y) & 0xFFFFFF) != (referenceDrawn.pixel(x, y) & 0xFFFFFF) &&
            (erased.pixel(x, y) & 0xFFFFFF) != (reference.pixel(x, y) & 0xFFFFFF))
          ++differing;
    EXPECT_EQ(differing, 0) << c.name;
  }
  slot = savedSlot;
  display = savedDisplay;
}

// A plane and a tilted TIN read from one file.
class TinIntersectCommandTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-crossing-" + std::to_string(QCoreApplication::applicationPid()) + ".tin");
};

TEST_F(TinIntersectCommandTest, TheCrossingLineIsDrawnAtOnceAndTheNextRedrawRemovesIt) {
  // z = x and z = 100 - x over the same square cross along x = 50.
  std::ofstream(file) << "TIN\nBEGT\nTNAM \"plane\"\nMAT 1\nVERT 4\n0 0 0 0\n100 0 100 0\n100 100 100 0\n0 100 0 0\n"
                      << "TRI 2\n1 2 3\n1 3 4\nENDT\nBEGT\nTNAM \"tilted\"\nMAT 1\nVERT 4\n0 0 100 0\n100 0 0 0\n"
                      << "100 100 0 0\n0 100 100 0\nTRI 2\n1 2 3\n1 3 4\nENDT\n";
  start({"zelt", "-f", file.string()});
  ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 2; }));
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  for (tinrec* tin : tnGetTins()) seInsertTinIntoSelectedTins(tin, false, false);
  app->frame()->actions().updateCommands();
  ASSERT_TRUE(command(kIntersectTins)->isEnabled());
  graphics.redrawNow();
  // The scene is settled once two grabs in a row agree.
  QImage scene = graphics.grabPicture();
  // Each pass stores the newest grab, so the scene ends as the baseline the line is compared with.
  ASSERT_TRUE(processUntil([&] {
    const QImage next = graphics.grabPicture();
    const bool settled = next == scene;
    scene = next;
    return settled;
  }));

  triggerWhenAccepted(kIntersectTins);
  // Grabbed before any redraw is asked for, because a redraw takes the line away.
  const QImage withLine = graphics.grabPicture();
  EXPECT_TRUE(seSelectedTins().empty());
  const QRect line = differingPixels(scene, withLine);
  ASSERT_FALSE(line.isEmpty()) << "the line is drawn at once";
  EXPECT_TRUE(line.adjusted(-3, -3, 3, 3).contains(onScreen({50, 0, 50})));
  EXPECT_TRUE(line.adjusted(-3, -3, 3, 3).contains(onScreen({50, 100, 50})));

  graphics.redrawNow();
  EXPECT_TRUE(processUntil([&] { return !differingPixels(graphics.grabPicture(), withLine).isEmpty(); }))
      << "the next redraw removes it";
}

// A pan replays the drawn lists under the new view without building them again: the vertex numbers
// move with it, as the vertices would.
TEST_F(TinEditCommandsTest, VertexNumbersMoveWithAPan) {
  tinDisplayOptions& options = tnGetDisplayOptions();
  const tinDisplayOptions saved = options;
  options.vertices.SetOn(0);
  options.vertexNumbers.SetOn(1);
  // Waits for an OpenGL window of real width, so both pictures come from the same drawing surface.
  ASSERT_TRUE(processUntil([this] { return graphics().record().isOpenGL() && graphics().record().width > 100; }));
  // The top half of the picture: the axis triad in its corner stays where it is.
  const auto inkBox = [](const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height() / 2; ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) != (image.pixel(0, 0) & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
  };
  // Rebuilds the lists with the numbers switched on; the redraw after the pan leaves this call
  // out, so it replays them.
  dpSetRebuildAll(1);
  drRequestRedraw(0);
  const QRect before = inkBox(settledPicture());
  maPan(20, 0, 1);
  drRequestRedraw(0);
  const QRect after = inkBox(settledPicture());
  // Restored before the checks, so a failing ASSERT cannot leave the options changed.
  options = saved;
  ASSERT_FALSE(before.isEmpty());
  // The absolute value accepts either direction; the equal width below shows that the numbers
  // moved without being stretched or cut off.
  EXPECT_NEAR(std::abs(after.left() - before.left()), 20, 2) << "the numbers moved with the view";
  EXPECT_NEAR(after.width(), before.width(), 2);
}

}  // namespace
