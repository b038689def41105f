// The draped image on the 2D and 3D grids: each grid takes a texture over its own box (the 2D grid
// over two triangles a cell, and again over its new box when made again elsewhere), the 3D grid over
// the top faces of its top layer, after which its ordinary lists are whole again; without an image or
// with the option off nothing is made.
#include <gtest/gtest.h>

#include <vector>

#include "GridFixture.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/grid/GridTextureMaps.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/OrthoView.h"
#include "gis/images/DrapedSurfaces.h"

namespace {

class GridTextureMapsTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    // The grids lie apart: a texture shared between them would leave one outside 0..1.
    gridcreaterec p;
    p.is2D = 1;
    p.originX = 500.0, p.originY = -40.0;
    p.numCellsX = 4, p.numCellsY = 2;
    p.lengthX = 40.0, p.lengthY = 20.0;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    build3D(3, 2, 2);
    gd2DGridDisp.textureMap.SetOn(1);
    gd3DGridDisp.textureMap.SetOn(1);
  }
  void TearDown() override {
    gd2DGridDisp.textureMap.SetOn(0);
    gd3DGridDisp.textureMap.SetOn(0);
    GridFixture::TearDown();
  }
  static std::vector<const trilistrec*> zoneLists(const gridrec& grid) {
    std::vector<const trilistrec*> lists;
    for (const materialzone* z = grid.materialZones.get(); z; z = z->next.get())
      if (z->trilist) lists.push_back(z->trilist);
    return lists;
  }
  static const trilistrec* topFaces() {
    const materialzone* top = mlFindMaterialzone(ge3DGrid().materialZones, kTextureZone);
    return top ? top->trilist : nullptr;
  }

  // Both grids' texture lists are built; each grid's texture lies over that grid's box.
  static void expectGridsDrapedOver(const SurfaceBox& box3D, const SurfaceBox& box2D) {
    dpDisplay3DGridTextureMap(0);
    dpDisplay2DGridTextureMap(0);
    trilistrec* cells2D = gd2DGridCellTriangles();
    ASSERT_NE(cells2D, nullptr);
    const struct {
      TextureSurface surface;
      std::vector<const trilistrec*> lists;
      SurfaceBox box;
    } cases[] = {
        {TextureSurface::Grid3D, zoneLists(ge3DGrid()), box3D},
        {TextureSurface::Grid2D, {cells2D}, box2D},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(static_cast<int>(c.surface));
      expectTextureOverBox(c.surface, c.lists, c.box);
    }
    soFreeTriList(cells2D);
  }
};

TEST_F(GridTextureMapsTest, EachGridTakesATextureOverItsOwnBox) {
  DrapedImage image;
  expectGridsDrapedOver({0, 0, 30, 20}, {500, -40, 540, -20});

  EXPECT_EQ(topFaces(), nullptr) << "the top faces are back in their material zone";
  EXPECT_EQ(ge3DGrid().boundaryListsCurrent, 1);
  int triangles = 0;
  for (const trilistrec* list : zoneLists(ge3DGrid())) triangles += list->numTriangles;
  EXPECT_EQ(triangles, 4 * (3 * 2 + 3 * 2 + 2 * 2)) << "the whole shell";
  trilistrec* cells2D = gd2DGridCellTriangles();
  ASSERT_NE(cells2D, nullptr);
  EXPECT_EQ(cells2D->numTriangles, 2 * 4 * 2);
  soFreeTriList(cells2D);
}

TEST_F(GridTextureMapsTest, AGridMadeAgainElsewhereTakesATextureOverItsNewBox) {
  DrapedImage image;
  expectGridsDrapedOver({0, 0, 30, 20}, {500, -40, 540, -20});

  daDelete3DGridData(0);
  daDelete2DGridData();
  gridcreaterec p;
  p.originX = -200.0, p.originY = 100.0;
  p.numCellsX = 2, p.numCellsY = 2, p.numCellsZ = 1;
  p.lengthX = 60.0, p.lengthY = 60.0, p.lengthZ = 10.0;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  p.is2D = 1;
  p.originX = 700.0, p.originY = 0.0;
  p.lengthX = 10.0, p.lengthY = 30.0;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  expectGridsDrapedOver({-200, 100, -140, 160}, {700, 0, 710, 30});
}

TEST_F(GridTextureMapsTest, NoImageOrTheOptionOffMakesNoTexture) {
  dpDisplay3DGridTextureMap(0);
  dpDisplay2DGridTextureMap(0);
  EXPECT_EQ(imageTextures(TextureSurface::Grid3D).count, 0);
  EXPECT_EQ(imageTextures(TextureSurface::Grid2D).count, 0);
  EXPECT_EQ(topFaces(), nullptr);

  DrapedImage image;
  gd2DGridDisp.textureMap.SetOn(0);
  gd3DGridDisp.textureMap.SetOn(0);
  dpDisplay3DGridTextureMap(0);
  dpDisplay2DGridTextureMap(0);
  EXPECT_FALSE(imageTextures(TextureSurface::Grid3D).built);
  EXPECT_FALSE(imageTextures(TextureSurface::Grid2D).built);
}

TEST_F(GridTextureMapsTest, TheSliceViewOfThe3DGridTakesNoImage) {
  DrapedImage image;
  orSetOrthoMode(1);
  dpDisplay3DGridTextureMap(0);
  dpDisplay2DGridTextureMap(0);
  orSetOrthoMode(0);
  EXPECT_FALSE(imageTextures(TextureSurface::Grid3D).built);
  EXPECT_EQ(topFaces(), nullptr);
  EXPECT_TRUE(imageTextures(TextureSurface::Grid2D).built) << "the 2D grid is not sliced";
}

}  // namespace
