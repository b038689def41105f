// Particle picking and selection in a plan view of one pixel per unit: a starting point within 8
// pixels wins over a closer pathline of its set, a click box beeps, selection draws a highlight
// once, deleting by cell takes earlier selections along, and pathlines become arcs.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/AnySelection.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridFixture.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/modpath/particles/ParticleSelectTools.h"
#include "models/modpath/particles/Particles.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"

namespace {

class ParticleSelectionTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    usePlanViewOnePixelPerUnit();
    particles.NewSet(false, true);
  }
  void TearDown() override {
    // The program's own containers go empty for the tests that follow.
    mpModflowParticles().Clear();
    mpFemwaterParticles().Clear();
    feDeleteAllCoverages(nullptr);
    feResetCoverageList(nullptr, false);
    GridFixture::TearDown();
  }
  // A particle in world coordinates with a pathline through the points given.
  void add(double x, double y, const std::vector<std::pair<double, double>>& path, int cell = -1) {
    EParticle p(x, y, 0.0, cell, -1, -1, 0);
    double t = 0.0;
    for (const auto& [px, py] : path) p.AddPathPoint(px, py, 0.0, t++);
    // Straight into the set: adding through the container invalidates the pathlines held.
    particles.GetSet(0).particles.push_back(p);
  }
  static IntPoint2d screen(double x, double y) { return maWorldToScreenRounded({x, y, 0.0}); }
  std::pair<int, int> nearest(double x, double y) {
    const IntPoint2d at = screen(x, y);
    return particles.FindNearest(at.x, at.y);
  }
  EParticles particles{kContainerFemwater};
};

TEST_F(ParticleSelectionTest, NearestParticleByStartingPointBeforePathline) {
  add(0.0, 0.0, {});
  add(100.0, 100.0, {{100.0, 100.0}, {5.0, 1.0}, {5.0, -100.0}});  // passes 1 pixel from (5, 0)
  add(200.0, 0.0, {{200.0, 0.0}, {200.0, 50.0}});
  struct Case {
    double x, y;
    std::pair<int, int> found;
  } cases[] = {
      {5.0, 0.0, {0, 0}},      // the start 5 pixels away wins over the pathline 1 pixel away
      {5.0, -50.0, {0, 1}},    // only a pathline is near
      {207.0, 25.0, {0, 2}},   // 7 pixels from a pathline
      {209.0, 25.0, {-1, -1}}, // 9 pixels
      {150.0, -50.0, {-1, -1}},
  };
  for (const Case& c : cases) EXPECT_EQ(nearest(c.x, c.y), c.found) << c.x << ", " << c.y;
  particles.GetSet(0).visible = false;
  EXPECT_EQ(nearest(5.0, 0.0), std::make_pair(-1, -1)) << "hidden sets are not picked";
}

TEST_F(ParticleSelectionTest, SelectionMarksOnceAndAClickBoxSelectsNothing) {
  add(0.0, 0.0, {{0.0, 0.0}, {3.0, 4.0}});
  add(50.0, 0.0, {});
  EParticleSet& set = particles.GetSet(0);
  EXPECT_TRUE(set.SelectParticle(0));
  EXPECT_FALSE(set.SelectParticle(0)) << "a second highlight would erase the first";
  const IntPoint2d at = screen(50.0, 0.0);
  EXPECT_TRUE(particles.SelectNearest(at.x, at.y));
  EXPECT_EQ(particles.GetNumSelected(), 2);

  std::vector<Point3d> points;
  std::vector<double> lengths, times;
  particles.GetSelectedPathInfo(points, lengths, times);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(lengths[0], 5.0);
  EXPECT_DOUBLE_EQ(times[0], 1.0);
  EXPECT_DOUBLE_EQ(points[1].x, 50.0);

  particles.UnselectAll(false);
  EXPECT_EQ(particles.GetNumSelected(), 0);
  EXPECT_FALSE(particles.SelectInRectangle(at.x, at.y)) << "no window: the box stays a click";
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(particles.GetNumSelected(), 0);

  const IntPoint2d a = screen(-10, -10), b = screen(10, -10), c = screen(10, 10), d = screen(-10, 10);
  const IntPoint2d polygon[] = {a, b, c, d};
  particles.SelectInPolygon(polygon, 4);
  EXPECT_TRUE(set.particles[0].IsSelected());
  EXPECT_FALSE(set.particles[1].IsSelected());
  particles.SelectAll(false);
  EXPECT_EQ(particles.GetNumSelected(), 2);
}

