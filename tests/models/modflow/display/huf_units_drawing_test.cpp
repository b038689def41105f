// The hydrogeologic units drawn over the ortho slices of the 3D grid.
#include <gtest/gtest.h>

#include "data/materials/MaterialList.h"
#include "display/RecordingBackEnd.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/TrueLayers.h"
#include "models/modflow/display/ModflowDrawing.h"
#include "models/modflow/simulation/ModflowFixture.h"

namespace {

class HufUnitsDrawingTest : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    orSetOrthoMode(0);
    ModflowFixture::TearDown();
  }
  // The colours of the quads drawn, in order (a unit's quads one after another).
  static std::vector<std::string> quadColors() {
    std::vector<std::string> colors;
    std::string last;
    for (const std::string& call : recordedCalls()) {
      if (call.rfind("color", 0) == 0) last = call;
      if (call.rfind("facet 4", 0) == 0) colors.push_back(last);
    }
    recordedCalls().clear();
    return colors;
  }
  static mfhufunitrec unit(int material, double top, double thickness) {
    mfhufunitrec u;
    u.materialId = material;
    u.constants[kHufTop] = top, u.constants[kHufThickness] = thickness;
    return u;
  }
};

// A 2 x 2 x 2 grid 20 high: an upper unit 20 to 15 of material 1 over a lower one 15 to 0 of material 2.
TEST_F(HufUnitsDrawingTest, LayersTakeTheUnitAtTheirTopAndSectionsEveryUnitBand) {
  newSimulation(2, 2, 2);
  tlSetLayerElevationsFromEdges({0.0, 10.0, 20.0}, 0.0);
  mlEnsureMaterial(1), mlEnsureMaterial(2), mlEnsureMaterial(3);
  // The third unit has no thickness: no layer takes it and no section draws it.
  mfNewHUFData(2)->units = {unit(1, 20.0, 5.0), unit(2, 15.0, 15.0), unit(3, 5.0, 0.0)};
  mfDrawHufUnits();
  EXPECT_TRUE(quadColors().empty()) << "outside ortho view";

  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
  orSetCurrentSlice(1);
  mfDrawHufUnits();
  const std::vector<std::string> upper = quadColors();
  ASSERT_EQ(upper.size(), 4u);
  orSetCurrentSlice(2);
  mfDrawHufUnits();
  const std::vector<std::string> lower = quadColors();
  ASSERT_EQ(lower.size(), 4u);
  EXPECT_NE(upper[0], lower[0]);
  EXPECT_EQ(upper[0], upper[3]);

  orSetViewDirection(kOrthoRow);
  orSetCurrentSlice(1);
  mfDrawHufUnits();
  const std::vector<std::string> section = quadColors();
  ASSERT_EQ(section.size(), 8u) << "two units across each of the row's four cells, none of no thickness";
  EXPECT_EQ(section[0], upper[0]);
  EXPECT_EQ(section[4], lower[0]);

  mfDeleteHUFData();
  mfDrawHufUnits();
  EXPECT_TRUE(quadColors().empty());
}

// The units' list draws whenever HUF data exist, whichever flow package the simulation uses.
TEST_F(HufUnitsDrawingTest, TheUnitsListDrawsWhenHufDataExist) {
  newSimulation(2, 2, 1);
  tlSetLayerElevationsFromEdges({0.0, 10.0}, 0.0);
  ASSERT_FALSE(mfSimulation()->UsesHUF());
  mlEnsureMaterial(1);
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
  orSetCurrentSlice(1);
  gdModflowDisp.hydrogeologicUnits.SetOn(1);
  mfDisplayHydrogeologicUnits(1);
  EXPECT_TRUE(quadColors().empty()) << "no HUF data";
  mfNewHUFData(1)->units = {unit(1, 20.0, 20.0)};
  mfDisplayHydrogeologicUnits(1);
  EXPECT_EQ(quadColors().size(), 4u);
}

}  // namespace
