#include <gtest/gtest.h>

#include "GisPointFakes.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scatter/ScatterConversionCommands.h"
#include "core/commands/CommandRouter.h"
#include "core/project/ProjectState.h"
#include "data/tree/LayerItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"

namespace {

// A GIS node's layer that hands out a shapefile or a map layer, as the GIS module's would.
class FakeGisLayer : public ETreeGisLayer {
 public:
  FakeGisLayer(std::unique_ptr<GisShapefile> shapefile, std::unique_ptr<GisMapLayer> map)
      : shapefile_(std::move(shapefile)), map_(std::move(map)) {}
  std::string GetLayerName() const override { return "layer"; }
  void RenameLayer(const std::string&) override {}
  bool IsLayerVisible() const override { return true; }
  void SetLayerVisible(bool, bool) override {}
  void OpenLayer() override {}
  void RemoveFromMap() override {}
  GisShapefile* GetShapefile() override { return shapefile_.get(); }
  GisMapLayer* GetMapLayer() override { return map_.get(); }

 private:
  std::unique_ptr<GisShapefile> shapefile_;
  std::unique_ptr<GisMapLayer> map_;
};

FakeLayerData points(const std::string& name) { return {name, {"depth"}, {{true, 1, 2, 0, false, {"4"}}}}; }

std::unique_ptr<ETreeGisLayer> shapefileLayer(const std::string& name) {
  return std::make_unique<FakeGisLayer>(std::make_unique<FakeShapefile>(points(name)), nullptr);
}
std::unique_ptr<ETreeGisLayer> mapLayer(const std::string& name) {
  return std::make_unique<FakeGisLayer>(nullptr, std::make_unique<FakeMapLayer>(points(name)));
}

class GisPointsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
  }
  void TearDown() override {
    cmResetCommandHandlers();
    scResetScatterModule();
    ptResetTree();
  }
  RecordingUserInterface ui;
};

TEST_F(GisPointsCommandTest, TheOneSelectedPointLayerIsConvertedByItsKind) {
  ETreeItem* shapefileNode = ptInsertInDefaultParent(ptNewGenericPointItem(shapefileLayer("from shapefile")));
  ETreeItem* mapNode = ptInsertInDefaultParent(ptNewShapePointItem(mapLayer("from map")));
  // A shape-point node reads from the map, so one holding only a shapefile converts nothing, and the
  // other way round; a polygon layer is not converted at all.
  ETreeItem* shapefileOnMapNode = ptInsertInDefaultParent(ptNewShapePointItem(shapefileLayer("wrong source")));
  ETreeItem* mapOnShapefileNode = ptInsertInDefaultParent(ptNewGenericPointItem(mapLayer("wrong source")));
  ETreeItem* polygonNode = ptInsertInDefaultParent(ptNewGenericPolyItem(shapefileLayer("polygons")));
  ASSERT_TRUE(shapefileNode && mapNode && shapefileOnMapNode && mapOnShapefileNode && polygonNode);
  // Projects name shapefile point layers of either origin by one of two tags; both are this kind.
  EXPECT_EQ(ptKindFromTypeTag("TIGENERICARCPOINT"), TI_GENERICPOINT);

  struct Case {
    const char* what;
    std::vector<ETreeItem*> selection;
    std::string madeSet;  // empty: none
  };
  const std::vector<Case> cases = {
      {"shapefile points", {shapefileNode}, "from shapefile"},
      {"map points", {mapNode}, "from map"},
      {"nothing selected", {}, ""},
      {"two point layers", {shapefileNode, mapNode}, ""},
      {"map node without a map layer", {shapefileOnMapNode}, ""},
      {"shapefile node without a shapefile", {mapOnShapefileNode}, ""},
      {"polygon layer", {polygonNode}, ""},
  };
  scInstallScatterConversionCommands();
  EXPECT_TRUE(cmHasCommandHandler(CMD_GIS_POINTS_TO_2D_SCATTER));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scDeleteAllScatterSets(scGet2DScatterList());
    setProjectModifiedFlags(PM_ALL, 0);
    ptTree().SetSelection(c.selection);
    scConvertTo2DScatterPoints();
    const scatterrec* set = scGet2DScatterList().head;
    EXPECT_EQ(set ? set->name : std::string(), c.madeSet);
    // Fitting the view to the data marks the project modified; the conversion itself does not.
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA), c.madeSet.empty() ? 0 : 2);
  }
}

}  // namespace