TEST_F(ParticleSelectionTest, DeletingACellTakesEarlierSelectionsAlong) {
  add(0.0, 0.0, {}, 4);
  add(1.0, 0.0, {}, 5);
  add(2.0, 0.0, {}, 6);
  add(3.0, 0.0, {}, 4);
  EParticleSet& set = particles.GetSet(0);
  set.SelectParticle(1);
  particles.DeleteParticlesInCell(4, -1);
  ASSERT_EQ(set.particles.size(), 1u);
  EXPECT_EQ(set.particles[0].cell, 6);
  particles.DeleteParticlesInCell(6, 7);  // a bad set index does nothing
  EXPECT_EQ(set.particles.size(), 1u);
}

TEST_F(ParticleSelectionTest, NodeParticlesGoOnlyWhenPlacedAroundTheNode) {
  particles.AddParticle(EParticle(0, 0, 0, -1, -1, 3, kParticleNearNode), -1);
  particles.AddParticle(EParticle(0, 0, 0, -1, -1, 3, 0), -1);
  particles.AddParticle(EParticle(0, 0, 0, -1, -1, 2, kParticleNearNode), -1);
  particles.DeleteParticlesAroundNode(3, -1);
  ASSERT_EQ(particles.GetSet(0).particles.size(), 2u);
  EXPECT_EQ(particles.GetSet(0).particles[1].node, 2);
}

TEST_F(ParticleSelectionTest, PathlinesToArcs) {
  add(0.0, 0.0, {});
  EXPECT_EQ(particles.PathlinesToArcs(nullptr), 0);
  EXPECT_EQ(feCoverageList.count, 0) << "no pathline, no coverage";
  add(0.0, 0.0, {{0.0, 0.0}});  // one point: no arc
  add(1.0, 0.0, {{1.0, 0.0}, {2.0, 1.0}, {3.0, 1.0}});
  EXPECT_EQ(particles.PathlinesToArcs(nullptr), 1);
  ASSERT_EQ(feCoverageList.count, 1);
  const coveragerec* coverage = feCoverageList.head;
  EXPECT_EQ(coverage->GetName(), "Pathlines");
  ASSERT_EQ(coverage->arcs.count, 1);
  const farcrec* arc = coverage->arcs.head;
  EXPECT_DOUBLE_EQ(arc->startNode->x, 1.0);
  EXPECT_DOUBLE_EQ(arc->endNode->x, 3.0);
  EXPECT_NE(arc->vertices, nullptr);
}

// The status line tells of the selected particles of the 3D grid: one by its start, length and time, several by
// their count and the range and mean of their lengths and times.
TEST_F(ParticleSelectionTest, TheStatusLineTellsOfTheSelectedParticles) {
  mpInstallParticleSelectTools();
  EParticles& grid = mpModflowParticles();
  grid.NewSet(false, true);
  const auto addTo = [&grid](double x, const std::vector<std::pair<double, double>>& path) {
    EParticle p(x, 0.0, 2.0, -1, -1, -1, 0);
    double t = 0.0;
    for (const auto& [px, py] : path) p.AddPathPoint(px, py, 2.0, t += 2.0);
    grid.GetSet(0).particles.push_back(p);
  };
  addTo(1.5, {{1.5, 0.0}, {4.5, 4.0}});                // length 5, time 2
  addTo(10.0, {{10.0, 0.0}, {10.0, 6.0}, {10.0, 7.0}});  // length 7, time 4
  const struct {
    std::vector<int> selected;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{0}, "Location x: 1.5 y: 0 z: 2; Length: 5, Total Time: 2"},
      {{0, 1}, "Number selected: 2; Lengths - Min: 5; Max: 7; Avg.: 6; Times - Min: 2; Max: 4; Avg.: 3"},
  };
  for (const auto& c : cases) {
    grid.UnselectAll(false);
    for (int index : c.selected) grid.GetSet(0).SelectParticle(index);
    XYZFInfo info;
    EXPECT_EQ(GetSelectionInfo(info), !c.selected.empty()) << c.text;
    EXPECT_EQ(info.text, c.text);
    if (!c.selected.empty()) { EXPECT_EQ(info.kind, kToolSelect3DGridParticles); }
  }
  grid.DeleteAllParticles();
}

TEST_F(ParticleSelectionTest, SelectedStartingLocationsAreSomethingSelected) {
  mpInstallParticleSelectTools();
  for (EParticles* container : {&mpModflowParticles(), &mpFemwaterParticles()}) {
    container->NewSet(false, true);
    container->GetSet(0).particles.push_back(EParticle(1.0, 0.0, 0.0, -1, -1, -1, 0));
    EXPECT_FALSE(seAnythingSelected());
    container->GetSet(0).SelectParticle(0);
    EXPECT_TRUE(seAnythingSelected()) << (container == &mpFemwaterParticles() ? "3D mesh" : "3D grid");
    container->UnselectAll(false);
    EXPECT_FALSE(seAnythingSelected());
  }
}

