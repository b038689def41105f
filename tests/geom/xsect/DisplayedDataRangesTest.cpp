// Which objects' active datasets make up the range of the datasets on view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "XSectFixture.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/xsect/DisplayedDataRanges.h"
#include "geom/xsect/XSectDisplayOptions.h"

namespace {

// Each bit is one condition that apply() puts in place before a range is asked for. Bits that name
// contours or vectors turn a display option on, TIN_HIDDEN takes the TIN out of view, and the two
// section bits create an empty cross section. A case ORs together what it needs. Options it leaves
// out are switched off, but sections stay until they are deleted, so the loops call
// xsDeleteAllXSections() first.
enum Switch : unsigned {
  TIN_CONTOURS = 1u << 0, TIN_VECTORS = 1u << 1, TIN_HIDDEN = 1u << 2, MESH2D_CONTOURS = 1u << 3,
  MESH3D_CONTOURS = 1u << 4, MESH3D_VECTORS = 1u << 5, GRID2D_CONTOURS = 1u << 6, GRID3D_CONTOURS = 1u << 7,
  GRID3D_VECTORS = 1u << 8, XS_MESH_CONTOURS = 1u << 9, XS_GRID_CONTOURS = 1u << 10, XS_MESH_VECTORS = 1u << 11,
  XS_GRID_VECTORS = 1u << 12, MESH_SECTION = 1u << 13, GRID_SECTION = 1u << 14,
};

// Every object carries an active dataset of its own range: TIN 10..11, 2D mesh 20..21, 3D mesh
// 30..31, 2D grid 40..41, 3D grid 50..51 (scalars; vectors 100 more). Each has a second step, the
// current one, of its range plus 0.5 at both ends.
class DisplayedDataRanges : public ::testing::Test {
 protected:
  // If the TIN can't be made, the assertion returns before the lists are filled, and TearDown()
  // then has nothing to clear.
  void SetUp() override {
    tin = tnNewTin(false, nullptr, "tin (1)");
    ASSERT_NE(tin, nullptr);
    // The low ends lie 10 apart, with vectors 100 higher, so a result tells which objects went
    // into it: 10..21 can only be the TIN and the 2D mesh together.
    lists = {{&tin->vertices.scalars, 10}, {&tin->vertices.vectors, 110},
             {&me2DMesh().nodes.scalarDataSets, 20}, {&me3DMesh().nodes.scalarDataSets, 30},
             {&me3DMesh().nodes.vectorDataSets, 130}, {&ge2DGrid().scalarData, 40},
             {&ge3DGrid().scalarData, 50}, {&ge3DGrid().vectorData, 150}};
    for (auto& [list, low] : lists) addActiveDataset(*list, low);
  }
  // Append() takes over the new record and hands back the pointer that the rest of the method
  // works with. For a low end of 40 the dataset spans 40..41, its first step spans 40..41 too, and
  // its second step shrinks to the single value 40.5.
  static void addActiveDataset(functionlisttype& list, double low) {
    functionrec* d = list.Append(std::make_unique<functionrec>());
    d->minimum = low, d->maximum = low + 1;
    // The second pass moves both ends inward by 0.5, so they meet. That lets a case tell the range
    // of the current step from the range of the whole dataset.
    for (double widen : {0.0, 0.5}) {
      timesteprec* step = fnAddTimestep(d);
      step->minimum = low + widen, step->maximum = low + 1 - widen;
    }
    d->SetCurrentTimestep(1);
    list.SetActive(d);
  }
  // The lists sit inside the TIN, meshes and grids rather than in the fixture, so the datasets
  // have to be taken out here or the next SetUp() would append to them.
  void TearDown() override {
    for (auto& entry : lists) entry.first->Clear();
    resetOptions();
  }
  static void resetOptions() {
    tnExchangeDisplayOptions(2);
    mdExchange2DMeshDispOpts(2);
    mdExchange3DMeshDispOpts(2);
    gdExchange2DGridDispOpts(2);
    gdExchange3DGridDispOpts(2);
    xsExchangeDisplayOptions(2);
  }
  // The options are exchanged first and the switches written afterwards, so what the table sets is
  // what stands when the range is asked for. Call it after the old sections are deleted, since it
  // only adds sections.
  void apply(unsigned switches) {
    resetOptions();
    tinDisplayOptions& t = tnGetDisplayOptions();
    EMesh2DDispOpts& m2 = mdGet2DMeshDispOpts();
    EMesh3DDispOpts& m3 = mdGet3DMeshDispOpts();
    xsDisplayOptionsRec& xs = xsDisplayOptions();
    const std::vector<std::pair<EDispAtt*, unsigned>> all = {
        {&t.contours, TIN_CONTOURS},   {&t.vectors, TIN_VECTORS},       {&m2.contours, MESH2D_CONTOURS},
        {&m2.vectors, 0},              {&m3.contours, MESH3D_CONTOURS}, {&m3.vectors, MESH3D_VECTORS},
        {&m3.isosurfaces, 0},          {&gd2DGridDisp.displayContours, GRID2D_CONTOURS},
        {&gd2DGridDisp.vectors, 0},    {&gd3DGridDisp.gridContours, GRID3D_CONTOURS},
        {&gd3DGridDisp.vectors, GRID3D_VECTORS}, {&gd3DGridDisp.isosurfaces, 0},
        {&xs.meshContours, XS_MESH_CONTOURS}, {&xs.gridContours, XS_GRID_CONTOURS},
        {&xs.meshVectors, XS_MESH_VECTORS},   {&xs.gridVectors, XS_GRID_VECTORS}};
    // An entry paired with 0 can't match a bit, so 2D mesh vectors, 2D grid vectors and both
    // isosurface options are off in every case.
    for (auto& [att, bit] : all) att->SetOn((switches & bit) != 0);
    tnSetTinVisible(tin, (switches & TIN_HIDDEN) == 0, false);
    // The new section has no layers. The range it contributes is that of the object it cuts: a
    // grid section brings in the 3D grid's 50..51.
    if (switches & MESH_SECTION) xsNewXSection(0, XSECT_MESH);
    if (switches & GRID_SECTION) xsNewXSection(0, XSECT_GRID);
  }

