// The drawing objects as the running program draws them: a text's fill box hides what lies behind
// it, in the window's background colour or in the text's own fill colour, and a text without fill
// lets it show; a rectangle is filled in its fill pattern, an oval only when the pattern is solid;
// each kind shows only while its switch is on.
#include "edit/drawing/DrawingCreation.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/selection/MouseGestures.h"
#include "edit/tools/ui/ToolGestureFixture.h"
#include "support/LitColours.h"
#include "wingui/draw/Attributes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The two colours lie far apart in red and blue, so a sampled pixel tells which of the two objects
// was painted last there.
constexpr drColor kRectangleRed{220, 30, 30, 0}, kFillBlue{30, 30, 220, 0};

// Drawing objects live in lists outside the fixture, so each test places its own and the teardown
// empties the lists; otherwise the next test's picture would still hold them.
class DrawingPaintersProgramTest : public ToolGestureFixture {
 protected:
  void TearDown() override {
    ToolGestureFixture::TearDown();
    mwFreeAllDrawingObjects();
  }
  // Converts a window pixel to a world point through the current view and drops the depth. The
  // view has to be settled first: a point taken earlier would land on another pixel once the view
  // changes.
  static Point3d drawingPoint(int x, int y) {
    Point3d at;
    double depth = 0;
    mwScreenToDrawingPoint(x, y, at, depth);
    return at;
  }
};

TEST_F(DrawingPaintersProgramTest, ATextsFillBoxCoversWhatLiesBehindIt) {
  start({"zelt"});
  // The rectangle reaches x = 250, so the window must be wider than that before pixels beside the
  // text boxes can be read.
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 260; }));
  settle();
  DrawingObject& rectangle = mwAddDrawingObject(kDrawingRectangle);
  const QPoint corners[4] = {{20, 30}, {250, 30}, {250, 200}, {20, 200}};
  for (int k = 0; k < 4; ++k) rectangle.corners[k] = drawingPoint(corners[k].x(), corners[k].y());
  // Pattern 0 is the solid fill, so a pixel inside the rectangle that is not red has been covered
  // by something else.
  rectangle.fillPattern = 0;
  rectangle.fillColor = kRectangleRed;

  // Baselines 50 pixels apart keep the three boxes from overlapping, and all of them lie within
  // the rectangle's rows 30 to 200. The order of the rows must match that of the expected colours
  // below.
  const struct {
    int fillStyle;
    int baseline;
    const char* what;
  } cases[] = {
      {0, 170, "no fill: the rectangle shows"},  // first added, drawn last: after the filled ones
      {2, 120, "the window's background"},
      {3, 70, "the text's fill colour"},
  };
  // The lists hold pointers to their objects, so these addresses stay valid while further texts
  // are added.
  const DrawingObject* texts[3];
  for (int k = 0; k < 3; ++k) {
    const auto& c = cases[k];
    DrawingObject& text = mwAddDrawingObject(kDrawingText);
    texts[k] = &text;
    text.text = "SITE A";
    text.fillStyle = c.fillStyle;
    text.textFillColor = kFillBlue;
    text.anchor = drawingPoint(60, c.baseline);
  }
  // The objects were changed directly through their fields, so the redraw has to be requested;
  // settling then lets it finish before the picture is taken.
  drRequestRedraw(0);
  settle();
  const QImage picture = surface().grabPicture();
  drColor background;
  drGetBackgroundColor(&background);
  // Indexed like the cases: without a fill the rectangle's red comes through, style 2 gives
  // whatever background the program is using, and style 3 gives the text's own blue.
  const drColor expected[3] = {kRectangleRed, background, kFillBlue};
  for (int k = 0; k < 3; ++k) {
    const ScreenRect box = mwTextBox(*texts[k], 5);
    const QRgb margin = picture.pixel(box.left + 2, box.top + 2);  // in the box, clear of the letters
    EXPECT_TRUE(showsLitColour(margin, expected[k])) << cases[k].what << std::hex << ": pixel " << margin;
    // Ten pixels right of the box the red must be back. This shows that the fill ends with the box
    // and that the rectangle really was drawn behind the text.
    EXPECT_TRUE(showsLitColour(picture.pixel(box.right + 10, box.top + 2), kRectangleRed)) << cases[k].what << ", beside";
  }
}

