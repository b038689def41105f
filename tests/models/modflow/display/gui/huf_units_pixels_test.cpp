// The hydrogeologic units as the graphics window shows them: in their material's colour, with the
// material's fill pattern laid over the unit when it has one.
#include <GL/gl.h>

#include <set>

#include "core/project/ProjectState.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/display/ModflowDrawing.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "support/HufSimulation.h"
#include "wingui/draw/FillPatterns.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/ui/PixelWindowFixture.h"

namespace {

constexpr drColor kClay{200, 120, 40, 0};
constexpr uint32_t kClayPixel = 200 | 120 << 8 | 40 << 16;  // colour-record order, as captured

class HufUnitsPixelsTest : public PixelWindowTest {
 protected:
  void SetUp() override {
    PixelWindowTest::SetUp();
    drLoadFillPatterns();
    mfLoadModflowSettings(2);
    mfSetServices({});
    mfInstallModflowModel();
    daResetProjectState();
    // One cell 80 wide and 0.5 high: seen in screen pixels its top lies in the depth range.
    gridcreaterec p;
    p.numCellsX = p.numCellsY = p.numCellsZ = 1;
    p.lengthX = p.lengthY = 80.0, p.lengthZ = 0.5;
    p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(mfNewSimulation());
    switchSimulationToHuf();
    mlEnsureMaterial(7);
    mfhufunitrec unit;
    unit.materialId = 7;
    unit.constants[kHufTop] = 0.5, unit.constants[kHufThickness] = 0.5;
    mfGetHUFData()->units = {unit};
    orSetOrthoMode(1);
    orSetViewDirection(kOrthoLayer);
    orSetCurrentSlice(1);
    drSetProjectionMode(kProjectScreen);  // world points are pixels, y down
  }
  void TearDown() override {
    drSetProjectionMode(kProjectWorld);
    orSetOrthoMode(0);
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
    drClearPatternBitmaps();
    PixelWindowTest::TearDown();
  }
  // The colours seen inside the cell, away from its edges.
  std::set<uint32_t> coloursInsideTheCell() const {
    std::set<uint32_t> seen;
    for (int y = 10; y < 70; ++y)
      for (int x = 10; x < 70; ++x) seen.insert(at(x, y));
    return seen;
  }
};

TEST_F(HufUnitsPixelsTest, AUnitIsFilledInItsMaterialsColourAndPattern) {
  const struct {
    int pattern;
    std::set<uint32_t> colours;
  } cases[] = {
      {0, {kClayPixel}},           // no pattern: the colour alone
      {2, {kClayPixel, kBlack}},   // vertical lines in black over the light colour
  };
  for (const auto& c : cases) {
    materialrec& clay = *mlFindMaterialById(7);
    clay.color = kClay;
    clay.pattern = c.pattern;
    drClearCurrentWindow();
    mfDrawHufUnits();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "texturing left on after pattern " << c.pattern;
    capture();
    EXPECT_EQ(coloursInsideTheCell(), c.colours) << "pattern " << c.pattern;
    EXPECT_EQ(at(120, 60), kWhite) << "beside the cell, pattern " << c.pattern;
  }
}

}  // namespace
