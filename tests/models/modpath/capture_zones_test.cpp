// Capture zones: which particles form which zone (well names, the steady-state rules, zone codes),
// one group's TIN becoming a trimmed polygon, and the hand-over of the coverages to the map.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/RecordingBackEnd.h"
#include "display/SceneSteps.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/tin/Tin.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modpath/capture/CaptureZoneDrawing.h"
#include "models/modpath/capture/CaptureZones.h"
#include "models/modpath/particles/ParticleSetItems.h"
#include "models/modpath/particles/Particles.h"

namespace {

constexpr int kWell = 3;

class CaptureZonesTest : public ModflowFixture {
 protected:
  void TearDown() override {
    mpModflowParticles().Clear();
    feDeleteAllCoverages(&mpCaptureZoneCoverages());
    mpCaptureZoneCoverages() = {};
    feDeleteAllCoverages(nullptr);
    feResetCoverageList(nullptr, false);
    gdParticleDisp.delineationOption = kDelineateByWell;
    ModflowFixture::TearDown();
  }
  // One particle per cell given, each with a straight pathline of three points.
  static EParticleSet& setWithParticles(const std::vector<int>& cells, int direction) {
    EParticles& particles = mpModflowParticles();
    particles.NewSet(false, true);
    particles.SetDirection(direction, -1);
    for (int cell : cells) particles.AddParticle(EParticle(0.5, 0.5, 0.5, cell, -1, -1, kParticleModflow), -1);
    return particles.GetSet(-1);
  }
  // A well in the middle cell of a 3 x 1 x 1 simulation and, in the current set, three particles
  // released in it whose paths leave north, east and west; false when the well is refused.
  bool wellWithThreeDivergingPaths() {
    newSimulation(3, 1, 1);
    const BcCellSeries rates = {{-1.0}};
    if (!mfModelData()->AddBcCells(kWell, {2}, {""}, {"w"}, {1}, {0}, &rates)) return false;
    EParticleSet& set = setWithParticles({2, 2, 2}, 1);
    const double ends[3][2] = {{0.0, 10.0}, {10.0, 0.0}, {-10.0, 0.0}};
    for (int i = 0; i < 3; ++i) {
      set.particles[i].AddPathPoint(15.0, 5.0, 1.0, 0.0);
      set.particles[i].AddPathPoint(15.0 + ends[i][0], 5.0 + ends[i][1], 1.0, 1.0);
    }
    return true;
  }
  // Whether a display pass recorded the capture-zone list, and the list's drawing calls.
  struct Recorded {
    bool list = false;
    std::size_t draws = 0;
    std::vector<std::string> calls;  // within the list
  };
  static Recorded display() {
    recordedCalls().clear();
    dpRunSceneSteps(dpSceneStep::Modpath, dpSceneStep::Modpath, 0, false);
    Recorded r;
    bool inList = false;
    for (const std::string& call : recordedCalls()) {
      if (call.rfind("begin Modpath_CaptureZones", 0) == 0) inList = r.list = true;
      else if (call == "end") inList = false;
      else if (inList && call.rfind("draw", 0) == 0) ++r.draws;
      if (inList) r.calls.push_back(call);
    }
    return r;
  }
  static std::vector<std::vector<int>> groupCells(const EParticleSet& set, int delineation) {
    std::vector<std::vector<int>> out;
    for (const mpCaptureZoneGroup& g : mpGroupCaptureZoneParticles(set, delineation)) {
      std::vector<int>& cells = out.emplace_back();
      for (const EParticle* p : g.particles) cells.push_back(p->cell);
    }
    return out;
  }
};

TEST_F(CaptureZonesTest, WellsOfOneNameFormOneZoneInNameOrder) {
  newSimulation(5, 1, 1);
  // Cells 1..5: "b" pumps, "a" pumps, "a" pumps, "c" injects, "a" injects.
  const BcCellSeries rates = {{-1.0}, {-2.0}, {-3.0}, {4.0}, {0.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kWell, {1, 2, 3, 4, 5}, {"", "", "", "", ""}, {"b", "a", "a", "c", "a"},
                                        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, &rates));
  const std::vector<int> cells = {5, 1, 2, 3, 4, 3};
  struct Case {
    bool steady;
    int direction;
    std::vector<std::vector<int>> groups;
  } cases[] = {
      {true, 1, {{2, 3, 3}, {1}}},           // backward: only the pumping wells
      {true, 0, {{5}, {4}}},                 // forward: injection (and rate 0) wells only
      {false, 0, {{2, 3, 3, 5}, {1}, {4}}},  // transient: every well, whatever rate and direction
  };
  for (const Case& c : cases) {
    mfSimulation()->steadyState = c.steady ? 1 : 0;
    EXPECT_EQ(groupCells(setWithParticles(cells, c.direction), kDelineateByWell), c.groups)
        << "steady " << c.steady << " direction " << c.direction;
  }
}

TEST_F(CaptureZonesTest, ZoneCodesInTheOrderTheParticlesReachThem) {
  newSimulation(4, 1, 1);
  const int ibound[] = {1, 1, 2, -1};
  for (gridcellrec* c : ge3DGrid().cells) mfCellRecord(c)->ibound = ibound[c->id() - 1];
  const EParticleSet& set = setWithParticles({1, 3, 2, 4, 3}, 0);
  EXPECT_EQ(groupCells(set, kDelineateByZoneCode), (std::vector<std::vector<int>>{{1, 2}, {3, 3}, {4}}));
  std::vector<int> zones;
  for (const mpCaptureZoneGroup& g : mpGroupCaptureZoneParticles(set, kDelineateByZoneCode)) zones.push_back(g.zone);
  EXPECT_EQ(zones, (std::vector<int>{1, 2, -1})) << "negative codes are zones of their own";
}

EParticle withPath(const std::vector<std::pair<double, double>>& points) {
  EParticle p(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow);
  double t = 0.0;
  for (const auto& [x, y] : points) p.AddPathPoint(x, y, 1.0, t++);
  return p;
}

TEST_F(CaptureZonesTest, SharedPointsBecomeOneVertex) {
  newSimulation(1, 1, 1);
  const EParticle a = withPath({{0, 0}, {0, -10}}), b = withPath({{0, 0}, {10, 0}}), c = withPath({{0, 0}, {0, 0}});
  mpCaptureGroup group;
  for (const EParticle* p : {&a, &b, &c}) mpiAddSlocToTin(group, *p);
  ASSERT_NE(group.tin, nullptr);
  EXPECT_EQ(tnGetActiveTin(), group.tin);
  EXPECT_EQ(group.tin->vertices.count, 3) << "the shared start point is one vertex";
  ASSERT_EQ(group.polylines.size(), 3u);
  EXPECT_EQ(group.polylines[2].size(), 2u) << "one link per point, both on one vertex";
  EXPECT_EQ(group.polylines[2][0], group.polylines[0][0]);
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &mpCaptureZoneCoverages(), false, nullptr);
  mpiFinishCaptureGroup(group, coverage, 7, 0.98);
  EXPECT_EQ(group.tin, nullptr) << "the TIN is deleted";
  EXPECT_EQ(tnGetTinCount(), 0);
  ASSERT_GT(coverage->arcs.count, 0);
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) EXPECT_EQ(arc->props.beginLayer, 7);
}

