// While the 3D grid's layer contours show a model's input array, the 3D grid's contour options span
// that array's values and name it, so its contours are drawn whether or not a dataset is active.
#include <gtest/gtest.h>

#include "app/grid/GridModuleInstall.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/LayerContourArrays.h"

namespace {

constexpr int k3DGridSlot = 4;

class GridModelArrayContoursTest : public GridFixture {
 protected:
  void TearDown() override {
    gdLayerContourOpts.source = datasourcerec{};
    for (GridModel m : {GridModel::Modflow, GridModel::Modpath, GridModel::Transport}) {
      fdiSetGridModelHooks(m, {});
      fdiSetGridModelArrayValues(m, {});
    }
    cnResetContourOptions();
    GridFixture::TearDown();
  }
};

TEST_F(GridModelArrayContoursTest, TheContoursSpanTheArrayTheLayerContoursShow) {
  build3D(2, 2, 2);
  fdiInstallGridModule();
  const struct {
    const char* what;
    int source;
    GridModel model;
    const char* name;
  } cases[] = {
      {"a MODFLOW array", kSourceModflow, GridModel::Modflow, "MODFLOW data"},
      {"a MODPATH array", kSourceModpath, GridModel::Modpath, "MODPATH data"},
      {"a transport array", kSourceTransport, GridModel::Transport, "MT3D data"},
  };
  for (const auto& c : cases) {
    fdiSetGridModelHooks(c.model, {[] { return true; }, [] {}});
    // Cell id times 10: 10 to 80 over the eight cells.
    fdiSetGridModelArrayValues(c.model, [](int cellId, const datasourcerec&, double& value) {
      value = 10.0 * cellId;
      return true;
    });
    gdLayerContourOpts.source = datasourcerec{c.source, c.source == kSourceModpath ? 19 : 1, 1, 0};
    cnSelectContourOptions(k3DGridSlot);
    const EContourOptions& options = cnGetCurrentContourOptions();
    EXPECT_DOUBLE_EQ(options.GetMinValue(), 10.0) << c.what;
    EXPECT_DOUBLE_EQ(options.GetMaxValue(), 80.0) << c.what;
    EXPECT_EQ(options.GetNumValues(kValuesInUse), 15) << c.what;
    std::string text;
    bool hasData = false;
    EContourOptions(k3DGridSlot).GetDataSetInfo(k3DGridSlot, text, 1, hasData);
    EXPECT_EQ(text, c.name) << c.what;
    EXPECT_TRUE(hasData) << c.what;
    // The array is the data whether or not the layer contours are on.
    EContourOptions(k3DGridSlot).GetDataSetInfo(k3DGridSlot, text, 0, hasData);
    EXPECT_EQ(text, c.name) << c.what << ", contours off";
    fdiSetGridModelHooks(c.model, {});
  }
  // Without the model the array is not shown: the dataset's range, here none.
  cnSelectContourOptions(k3DGridSlot);
  EXPECT_EQ(cnGetCurrentContourOptions().GetMinValue(), kNoContourValue);
}

}  // namespace
