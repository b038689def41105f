#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <vector>

#include "app/ui/graphics/GraphicsWindow.h"
#include "app/ui/graphics/GuiFixture.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDrawing.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/VertexList.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/GLSetup.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/WindowImage.h"

namespace {

constexpr int kWidth = 160, kHeight = 120;
constexpr uint32_t kWhite = 0xFFFFFF;

// A circumcircle is sized in pixels from the view's scale, so it stays round the triangle's corners
// whatever the zoom.
TEST(CircumcirclePixelsTest, TheCircleRunsThroughTheTriangleCornersOnScreen) {
  ensureGraphicsApplication();
  drResetDrawState();
  maResetViewRecord();
  tnResetTinModule();
  CGraphicsWindow window{31};
  window.resize(kWidth, kHeight);
  ASSERT_TRUE(showAndWait(window));
  ASSERT_EQ(drSetCurrentGraphicsWindow(31, -1), 0);
  drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
  drClearCurrentWindow();
  drSetColor({0, 0, 0, 0});

  // A right triangle: its circumcircle has the hypotenuse as diameter, centre (20, 15), radius 25.
  tinrec* tin = tnNewTin(false, nullptr, "right");
  for (const Point3d& p : {Point3d{0, 0, 0}, Point3d{40, 0, 0}, Point3d{0, 30, 0}}) {
    vertexrec* v = nullptr;
    vrAddVertex(tin->vertices, v, true);
    v->x = p.x, v->y = p.y, v->z = p.z;
  }
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  ASSERT_EQ(tin->triangles.count, 1);
  drSetDrawingReady();  // the view sets the window's matrices, as after start-up
  maSetViewAngles(0, 90);
  ASSERT_EQ(maGetViewMode(), 2);
  // Fitted to a box of 60 units in a window 120 pixels high: two pixels a unit.
  maSetViewBounds(1, 1, -10, -15, 0, 50, 45, 0, 0);
  const double scale = std::fabs(maGetScaleX());
  ASSERT_GT(std::fabs(scale - 1.0), 0.5) << "a scale of 1 would hide a circle sized in world units";
  const double radius = std::floor(scale * 25.0 + 0.5);
  double cx = 0, cy = 0;
  maWorldToScreen({20, 15, 0}, &cx, &cy);

  dpiDrawCircumcircles(tin->triangles);
  drFlush();
  int w = 0, h = 0;
  const std::vector<uint32_t> rows = drGetWindowImage(&w, &h);
  ASSERT_EQ(w, kWidth);
  int onCircle = 0, off = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (rows[static_cast<size_t>(y) * w + x] == kWhite) continue;
      (std::fabs(std::hypot(x - cx, y - cy) - radius) <= 2.0 ? onCircle : off) += 1;
    }
  EXPECT_GT(onCircle, 30);
  EXPECT_EQ(off, 0) << "ink away from the circle of " << radius << " pixels round (" << cx << ", " << cy << ")";
  drSetCurrentGraphicsWindow(-1, -1);
  tnResetTinModule();
}

}  // namespace