// One triangle: its long edge goes when thin enough, unless it joins consecutive points of a pathline.
TEST_F(CaptureZonesTest, TrimmingPeelsThinBoundaryTrianglesButKeepsPathlineEdges) {
  newSimulation(1, 1, 1);
  struct Case {
    std::vector<std::vector<std::pair<double, double>>> paths;
    double ratio;
    bool polygon;
  } cases[] = {
      {{{{0, 0}, {10, 1}, {20, 0}}}, 0.98, false},    // 20 / 20.1 reaches the ratio
      {{{{0, 0}, {10, 1}, {20, 0}}}, 0.999, true},    // below it
      {{{{0, 0}, {20, 0}}, {{10, 1}}}, 0.98, true},   // the long edge is a pathline segment
  };
  for (const Case& c : cases) {
    mpCaptureGroup group;
    for (const auto& path : c.paths) mpiAddSlocToTin(group, withPath(path));
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &mpCaptureZoneCoverages(), false, nullptr);
    mpiFinishCaptureGroup(group, coverage, 0, c.ratio);
    EXPECT_EQ(coverage->polygons.count > 1, c.polygon) << "ratio " << c.ratio << ", paths " << c.paths.size();
  }
}

TEST_F(CaptureZonesTest, CaptureZonesToArcsMovesTheCoveragesToTheMap) {
  ASSERT_TRUE(wellWithThreeDivergingPaths());
  const EParticleSet& set = mpModflowParticles().GetSet(-1);
  mpModflowParticles().NewSet(false, false);  // a set without particles gets no coverage
  mpBuildCaptureZones();
  EXPECT_EQ(mpCaptureZoneCoverages().count, 1);
  EXPECT_EQ(mpCaptureZoneSet(mpCaptureZoneCoverages().head), 0);
  EXPECT_EQ(mpCaptureZoneCoverages().head->GetName(), set.GetName());

  const int mapCoverages = feCoverageList.count;
  mpCaptureZonesToArcs();
  EXPECT_EQ(feCoverageList.count, mapCoverages + 1);
  EXPECT_EQ(mpCaptureZoneCoverages().count, 0);
  EXPECT_EQ(mpCaptureZoneCoverages().head, nullptr);
  coveragerec* last = feCoverageList.head;
  while (last->next) last = last->next;
  EXPECT_NE(last->treeItem, nullptr) << "under the map root";
  EXPECT_GT(last->arcs.count, 0);
  EXPECT_TRUE(mpTakeCaptureZonesHandedOver());
  EXPECT_FALSE(mpTakeCaptureZonesHandedOver());
}

