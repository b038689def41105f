// Which grid lists a pass compiles and shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/ContourLabels.h"
#include "display/RecordingBackEnd.h"
#include "display/SceneSteps.h"
#include "geom/grid/GridTextureMaps.h"
#include "geom/grid/GridRecord.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/CurrentParticleSets.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridContourLabelDrawing.h"
#include "geom/grid/OrthoView.h"
#include "wingui/draw/Projection.h"

namespace {

// Compiled: the pattern compiles a stale list only with its option on; shown: option, object and
// the list's own conditions.
struct Decision {
  bool compiled, shown;
};

std::map<std::string, Decision> decide(const std::vector<dpListBuild>& builds) {
  std::map<std::string, Decision> out;
  for (const dpListBuild& b : builds)
    out[b.name] = {b.needsRebuild && b.optionOn && b.objectShown, b.optionOn && b.objectShown && b.shownExtra};
  return out;
}

// The 3D grid's lists of both passes.
std::vector<dpListBuild> every3DGridBuild() {
  std::vector<dpListBuild> builds = gd3DGridListBuilds();
  for (dpListBuild& b : gd3DGridTranslucentListBuilds()) builds.push_back(std::move(b));
  return builds;
}

std::vector<std::string> namesOf(const std::vector<dpListBuild>& builds) {
  std::vector<std::string> names;
  for (const dpListBuild& b : builds) names.push_back(b.name);
  return names;
}

using GridDisplayListTest = GridFixture;

TEST_F(GridDisplayListTest, ContourTypeMovesContoursFromTheFacesToTheLayers) {
  build3D(2, 2, 2);
  const int savedMethod = cnGetContourOptions(4).method;
  cnGetContourOptions(4).method = kContourLinearAndFill;
  gd3DGridDisp.gridContours.SetOn(1);
  gd3DGridDisp.contourType = kGridContours;
  auto before = decide(every3DGridBuild());
  EXPECT_TRUE(before["3dGrid_FilledContours"].shown);
  EXPECT_TRUE(before["3dGrid_LinearContours"].shown);
  EXPECT_FALSE(before["3dGrid_LayerFilledContours"].shown);

  gd3DGridDisp.contourType = kLayerContours;
  auto after = decide(every3DGridBuild());
  for (const char* hidden : {"3dGrid_FilledContours", "3dGrid_LinearContours"}) {
    EXPECT_FALSE(after[hidden].shown) << hidden;
    EXPECT_FALSE(after[hidden].compiled) << hidden << " is hidden without being rebuilt";
  }
  for (const char* shown : {"3dGrid_LayerFilledContours", "3dGrid_LayerLinearContours"}) {
    EXPECT_TRUE(after[shown].shown) << shown;
    EXPECT_TRUE(after[shown].compiled) << shown;
  }

  // An ortho slice is contoured over its cells whatever the type: the face contours are the general view's.
  gd3DGridDisp.contourType = kGridContours;
  orSetOrthoMode(1);
  auto ortho = decide(every3DGridBuild());
  orSetOrthoMode(0);
  for (const char* hidden : {"3dGrid_FilledContours", "3dGrid_LinearContours"}) EXPECT_FALSE(ortho[hidden].shown) << hidden;
  for (const char* shown : {"3dGrid_LayerFilledContours", "3dGrid_LayerLinearContours"})
    EXPECT_TRUE(ortho[shown].shown) << shown;
  gd3DGridDisp.contourType = kLayerContours;
  cnGetContourOptions(4).method = savedMethod;
}

TEST_F(GridDisplayListTest, InactiveCellsAloneBuildTheTwoDimensionalCellsButHideThem) {
  gridcreaterec p;
  p.is2D = 1;
  p.lengthX = p.lengthY = 10.0;
  p.numCellsX = p.numCellsY = 2;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  gd2DGridDisp.SetDefaults();
  gd2DGridDisp.cell.SetOn(0);
  gd2DGridDisp.inactiveCell.SetOn(1);
  auto lists = decide(gd2DGridListBuilds());
  EXPECT_TRUE(lists["2dGrid_Cells"].compiled);
  EXPECT_FALSE(lists["2dGrid_Cells"].shown);
  gd2DGridDisp.cell.SetOn(1);
  EXPECT_TRUE(decide(gd2DGridListBuilds())["2dGrid_Cells"].shown);
}

// A triad's size on screen is fixed, so its list is rebuilt on every forced pass and while its line
// attribute is dirty; its text switch shows it.
TEST_F(GridDisplayListTest, TriadListsRebuildWhileTheirOrientationIsDirty) {
  build3D(2, 2, 2);
  gd3DGridDisp.ijkFont.SetOn(1);
  gd3DGridDisp.ijkOrientation.SetDirty(1);
  auto find = [](const char* name) {
    for (dpListBuild& b : gd3DGridListBuilds())
      if (b.name == name) return b;
    return dpListBuild{};
  };
  dpListBuild triad = find("3dGrid_IJKTriad");
  EXPECT_TRUE(triad.needsRebuild && triad.optionOn && triad.objectShown);
  triad.markBuilt();
  EXPECT_FALSE(find("3dGrid_IJKTriad").needsRebuild);
  gd3DGridDisp.ijkFont.SetOn(0);
  EXPECT_FALSE(find("3dGrid_IJKTriad").optionOn) << "the line switch alone does not show it";
}

TEST(CurrentParticleSets, OnlyContainersHoldingParticlesUpdate) {
  int modpathUpdates = 0, femwaterUpdates = 0;
  gdSetParticleContainer(gdParticleKind::Modpath, {[] { return 0; }, [&] { ++modpathUpdates; }, nullptr});
  gdSetParticleContainer(gdParticleKind::Femwater, {[] { return 12; }, [&] { ++femwaterUpdates; }, nullptr});
  gdUpdateCurrentParticleSets();
  EXPECT_EQ(modpathUpdates, 0);
  EXPECT_EQ(femwaterUpdates, 1);
  gdSetParticleContainer(gdParticleKind::Modpath, {});
  gdSetParticleContainer(gdParticleKind::Femwater, {});
  gdUpdateCurrentParticleSets();
  EXPECT_EQ(femwaterUpdates, 1) << "a container taken back holds none";
}

// Every grid contour list that is shown brings in the contour legend, lines as well as fills.
TEST_F(GridDisplayListTest, EveryShownContourListRaisesTheContourLegend) {
  build3D(2, 2, 2);
  build2D(2, 2);
  const int saved3D = cnGetContourOptions(4).method, saved2D = cnGetContourOptions(2).method;
  cnGetContourOptions(4).method = kContourLinearAndFill;
  cnGetContourOptions(2).method = kContourLinear;
  gd3DGridDisp.gridContours.SetOn(1);
  gd2DGridDisp.displayContours.SetOn(1);
  struct Case {
    int contourType;
    const char* lists[2];
  } cases[] = {
      {kGridContours, {"3dGrid_FilledContours", "3dGrid_LinearContours"}},
      {kLayerContours, {"3dGrid_LayerFilledContours", "3dGrid_LayerLinearContours"}},
  };
  auto raises = [](const std::vector<dpListBuild>& builds, const std::string& name) {
    for (const dpListBuild& b : builds) {
      if (b.name != name) continue;
      dpSetContourLegendFlag(0);
      if (b.onShown) b.onShown();
      return dpGetContourLegendFlag() != 0;
    }
    ADD_FAILURE() << "no list " << name;
    return false;
  };
  for (const Case& c : cases) {
    gd3DGridDisp.contourType = c.contourType;
    const std::vector<dpListBuild> builds = every3DGridBuild();
    for (const char* name : c.lists) EXPECT_TRUE(raises(builds, name)) << name;
  }
  EXPECT_TRUE(raises(gd2DGridListBuilds(), "2dGrid_LinearContours"));
  EXPECT_FALSE(raises(gd2DGridListBuilds(), "2dGrid_Nodes"));
  dpSetContourLegendFlag(0);
  gd3DGridDisp.contourType = kLayerContours;
  cnGetContourOptions(4).method = saved3D;
  cnGetContourOptions(2).method = saved2D;
  gd2DGridDisp.SetDefaults();
}

// The colour fills of the 3D grid are translucent: drawn after every opaque list, except while a
// slice is shown, when they lie between the slice's faces and its cells.
TEST_F(GridDisplayListTest, TheThreeDimensionalFillsComeInTheTranslucentPassUnlessASliceIsShown) {
  build3D(2, 2, 2);
  const std::vector<std::string> fills = {"3dGrid_LayerFilledContours", "3dGrid_FilledContours"};
  auto contains = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  const std::vector<std::string> general = namesOf(gd3DGridListBuilds());
  EXPECT_EQ(namesOf(gd3DGridTranslucentListBuilds()), fills);
  for (const std::string& fill : fills) EXPECT_FALSE(contains(general, fill)) << fill;

  orSetOrthoMode(1);
  const std::vector<std::string> slice = namesOf(gd3DGridListBuilds());
  const bool translucentEmpty = gd3DGridTranslucentListBuilds().empty();
  orSetOrthoMode(0);
  EXPECT_TRUE(translucentEmpty);
  ASSERT_GE(slice.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(slice.begin(), slice.begin() + 4),
            (std::vector<std::string>{"3dGrid_Faces", fills[0], fills[1], "3dGrid_Cells"}));
}

// While a slice is shown the texture list is still decided, between the slice's faces and its
// cells, so that a texture shown before the slice does not stay on screen.
TEST_F(GridDisplayListTest, TheSliceViewStillDecidesTheTextureListBeforeTheCells) {
  build3D(2, 2, 2);
  gd3DGridDisp.textureMap.SetOn(1);
  dpSetDrawingCallbacks(&recordingCallbacks());
  auto begun = [] {
    recordedCalls().clear();
    ge3DGrid().displayDirty = ~0u;
    dpDisplay3DGridLists(0);
    std::vector<std::string> names;
    for (const std::string& call : recordedCalls())
      if (call.rfind("begin ", 0) == 0) names.push_back(call.substr(6, call.find(' ', 6) - 6));
    return names;
  };
  const std::vector<std::string> general = begun();
  orSetOrthoMode(1);
  const std::vector<std::string> slice = begun();
  orSetOrthoMode(0);
  dpSetDrawingCallbacks(nullptr);
  gd3DGridDisp.textureMap.SetOn(0);
  EXPECT_EQ(std::find(general.begin(), general.end(), "3dGrid_TextureMap"), general.end())
      << "the general view leaves it to the translucent pass";
  const auto texture = std::find(slice.begin(), slice.end(), "3dGrid_TextureMap");
  const auto cells = std::find(slice.begin(), slice.end(), "3dGrid_Cells");
  ASSERT_NE(texture, slice.end());
  EXPECT_LT(texture - slice.begin(), cells - slice.begin());
}

std::vector<int>& sliceDrawModes() {
  static std::vector<int> modes;
  return modes;
}

// In a slice view the grid's own lists are drawn over the slice's faces, like the models drawn on
// the grid: arrows, numbers and contours at the cell centres would otherwise hide under the faces.
TEST_F(GridDisplayListTest, InASliceViewTheGridListsAreDrawnOnTop) {
  build3D(2, 2, 2);
  activateCellVectors(ge3DGrid());
  gd3DGridDisp.faces.SetOn(1);
  gd3DGridDisp.cells.SetOn(1);
  gd3DGridDisp.vectors.SetOn(1);
  gd3DGridDisp.cellNumber.SetOn(1);
  dpDrawingCallbacks noting = recordingCallbacks();
  noting.drawTo = [](double, double, double) { sliceDrawModes().push_back(drGetProjectionMode()); };
  noting.line = [](const Point3d*, const Point3d*) { sliceDrawModes().push_back(drGetProjectionMode()); };
  noting.facet = [](int, const Point3d*, const Point3d*, int, const drColor*, int, int) {
    sliceDrawModes().push_back(drGetProjectionMode());
  };
  noting.text = [](const char*, const Point3d*, const drColor*, const double*, FontHandle, int, int) {
    sliceDrawModes().push_back(drGetProjectionMode());
  };
  dpSetDrawingCallbacks(&noting);
  // The contour labels come in the overlay pass, over the slice as well.
  gd3DGridDisp.gridContours.SetOn(1);
  const unsigned char labelsWereOn = cnGetLabelOptions().attributes.IsOn();
  cnGetLabelOptions().attributes.SetOn(1);
  ge3DGrid().contourLabels = new contourlabelrec{nullptr, {5, 5, 5}, {6, 5, 5}, 0.0, 1.5};
  dpResetSceneSteps();
  gdInstallGridContourLabels();
  for (const int slice : {1, 0}) {
    orSetOrthoMode(slice);
    sliceDrawModes().clear();
    ge3DGrid().displayDirty = ~0u;
    dpDisplay3DGridLists(1);
    const std::size_t listed = sliceDrawModes().size();
    dpRunSceneSteps(dpSceneStep::Grid3DLabels, dpSceneStep::Grid3DLabels, 1, false);
    EXPECT_GT(listed, 0u);
    EXPECT_GT(sliceDrawModes().size(), listed) << "the label is drawn";
    for (const int mode : sliceDrawModes()) EXPECT_EQ(mode, slice ? kProjectOnTop : kProjectWorld) << slice;
    EXPECT_EQ(drGetProjectionMode(), kProjectWorld) << "the lists leave world drawing behind them";
  }
  dpResetSceneSteps();
  cnGetLabelOptions().attributes.SetOn(labelsWereOn);
  dpSetDrawingCallbacks(nullptr);
}

// The 2D grid's lists in their drawing order.
TEST_F(GridDisplayListTest, TheTwoDimensionalListsComeInTheirDrawingOrder) {
  EXPECT_EQ(namesOf(gd2DGridListBuilds()),
            (std::vector<std::string>{"2dGrid_Faces", "2dGrid_Cells", "2dGrid_LinearContours", "2dGrid_Boundary",
                                      "2dGrid_Vector_Arrows", "2dGrid_Nodes", "2dGrid_ScalarVals",
                                      "2dGrid_CellNumbers", "2dGrid_NodeNumbers", "2dGrid_ij", "2dGrid_ijk"}));
}

// Each 2D grid list is rebuilt on its own bit of the rebuild word, and only on that one.
TEST_F(GridDisplayListTest, EachTwoDimensionalListRebuildsOnItsOwnBit) {
  build2D(2, 2);
  const std::map<std::string, unsigned> bits = {
      {"2dGrid_Faces", 0x8000},       {"2dGrid_Cells", 0x20},       {"2dGrid_LinearContours", 0x4},
      {"2dGrid_Boundary", 0x40},      {"2dGrid_Vector_Arrows", 0x80}, {"2dGrid_Nodes", 0x100},
      {"2dGrid_ScalarVals", 0x2000},  {"2dGrid_CellNumbers", 0x200}, {"2dGrid_NodeNumbers", 0x400},
      {"2dGrid_ij", 0x800}};
  for (const auto& [name, bit] : bits) {
    ge2DGrid().displayDirty = bit;
    for (const dpListBuild& b : gd2DGridListBuilds())
      if (bits.count(b.name)) {
        EXPECT_EQ(b.needsRebuild, b.name == name) << b.name << " with bit " << std::hex << bit;
      }
  }
}

// A text list selects its attribute's font before it begins: glyph lists made inside a list being
// compiled would end it after its first text.
TEST_F(GridDisplayListTest, EveryTextListSelectsItsOwnFontBeforeItBegins) {
  build2D(2, 2);
  build3D(2, 2, 2);
  struct Case {
    const char* list;
    EDispAttFontKVX& font;
  };
  const Case cases[] = {
      {"2dGrid_ScalarVals", gd2DGridDisp.scalarValue},     {"2dGrid_CellNumbers", gd2DGridDisp.cellNumber},
      {"2dGrid_NodeNumbers", gd2DGridDisp.nodeNumber},     {"2dGrid_ij", gd2DGridDisp.ijIndices},
      {"2dGrid_ijk", gd2DGridDisp.ijText},                 {"3dGrid_CellNum", gd3DGridDisp.cellNumber},
      {"3dGrid_NodeNumbers", gd3DGridDisp.nodeNumber},     {"3dGrid_IJKIndices", gd3DGridDisp.ijkIndicesFill},
      {"3dGrid_IJKTriad", gd3DGridDisp.ijkFont},           {"3dGrid_ScalarValues", gd3DGridDisp.scalarValue},
  };
  std::vector<FontHandle> saved;
  FontHandle next = 11;
  for (const Case& c : cases) {
    saved.push_back(c.font.font);
    c.font.font = next++;
  }
  std::vector<dpListBuild> builds = gd2DGridListBuilds();
  for (dpListBuild& b : gd3DGridListBuilds()) builds.push_back(std::move(b));
  for (const Case& c : cases) {
    const auto b = std::find_if(builds.begin(), builds.end(), [&](const dpListBuild& x) { return x.name == c.list; });
    ASSERT_NE(b, builds.end()) << c.list;
    EXPECT_EQ(b->font, std::optional<FontHandle>(c.font.font)) << c.list;
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) cases[i].font.font = saved[i];
  EXPECT_FALSE(std::find_if(builds.begin(), builds.end(), [](const dpListBuild& x) {
                 return x.name == "2dGrid_Cells";
               })->font.has_value())
      << "a list without text selects no font";
}

}  // namespace
