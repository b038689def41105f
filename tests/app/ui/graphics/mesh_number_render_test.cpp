// The number lists of the meshes on the screen: the first list compiled in a font the window has not
// used yet still holds every number when it replays.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QImage>

#include "GuiFixture.h"
#include "app/ui/graphics/QtGlyphRasterizer.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/SquareMesh.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Text.h"

namespace {

// The rasterizer and the window are members, so they live through one test and are destroyed after
// TearDown has run.
class MeshNumberRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void SetUp() override {
    drResetDrawState();
    drSetGlyphRasterizer(&rasterizer);
    mdExchange2DMeshDispOpts(2);
    // The size is set before the window is shown, because the boxes checked in the test are pixel
    // positions in a 200 by 150 picture.
    window.resize(200, 150);
    ASSERT_TRUE(showAndWait(window));
    ASSERT_EQ(drSetCurrentGraphicsWindow(8, -1), 0);
    drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
    usePixelsAsWorld();
  }
  // The draw state lets go of the window and the rasterizer here, while both still exist; the next
  // test makes new ones.
  void TearDown() override {
    drSetCurrentGraphicsWindow(-1, -1);
    drSetGlyphRasterizer(nullptr);
    me2DMesh().Reset();
    mdExchange2DMeshDispOpts(2);
  }

  QtGlyphRasterizer rasterizer;
  CGraphicsWindow window{8};
};

TEST_F(MeshNumberRenderTest, TheFirstNumberListInANewFontHoldsEveryNumber) {
  // Two triangles with their centroids at (100, 60) and (60, 100).
  makeSquare2DMesh(20, 140);
  EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  // With the other attributes off, red pixels can come from the element numbers alone. The casts
  // give the braced list one pointer type, which the range-for needs to deduce it.
  for (EDispAtt* att : {static_cast<EDispAtt*>(&o.node), static_cast<EDispAtt*>(&o.meshElement),
                        static_cast<EDispAtt*>(&o.meshBoundary), static_cast<EDispAtt*>(&o.nodeNumber),
                        static_cast<EDispAtt*>(&o.thinElement), static_cast<EDispAtt*>(&o.scalarValue),
                        &o.vectors, &o.elementMaterials})
    att->SetOn(0);
  o.elementNumber.SetOn(1);
  o.elementNumber.SetColor({255, 0, 0, 0});
  mdSet2DMeshDispAttsChanged(true);

  dpDisplay2DMeshLists(0);
  drClearCurrentWindow();
  drDrawDisplayLists();
  drFlush();
  const QImage image = window.grabPicture();
  // The box reaches from 5 pixels left of the centroid (100, 60) to 34 right of it, and over rows
  // 40 to 64, since the text stands above its point.
  EXPECT_TRUE(boxHas(image, QRect(95, 40, 40, 25), qRgb(255, 0, 0))) << "the first element's number";
  EXPECT_TRUE(boxHas(image, QRect(55, 80, 40, 25), qRgb(255, 0, 0))) << "the second element's number";
  // The answer 1 also shows that the numbers were recorded under this list name.
  EXPECT_EQ(drDeleteDisplayList("2dMesh_ElementNumbers"), 1);
}

}  // namespace
