#include <GL/gl.h>

#include <functional>
#include <thread>

#include "PixelWindowFixture.h"
#include "support/RelayingGuiThreadCaller.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Primitives3D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr uint32_t kRedPixel = 0x0000FF;  // colour-record order, as captured
const drColor kRedColor{255, 0, 0, 0};

// World units are pixels with y up; the depth of the view is given per test.
class Primitives3DPixelsTest : public PixelWindowTest {
 protected:
  void SetUp() override {
    PixelWindowTest::SetUp();
    worldView(200);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    drSetColor(kRedColor);
  }
  void TearDown() override {
    drSetViewLink({});
    PixelWindowTest::TearDown();
  }
  static void worldView(double depth) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, 0, kHeight, -depth, depth);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }

 public:
  bool redAt(int x, int yUp) const { return at(x, kHeight - 1 - yUp) == kRedPixel; }
  // Red pixels along a column or a row of world pixels.
  int redInColumn(int x) const {
    int n = 0;
    for (int y = 0; y < kHeight; ++y) n += redAt(x, y);
    return n;
  }
  int redInRow(int yUp) const {
    int n = 0;
    for (int x = 0; x < kWidth; ++x) n += redAt(x, yUp);
    return n;
  }
};

// A tube lies from its first point to its second; a cone narrows to its tip whichever way it points.
TEST_F(Primitives3DPixelsTest, TubesRunFromTheirFirstPointToTheSecond) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    std::function<void(const Primitives3DPixelsTest&)> check;
  };
  const Case cases[] = {
      {"solid cylinder along +x", [] { drCylinderBetweenPoints({20, 60, 0}, {140, 60, 0}, 2, 10, 20); },
       [](const Primitives3DPixelsTest& t) {
         EXPECT_EQ(t.redInRow(60), 120);
         EXPECT_NEAR(t.redInColumn(80), 20, 1);
         EXPECT_EQ(t.redInColumn(15) + t.redInColumn(145), 0);
       }},
      {"outlined cylinder", [] { drCylinderBetweenPoints({20, 60, 0}, {140, 60, 0}, 1, 10, 20); },
       [](const Primitives3DPixelsTest& t) {
         EXPECT_GT(t.redInRow(70) + t.redInRow(69), 100) << "an outline along the edge";
         EXPECT_LE(t.redInColumn(80), 12) << "not filled: 20 slices show as lines";
       }},
      {"cylinder straight up, seen end on", [] { drCylinderBetweenPoints({80, 60, -50}, {80, 60, 50}, 2, 20, 40); },
       [](const Primitives3DPixelsTest& t) {
         EXPECT_NEAR(t.redInRow(60), 40, 1);
         EXPECT_NEAR(t.redInColumn(80), 40, 1);
       }},
      {"cone with its tip to the right", [] { drConeBetweenPoints({20, 60, 0}, {140, 60, 0}, 2, 30, 20); },
       [](const Primitives3DPixelsTest& t) {
         EXPECT_NEAR(t.redInColumn(21), 60, 2);
         EXPECT_LT(t.redInColumn(138), 4);
       }},
      {"cone with its tip below its base", [] { drConeBetweenPoints({80, 110, 0}, {80, 10, 0}, 0, 30, 20); },
       [](const Primitives3DPixelsTest& t) {
         EXPECT_NEAR(t.redInRow(109), 60, 2);
         EXPECT_LT(t.redInRow(12), 4);
         EXPECT_EQ(t.redInRow(8), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drClearCurrentWindow();
    drSetColor(kRedColor);
    c.draw();
    capture();
    c.check(*this);
  }
}

// Under the 2D pattern the cylinder, which carries texture coordinates, is drawn white for the pattern
// to show on; the cone carries none and keeps the current colour.
TEST_F(Primitives3DPixelsTest, UnderThePatternOnlyTheCylinderTurnsWhite) {
  drState().texture2D = true;  // the flag alone: no texture is bound, so white shows as white
  drConeBetweenPoints({20, 30, 0}, {140, 30, 0}, 2, 20, 20);
  drCylinderBetweenPoints({20, 90, 0}, {140, 90, 0}, 2, 10, 20);
  drState().texture2D = false;
  capture();
  EXPECT_EQ(at(80, kHeight - 1 - 90), kWhite) << "cylinder";
  EXPECT_TRUE(redAt(40, 30)) << "cone";
}

// World points reach OpenGL with the z magnification and less the rotation centre; the ellipse and the
// disc centres are not magnified, the plain cylinder stands where it is given, and the disc is sized in
// pixels of the view.
TEST_F(Primitives3DPixelsTest, TheViewsMagnificationAndRotationCentreApplyAsEachShapeSays) {
  drViewLink link;
  link.zMagnification = [] { return 2.0; };
  link.translateToRotationCentre = [](double p[3]) {
    p[0] -= 10;
    p[1] -= 20;
    p[2] -= 30;
  };
  link.pixelSize = [] { return 0.5; };
  drSetViewLink(link);
  worldView(6);  // a slab of depth: a shape put at the wrong z is cut away
  drCylinderBetweenPoints({30, 80, 15}, {150, 80, 15}, 2, 5, 20);
  drSphere3D(5, {40, 40, 15}, &kRedColor, 1);
  drEllipse3D(0, 0, 0, {130, 40, 30}, 20, 20, 1);
  drDisk3D({130, 110, 30}, 40, 40, 1);
  drCylinder({80, 100, 0}, 3, 8, 2);
  capture();
  EXPECT_EQ(redInRow(60), 120) << "cylinder";
  EXPECT_TRUE(redAt(30, 20)) << "sphere";
  EXPECT_TRUE(redAt(120, 20)) << "ellipse";
  EXPECT_TRUE(redAt(127, 90)) << "disc";
  EXPECT_FALSE(redAt(133, 90)) << "a disc of 40 pixels is 20 units wide";
  EXPECT_TRUE(redAt(80, 100)) << "plain cylinder";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Consecutive triangles share one open primitive until a polygon closes them; pixel polygons are drawn
// one by one.
TEST_F(Primitives3DPixelsTest, TrianglesShareAPrimitiveAndPolygonsCloseTheirOwn) {
  const Point3d first[3] = {{10, 10, 0}, {40, 10, 0}, {10, 40, 0}};
  const Point3d second[3] = {{50, 10, 0}, {80, 10, 0}, {50, 40, 0}};
  const Point3d pentagon[5] = {{90, 10, 0}, {120, 10, 0}, {130, 30, 0}, {110, 50, 0}, {90, 30, 0}};
  drPolygon3D(3, first, nullptr, 0, nullptr, 0, 1);
  EXPECT_EQ(drState().openPrimitive, kPrimFilledTriangles);
  drPolygon3D(3, second, nullptr, 0, nullptr, 0, 1);
  EXPECT_EQ(drState().openPrimitive, kPrimFilledTriangles);
  drPolygon3D(5, pentagon, nullptr, 0, nullptr, 0, 1);
  EXPECT_EQ(drState().openPrimitive, kPrimNone);
  {
    drPixelModeScope pixels;  // y down from here
    const int xs[2][6] = {{10, 50, 60, 50, 10, 0}, {90, 130, 140, 130, 90, 80}};
    const int ys[6] = {10, 10, 30, 50, 50, 30};
    for (const int* x : xs) {
      drShadedPolygon(6, x, ys, kRedColor);
      EXPECT_EQ(drState().openPrimitive, kPrimNone);
    }
  }
  capture();
  for (const auto& [x, y] : {std::pair{15, 15}, {55, 15}, {110, 30}, {30, 90}, {110, 90}})
    EXPECT_TRUE(redAt(x, y)) << x << "," << y;
  EXPECT_FALSE(redAt(70, 90)) << "between the two pixel polygons";
}

// Fans and strips draw only on the UI thread: from another thread both answer 1 and leave the window
// as it was.
TEST_F(Primitives3DPixelsTest, FansAndStripsDrawOnlyOnTheUiThread) {
  IdleGuiCaller caller;
  ouSetGuiThreadCaller(&caller);
  const Point3d fan[4] = {{10, 10, 0}, {60, 10, 0}, {60, 60, 0}, {10, 60, 0}};
  const Point3d strip[4] = {{90, 10, 0}, {90, 60, 0}, {140, 10, 0}, {140, 60, 0}};
  int fanAway = 0, stripAway = 0;
  std::thread application([&] {
    fanAway = drTriangleFan3D(4, fan, nullptr, 0, &kRedColor);
    stripAway = drTriangleStrip3D(4, strip, nullptr, 1, &kRedColor);
  });
  application.join();
  ouSetGuiThreadCaller(nullptr);
  EXPECT_EQ(fanAway, 1);
  EXPECT_EQ(stripAway, 1);
  capture();
  EXPECT_FALSE(redAt(35, 35)) << "nothing drawn from another thread";
  EXPECT_FALSE(redAt(115, 35));

  EXPECT_EQ(drTriangleFan3D(4, fan, nullptr, 0, &kRedColor), 0);
  EXPECT_EQ(drTriangleStrip3D(4, strip, nullptr, 1, &kRedColor), 0);
  capture();
  EXPECT_TRUE(redAt(35, 35));
  EXPECT_TRUE(redAt(115, 35));
}

// Called on another thread, the shapes and polygons draw on the UI thread, into the window there.
TEST_F(Primitives3DPixelsTest, ShapesCalledOnAnotherThreadDrawOnTheUiThread) {
  static const Point3d triangle[3] = {{20, 20, 0}, {100, 20, 0}, {20, 100, 0}};
  static const Point3d pentagon[5] = {{20, 20, 0}, {100, 20, 0}, {110, 60, 0}, {60, 100, 0}, {20, 60, 0}};
  static const int xs[3] = {20, 100, 20}, ys[3] = {20, 20, 100};
  const struct {
    const char* name;
    std::function<void()> draw;
    int x, y;  // world pixels, y up
  } cases[] = {
      {"drCylinder", [] { drCylinder({80, 60, 0}, 3, 20, 2); }, 80, 60},
      {"drCylinderBetweenPoints", [] { drCylinderBetweenPoints({20, 60, 0}, {140, 60, 0}, 2, 10, 20); }, 80, 60},
      {"drConeBetweenPoints", [] { drConeBetweenPoints({20, 60, 0}, {140, 60, 0}, 2, 30, 20); }, 40, 60},
      {"drEllipse3D", [] { drEllipse3D(0, 0, 0, {80, 60, 0}, 40, 40, 1); }, 80, 60},
      {"drDisk3D", [] { drDisk3D({80, 60, 0}, 40, 40, 1); }, 80, 60},
      {"drSphere", [] { drSphere(20, 1, 1, kRedColor); }, 5, 5},
      {"drSphere3D", [] { drSphere3D(20, {80, 60, 0}, &kRedColor, 1); }, 80, 60},
      {"drPolygon3D, triangle", [] { drPolygon3D(3, triangle, nullptr, 0, nullptr, 0, 1); }, 40, 40},
      {"drPolygon3D, pentagon", [] { drPolygon3D(5, pentagon, nullptr, 0, nullptr, 0, 1); }, 60, 60},
      {"drShadedPolygon", [] { drShadedPolygon(3, xs, ys, kRedColor); }, 40, kHeight - 1 - 40},  // pixels y down
  };
  RelayingUiThread caller;
  ouSetGuiThreadCaller(&caller);
  for (const auto& c : cases) {
    drClearCurrentWindow();
    drSetColor(kRedColor);
    caller.serve([&] { c.draw(); });
    drClosePrimitive();  // a triangle stays open for the next one
    capture();
    EXPECT_TRUE(redAt(c.x, c.y)) << c.name;
  }
  ouSetGuiThreadCaller(nullptr);
}

}  // namespace
