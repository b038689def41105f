// The contours of the 1D mesh on the screen: each segment is coloured along its length by the values
// of its ends, not drawn in one colour.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QImage>
#include <memory>

#include "GuiFixture.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/ProjectTree.h"
#include "display/ColorRampSettings.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/mesh/display/Mesh1DDrawing.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "support/StagedOneDMesh.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Textures.h"

namespace {

class MeshContourRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  // The order matters: the window must be shown and its record set up before it is made current,
  // and usePixelsAsWorld() changes the matrices of the current window. The white background lets
  // the test tell a drawn pixel from an empty one.
  void SetUp() override {
    ptResetTree();
    drResetDrawState();
    paExchangeColorRampSettings(2);
    window.resize(200, 150);
    ASSERT_TRUE(showAndWait(window));
    ASSERT_EQ(drSetCurrentGraphicsWindow(7, -1), 0);
    drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
    drClearCurrentWindow();
    usePixelsAsWorld();
  }
  void TearDown() override {
    // The window is a member and is destroyed after TearDown, so it is first released as the
    // current one.
    drSetCurrentGraphicsWindow(-1, -1);
    cnResetContourOptions();
    meSet1DMesh(nullptr);
    ptResetTree();
  }
  CGraphicsWindow window{7};
};

TEST_F(MeshContourRenderTest, OneDMeshContoursRunThroughTheRampColours) {
  mdInstallMeshDisplay();
  ASSERT_NE(makeStagedOneDMesh(10, 90, 75), nullptr);

  // Black is set beforehand so that a contour drawn in the leftover colour would read 0 and fail
  // below.
  drSetColor({0, 0, 0, 0});
  drSetLineAttributes(0, 5);
  mdDraw1DMeshContours();
  drFlush();
  const QImage image = window.grabPicture();
  // The mask drops the alpha byte, leaving plain RGB to compare. The two pixels lie on row 75,
  // near opposite ends of the line.
  const QRgb low = image.pixel(15, 75) & 0xFFFFFF, high = image.pixel(185, 75) & 0xFFFFFF;
  EXPECT_NE(low, 0xFFFFFFu) << "the line is drawn";
  EXPECT_NE(low, high) << "the low end and the high end take different colours of the ramp";
  EXPECT_NE(low, 0u) << "not the colour in force before";
  EXPECT_FALSE(drIsColorTextureOn()) << "the colour texture is ended after the contours";
}

}  // namespace