// The capture-zone list holds the zones in whatever view it is built, so that a later change to the
// plan view (which does not rebuild it) shows them.
TEST_F(CaptureZonesTest, TheZoneListHoldsTheZonesWhateverTheViewItIsBuiltIn) {
  ASSERT_TRUE(wellWithThreeDivergingPaths());
  mpBuildCaptureZones();
  ASSERT_EQ(mpCaptureZoneCoverages().count, 1);
  mpInstallCaptureZoneDrawing();
  gdParticleDisp.captureZoneBoundary.SetOn(1);
  dpSetDrawingCallbacks(&recordingCallbacks());
  // The recorded calls from the list's begin to its end.
  auto listCalls = [](int bearing, int dip) {
    maSetViewAngles(bearing, dip);
    gdParticleDisp.captureZoneBoundary.SetDirty(1);
    recordedCalls().clear();
    dpRunSceneSteps(dpSceneStep::Modpath, dpSceneStep::Modpath, 0, false);
    std::size_t lines = 0;
    bool inList = false;
    for (const std::string& call : recordedCalls()) {
      if (call.rfind("begin Modpath_CaptureZones", 0) == 0) inList = true;
      else if (call == "end") inList = false;
      else if (inList && call.rfind("draw", 0) == 0) ++lines;
    }
    return lines;
  };
  const std::size_t plan = listCalls(0, 90);
  const std::size_t front = listCalls(0, 0);
  maResetViewRecord();
  dpSetDrawingCallbacks(nullptr);
  EXPECT_GT(plan, 0u);
  EXPECT_EQ(front, plan);
}

// After Capture Zone -> Arcs the zones are the map's: the next display records their list again, empty,
// and does not build them anew.
TEST_F(CaptureZonesTest, HandingTheZonesToTheMapEmptiesTheirList) {
  ASSERT_TRUE(wellWithThreeDivergingPaths());
  mpInstallCaptureZoneDrawing();
  gdParticleDisp.captureZoneBoundary.SetOn(1);
  gdParticleDisp.captureZoneFill.SetOn(1);
  gdParticleDisp.captureZoneBoundary.SetDirty(1);
  dpSetDrawingCallbacks(&recordingCallbacks());
  maSetViewAngles(0, 90);
  const Recorded built = display();
  const int mapCoverages = feCoverageList.count;
  mpCaptureZonesToArcs();
  const Recorded handedOver = display();
  maResetViewRecord();
  dpSetDrawingCallbacks(nullptr);
  EXPECT_TRUE(built.list);
  EXPECT_GT(built.draws, 0u);
  EXPECT_EQ(feCoverageList.count, mapCoverages + 1);
  EXPECT_TRUE(handedOver.list) << "recorded again after the hand-over";
  EXPECT_EQ(handedOver.draws, 0u);
  EXPECT_EQ(mpCaptureZoneCoverages().count, 0) << "not built anew";
}

// Only the redraw that follows the hand-over shows no zones. Handed over while their display was off
// or the grid hidden, the zones come back, built anew, once they are switched on or the grid shown.
TEST_F(CaptureZonesTest, ZonesShownAgainAfterAHandOverAreBuiltAnew) {
  ASSERT_TRUE(wellWithThreeDivergingPaths());
  mpInstallCaptureZoneDrawing();
  enum Hidden { kDisplayOff, kGridHidden };
  for (Hidden hidden : {kDisplayOff, kGridHidden}) {
    SCOPED_TRACE(hidden == kDisplayOff ? "display off" : "grid hidden");
    gdParticleDisp.captureZoneFill.SetOn(0);
    gdParticleDisp.captureZoneBoundary.SetOn(hidden == kDisplayOff ? 0 : 1);
    ge3DGrid().visible = hidden != kGridHidden;
    dpSetDrawingCallbacks(&recordingCallbacks());
    maSetViewAngles(0, 90);
    mpCaptureZonesToArcs();
    const Recorded whileHidden = display();
    if (hidden == kDisplayOff) gdParticleDisp.captureZoneBoundary.SetOn(1);
    ge3DGrid().visible = true;
    gdParticleDisp.captureZoneBoundary.SetDirty(1);
    const Recorded shown = display();
    maResetViewRecord();
    dpSetDrawingCallbacks(nullptr);
    EXPECT_FALSE(whileHidden.list);
    EXPECT_EQ(mpCaptureZoneCoverages().count, 1);
    EXPECT_TRUE(shown.list);
    EXPECT_GT(shown.draws, 0u);
  }
}