TEST_F(DrawingPaintersProgramTest, RectanglesFillInTheirPatternAndOvalsOnlyWhenSolid) {
  start({"zelt"});
  // Five shapes stand 80 pixels apart from x = 10, so the last runs from 330 to 400 and the window
  // must be wider than that.
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 400; }));
  settle();
  const struct {
    int kind;
    int pattern;
    // Solid and empty fills have equal bounds, so a single wrong pixel fails them. The line
    // pattern should give about 0.25, and the range around it leaves room for how the lines fall
    // on the block.
    double least, most;  // share of the inner block in the fill colour
    const char* what;
  } cases[] = {
      {kDrawingRectangle, 0, 1.0, 1.0, "a solid rectangle"},
      {kDrawingRectangle, 2, 0.15, 0.35, "a rectangle in vertical lines, one column in four"},
      {kDrawingRectangle, kNoFillPattern, 0.0, 0.0, "a rectangle without fill"},
      {kDrawingOval, 0, 1.0, 1.0, "a solid oval"},
      {kDrawingOval, 5, 0.0, 0.0, "an oval with a pattern"},
  };
  QRect blocks[std::size(cases)];
  for (size_t k = 0; k < std::size(cases); ++k) {
    const int left = 10 + 80 * static_cast<int>(k);
    DrawingObject& shape = mwAddDrawingObject(cases[k].kind);
    const QPoint corners[4] = {{left, 30}, {left + 70, 30}, {left + 70, 100}, {left, 100}};
    for (int c = 0; c < 4; ++c) shape.corners[c] = drawingPoint(corners[c].x(), corners[c].y());
    shape.fillPattern = cases[k].pattern;
    shape.fillColor = kFillBlue;
    // The shape is 70 pixels wide and high with its centre at (left + 35, 65). The block reaches
    // at most 16 pixels from the centre each way, so its corners are about 23 pixels out, well
    // within the oval's radius of 35.
    blocks[k] = QRect(left + 19, 49, 32, 32);  // inside the oval as well, clear of the outline
  }
  drRequestRedraw(0);
  settle();
  const QImage picture = surface().grabPicture();
  for (size_t k = 0; k < std::size(cases); ++k) {
    int filled = 0;
    // QRect's right and bottom are the last pixels inside it, so the inclusive comparisons visit
    // 32 by 32 = 1024 pixels. Each match adds one to the count.
    for (int y = blocks[k].top(); y <= blocks[k].bottom(); ++y)
      for (int x = blocks[k].left(); x <= blocks[k].right(); ++x) filled += showsLitColour(picture.pixel(x, y), kFillBlue);
    const double share = filled / double(blocks[k].width() * blocks[k].height());
    EXPECT_GE(share, cases[k].least) << cases[k].what;
    EXPECT_LE(share, cases[k].most) << cases[k].what;
  }
}

TEST_F(DrawingPaintersProgramTest, EachKindShowsOnlyWhileItsSwitchIsOn) {
  start({"zelt"});
  // The text starts at x = 220, right of the rectangle and the line, and its box must still fall
  // inside the window.
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 300; }));
  settle();
  DrawingObject& rectangle = mwAddDrawingObject(kDrawingRectangle);
  const QPoint corners[4] = {{20, 30}, {90, 30}, {90, 100}, {20, 100}};
  for (int k = 0; k < 4; ++k) rectangle.corners[k] = drawingPoint(corners[k].x(), corners[k].y());
  rectangle.fillPattern = 0;
  rectangle.fillColor = kFillBlue;
  DrawingObject& line = mwAddDrawingObject(kDrawingLine);
  line.vertices.clear();
  for (const QPoint& at : {QPoint(120, 65), QPoint(200, 65)}) line.vertices.push_back({drawingPoint(at.x(), at.y())});
  line.line.SetColor(kRectangleRed);
  // A width of 5 lets the sample at y = 65 hit the line even if it is drawn a pixel off.
  line.line.width = 5;
  DrawingObject& text = mwAddDrawingObject(kDrawingText);
  text.text = "SITE A";
  text.fillStyle = 3;
  text.textFillColor = kFillBlue;
  text.anchor = drawingPoint(220, 70);

  // Measured once before the switches change, so both passes look at the same pixel.
  const ScreenRect box = mwTextBox(text, 5);
  const struct {
    DrawingListKind which;
    QPoint at;
    drColor colour;
    const char* what;
  } cases[] = {
      {DrawingListKind::Shapes, {55, 65}, kFillBlue, "the rectangle's fill"},
      {DrawingListKind::Lines, {160, 65}, kRectangleRed, "the line"},
      {DrawingListKind::Texts, {box.left + 2, box.top + 2}, kFillBlue, "the text's fill box"},
  };
  // The pass with the switches on comes first: it proves that every sampled pixel does show its
  // object, without which a missing colour in the second pass would mean nothing.
  for (const bool on : {true, false}) {
    for (const auto& c : cases) mwDrawingDefaults(c.which).line.SetOn(on ? 1 : 0);
    drRequestRedraw(0);
    settle();
    const QImage picture = surface().grabPicture();
    for (const auto& c : cases)
      EXPECT_EQ(showsLitColour(picture.pixel(c.at), c.colour), on) << c.what << (on ? " switched on" : " switched off");
  }
  // The last pass leaves the switches off, and these defaults are not part of the fixture, so they
  // are turned on again for the tests that follow.
  for (const auto& c : cases) mwDrawingDefaults(c.which).line.SetOn(1);
}

}  // namespace