  XSectScene scene;
  tinrec* tin = nullptr;
  // Each pointer refers to a list owned elsewhere, so the TIN, mesh and grid objects must stay
  // where they are until TearDown() has run. The number is the low end given to that list's
  // dataset.
  std::vector<std::pair<functionlisttype*, double>> lists;
};

// With no contributing object the function returns true and gives the range 0..1. The section rows
// show two routes: section contours count whatever kind is asked, while section vectors count only
// when all kinds are asked and a section exists.
TEST_F(DisplayedDataRanges, TheContouredObjectsOfTheKindGiveTheScalarRange) {
  const struct Case {
    const char* what;
    unsigned switches;
    // -1 asks for all kinds together. In these tests 6 picks the 3D mesh and 7 the 3D grid.
    int kind;
    bool currentStep;
    bool none;
    // The maximum stands first, in the order in which fnGetDataRange() takes its outputs.
    double maximum, minimum;
  } cases[] = {
      {"nothing contoured", 0, -1, false, true, 1, 0},
      {"the 2D grid", GRID2D_CONTOURS, -1, false, false, 41, 40},
      {"the 2D grid's current step", GRID2D_CONTOURS, -1, true, false, 40.5, 40.5},
      {"TINs and 2D mesh together", TIN_CONTOURS | MESH2D_CONTOURS, -1, false, false, 21, 10},
      {"a hidden TIN", TIN_CONTOURS | TIN_HIDDEN, -1, false, true, 1, 0},
      {"another kind asked", GRID2D_CONTOURS | MESH3D_CONTOURS, 0, false, true, 1, 0},
      {"the kind asked alone", GRID2D_CONTOURS | MESH3D_CONTOURS, 6, false, false, 31, 30},
      {"mesh section contours whatever the kind", XS_MESH_CONTOURS, 4, false, false, 31, 30},
      {"grid section contours whatever the kind", XS_GRID_CONTOURS, 0, false, false, 51, 50},
      {"sections with their vectors on, all kinds", XS_GRID_VECTORS | GRID_SECTION, -1, false, false, 51, 50},
      {"sections with their vectors on, one kind", XS_GRID_VECTORS | GRID_SECTION, 7, false, true, 1, 0},
      {"either section vector switch admits every section", XS_MESH_VECTORS | GRID_SECTION, -1, false, false, 51, 50},
      {"section vectors without a section", XS_MESH_VECTORS, -1, false, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    xsDeleteAllXSections();
    apply(c.switches);
    // No case expects -7, so an output that the call leaves unwritten fails the comparison.
    double maximum = -7, minimum = -7;
    EXPECT_EQ(fnGetDataRange(maximum, minimum, c.kind, c.currentStep), c.none);
    EXPECT_EQ(maximum, c.maximum);
    EXPECT_EQ(minimum, c.minimum);
  }
}

// Here a section counts only under the switch of its own kind, unlike in the scalar range, where
// either section vector switch admits both kinds.
TEST_F(DisplayedDataRanges, TheObjectsShowingVectorsGiveTheVectorRange) {
  const struct Case {
    const char* what;
    unsigned switches;
    bool none;
    double minimum, maximum;
  } cases[] = {
      {"no vectors shown", TIN_CONTOURS | GRID2D_CONTOURS, true, 0, 1},
      {"TIN and 3D grid vectors", TIN_VECTORS | GRID3D_VECTORS, false, 110, 151},
      {"mesh section vectors", XS_MESH_VECTORS | MESH_SECTION, false, 130, 131},
      {"a grid section under the mesh's switch", XS_MESH_VECTORS | GRID_SECTION, true, 0, 1},
      {"a mesh section under the grid's switch", XS_GRID_VECTORS | MESH_SECTION, true, 0, 1},
      {"the 3D mesh's own switch", MESH3D_VECTORS, false, 130, 131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    xsDeleteAllXSections();
    apply(c.switches);
    double minimum = -7, maximum = -7;
    // The outputs come minimum first, the reverse of fnGetDataRange(). Both are doubles, so the
    // compiler won't notice a swap.
    EXPECT_EQ(fnGetVectorDataRange(minimum, maximum, false), c.none);
    EXPECT_EQ(minimum, c.minimum);
    EXPECT_EQ(maximum, c.maximum);
  }
}

// A 3D grid whose layer contours show a model's input array is contoured over that array's range.
TEST_F(DisplayedDataRanges, AGridShowingAModelArraySpansTheArray) {
  const struct Case {
    const char* what;
    int source;
    bool modelExists, arrayHasValues, none;
    double maximum, minimum;
  } cases[] = {
      {"a MODFLOW array", kSourceModflow, true, true, false, 200, 100},
      {"an array without values", kSourceModflow, true, false, true, 1, 0},
      {"the array of a model that is gone", kSourceModflow, false, true, false, 51, 50},
      {"the dataset", kSourceDataset, true, true, false, 51, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gridcreaterec grid;
    // Two cells, numbered 1 and 2, so the array callback below yields 100 and 200 and the expected
    // range is 100..200.
    grid.numCellsX = 2, grid.numCellsY = 1, grid.numCellsZ = 1;
    grid.lengthX = 20.0, grid.lengthY = 10.0, grid.lengthZ = 10.0;
    ASSERT_TRUE(fdiBuild3DGrid(grid, 1, nullptr, nullptr, nullptr, false));
    // Every cell active, fixed before the stand-in dataset, which has no file to read flags from.
    ge3DGrid().IsCellActive(1);
    // Emptied first, so that the dataset added next is the only one and the fallback range is
    // exactly 50..51.
    ge3DGrid().scalarData.Clear();
    addActiveDataset(ge3DGrid().scalarData, 50);
    fdiResetGridModelHooks();
    // The array callback below is set in every case, but the model is registered only here. The
    // case of the missing model thus shows that values alone are not enough: the range falls back
    // to the dataset.
    if (c.modelExists) fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
    const bool hasValues = c.arrayHasValues;
    // The value is written even when the callback reports none, so the case without values also
    // shows that the return value decides, not the number. The flag is captured by copy and
    // doesn't depend on the loop variable.
    fdiSetGridModelArrayValues(GridModel::Modflow, [hasValues](int cellId, const datasourcerec&, double& value) {
      value = 100.0 * cellId;
      return hasValues;
    });
    gdLayerContourOpts.source = {c.source, 4, 1, 0};
    apply(GRID3D_CONTOURS);
    double maximum = -7, minimum = -7;
    EXPECT_EQ(fnGetDataRange(maximum, minimum, 7, false), c.none);
    EXPECT_EQ(maximum, c.maximum);
    EXPECT_EQ(minimum, c.minimum);
    // The contour source, the hooks and the grid outlive the iteration, so they are put back
    // before the next case builds its own grid.
    gdLayerContourOpts.source = {};
    fdiResetGridModelHooks();
    daDelete3DGridData(0);
  }
}

}  // namespace