// A set hidden in the explorer or in the sets dialog takes its zone off the picture at the next redraw,
// and brings it back when shown again; the zones are not built anew for it.
TEST_F(CaptureZonesTest, AHiddenSetsZoneLeavesThePicture) {
  ASSERT_TRUE(wellWithThreeDivergingPaths());
  EParticleSet& set = mpModflowParticles().GetSet(-1);
  ETreeItemPartSet node(&set);
  struct Way {
    const char* name;
    std::function<void(bool)> show;
  } ways[] = {
      {"explorer", [&node](bool shown) { node.SetVisible(shown ? 1 : 0, true); }},
      {"sets dialog",
       [&set](bool shown) {
         set.visible = shown;
         mpModflowParticles().SetDisplayDirty(true);
       }},
  };
  mpInstallCaptureZoneDrawing();
  gdParticleDisp.captureZoneBoundary.SetOn(1);
  gdParticleDisp.captureZoneBoundary.SetDirty(1);
  dpSetDrawingCallbacks(&recordingCallbacks());
  maSetViewAngles(0, 90);
  const Recorded built = display();
  const coveragerec* zones = mpCaptureZoneCoverages().head;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.show(false);
    const Recorded hidden = display();
    way.show(true);
    const Recorded shown = display();
    EXPECT_TRUE(hidden.list) << "the list is made again";
    EXPECT_EQ(hidden.draws, 0u);
    EXPECT_TRUE(shown.list);
    EXPECT_EQ(shown.draws, built.draws);
    EXPECT_EQ(mpCaptureZoneCoverages().head, zones) << "not built anew";
  }
  maResetViewRecord();
  dpSetDrawingCallbacks(nullptr);
  EXPECT_GT(built.draws, 0u);
}

// Sets moved or deleted in the explorer: each zone is still drawn by its own set's check, the hidden
// set's zone staying off the picture.
TEST_F(CaptureZonesTest, AZoneFollowsItsSetWhenTheSetsAreMovedOrDeleted) {
  struct Case {
    const char* name;
    void (*change)();
  } cases[] = {
      {"moved", [] { mpModflowParticles().MoveSet(1, 0); }},
      {"deleted", [] { mpModflowParticles().DeleteSet(0); }},
  };
  ASSERT_TRUE(wellWithThreeDivergingPaths());
  // A set of three paths from the well, reaching as far as given.
  const auto addSet = [](double reach, bool visible) {
    EParticleSet& set = setWithParticles({2, 2, 2}, 1);
    set.visible = visible;
    const double ends[3][2] = {{0.0, 1.0}, {1.0, 0.0}, {-1.0, 0.0}};
    for (int i = 0; i < 3; ++i) {
      set.particles[i].AddPathPoint(15.0, 5.0, 1.0, 0.0);
      set.particles[i].AddPathPoint(15.0 + reach * ends[i][0], 5.0 + reach * ends[i][1], 1.0, 1.0);
    }
  };
  mpInstallCaptureZoneDrawing();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mpModflowParticles().Clear();
    addSet(10.0, false);
    addSet(20.0, true);
    gdParticleDisp.captureZoneBoundary.SetOn(1);
    gdParticleDisp.captureZoneBoundary.SetDirty(1);
    dpSetDrawingCallbacks(&recordingCallbacks());
    maSetViewAngles(0, 90);
    const Recorded before = display();
    c.change();
    const Recorded after = display();
    maResetViewRecord();
    dpSetDrawingCallbacks(nullptr);
    EXPECT_GT(before.draws, 0u);
    EXPECT_EQ(after.calls, before.calls) << "the shown set's zone only";
  }
}

// The zone-code array edits the size of IBOUND: inactive cells stay inactive, constant heads keep
// their sign, and a code 0 changes nothing.
TEST_F(CaptureZonesTest, ZoneCodesStoreIntoIbound) {
  newSimulation(4, 1, 1);
  const int ibound[] = {1, -1, 0, 2};
  for (gridcellrec* c : ge3DGrid().cells) mfCellRecord(c)->ibound = ibound[c->id() - 1];
  mfintarray3d codes = mfNewIntArray3D(0);
  mfFillIntArray3DFromCells(kArrayZoneType, codes, false);
  for (auto& row : codes[0])
    for (int& v : row) v = v == 2 ? 0 : 3;
  mfStoreIntArrayInCells(kArrayZoneType, codes, false);
  std::vector<int32_t> after;
  mfGetIboundVector(after);
  EXPECT_EQ(after, (std::vector<int32_t>{3, -3, 0, 2}));
}

}  // namespace