TEST_F(ParticleSelectionTest, ARightClickOnAStartingLocationOpensAPopUpOnlyOnThe3DGrid) {
  mpInstallParticleSelectTools();
  std::vector<int> menus;
  edSetToolContextMenuHost([&menus](int menu, int, int, const std::vector<int>&) { menus.push_back(menu); });
  MouseToolEvent right;
  right.button = 3;
  const IntPoint2d at = screen(1.0, 0.0);
  for (int tool : {kToolSelect3DMeshParticles, kToolSelect3DGridParticles}) {
    EParticles& container = tool == kToolSelect3DMeshParticles ? mpFemwaterParticles() : mpModflowParticles();
    container.NewSet(false, true);
    container.GetSet(0).particles.push_back(EParticle(1.0, 0.0, 0.0, -1, -1, -1, 0));
    tnSetCurrentTool(tool);
    edDispatchToolEvent(right, 0, at.x, at.y);
  }
  edSetToolContextMenuHost(nullptr);
  tnSetCurrentTool(0);
  EXPECT_EQ(menus, std::vector<int>{576}) << "none on the 3D mesh's, \"Particle Starting Locations\" on the 3D grid's";
}

// Without Shift or Control a click starts the selection afresh, also on a starting location that is
// selected already; Shift takes the clicked one out and keeps the others. Either way the change is
// told on, so the coordinate bar shows the selection as it now is.
TEST_F(ParticleSelectionTest, APlainClickOnASelectedStartingLocationKeepsOnlyIt) {
  mpInstallParticleSelectTools();
  edSetToolContextMenuHost([](int, int, int, const std::vector<int>&) {});
  struct Case {
    int button;
    bool shift;
    std::vector<bool> selected;
  };
  const Case cases[] = {{1, false, {true, false}}, {3, false, {true, false}}, {1, true, {false, true}}};
  const IntPoint2d at = screen(1.0, 0.0);
  for (int tool : {kToolSelect3DGridParticles, kToolSelect3DMeshParticles}) {
    EParticles& container = tool == kToolSelect3DMeshParticles ? mpFemwaterParticles() : mpModflowParticles();
    container.NewSet(false, true);
    EParticleSet& set = container.GetSet(0);
    set.particles = {EParticle(1.0, 0.0, 0.0, -1, -1, -1, 0), EParticle(60.0, 0.0, 0.0, -1, -1, -1, 0)};
    tnSetCurrentTool(tool);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(tool) + " button " + std::to_string(c.button) + (c.shift ? " shift" : ""));
      set.SelectParticle(0);
      set.SelectParticle(1);
      MouseToolEvent event;
      event.button = c.button;
      event.shift = c.shift ? 1 : 0;
      seSetSelectionChanged(0);
      edDispatchToolEvent(event, 0, at.x, at.y);
      EXPECT_EQ((std::vector<bool>{set.particles[0].IsSelected(), set.particles[1].IsSelected()}), c.selected);
      EXPECT_EQ(seGetSelectionChanged(), 1) << "the coordinate bar and the plots follow the change";
      container.UnselectAll(false);
    }
  }
  edSetToolContextMenuHost(nullptr);
  tnSetCurrentTool(0);
}

// Select All and Select With Poly take the 3D grid's starting locations; under the 3D mesh's tool
// Select All says to choose a select tool and no polygon routine answers.
TEST_F(ParticleSelectionTest, SelectAllAndPolygonReachOnlyThe3DGridsStartingLocations) {
  mpInstallParticleSelectTools();
  RecordingUserInterface ui;
  struct Case {
    int tool;
    const char* what;
    bool selects;
  };
  const Case cases[] = {{kToolSelect3DGridParticles, "3D grid", true}, {kToolSelect3DMeshParticles, "3D mesh", false}};
  const IntPoint2d a = screen(-5.0, -5.0), b = screen(5.0, 5.0);
  const IntPoint2d square[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
  for (const Case& c : cases) {
    EParticles& container = c.tool == kToolSelect3DMeshParticles ? mpFemwaterParticles() : mpModflowParticles();
    container.NewSet(false, true);
    container.GetSet(0).particles.push_back(EParticle(1.0, 0.0, 0.0, -1, -1, -1, 0));
    tnSetCurrentTool(c.tool);
    seSelectAllByTool();
    EXPECT_EQ(container.GetNumSelected(), c.selects ? 1 : 0) << c.what;
    const std::vector<std::string> expected =
        c.selects ? std::vector<std::string>{} : std::vector<std::string>{"You must choose one of the select tools first"};
    EXPECT_EQ(ui.takeMessageTexts(), expected) << c.what;
    container.UnselectAll(false);
    EXPECT_EQ(seSelectInScreenPolyByTool(c.tool, square, 4), c.selects) << c.what;
    EXPECT_EQ(container.GetNumSelected(), c.selects ? 1 : 0) << c.what;
    container.UnselectAll(false);
  }
  tnSetCurrentTool(0);
}

}  // namespace
