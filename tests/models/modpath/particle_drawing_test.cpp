// The particle sets' display lists: when they are rebuilt, where pathlines end at a display time,
// the arrows and the highlight.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "display/RecordingBackEnd.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Projection.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZopaFile.h"

namespace {

// Particle sets are drawn into a back end that records its calls as text, and the tests compare
// those texts. The container c keeps a dirty mark for its sets, so a draw builds the lists that
// are out of date and begins none when nothing has changed. Display options and callbacks are
// shared by the process and are put back after each test. ZoneColouredPathlinesTest at the end
// does the same on a MODFLOW grid, with sets that also pass through an HDF5 file.
class ParticleDrawingTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    build3D(2, 2, 1);
    gdParticleDisp.Exchange(2);
    // The four parts are switched on so that each of a set's four lists has something to draw.
    gdParticleDisp.pathlines.SetOn(1);
    gdParticleDisp.directionArrows.SetOn(1);
    gdParticleDisp.startingLocations.SetOn(1);
    gdParticleDisp.endingLocations.SetOn(1);
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
  }
  void TearDown() override {
    // Deleting sets begins their lists again to empty them, so this has to happen while the
    // recorder is still installed. Left to the destructor of c, it would come after the callbacks
    // are gone.
    c.Clear();
    dpSetDrawingCallbacks(nullptr);
    gdParticleDisp.Exchange(2);
    GridFixture::TearDown();
  }
  // A world-coordinate particle along x with points at t = 0, 10, 20.
  static EParticle straight() {
    EParticle p(0, 0, 0, -1, -1, -1, 0);
    // The time is also used as x, so a position in the results can be read directly as a time.
    for (double t : {0.0, 10.0, 20.0}) p.AddPathPoint(t, 0, 0, t);
    return p;
  }
  // The names of the lists begun since the last call.
  static std::vector<std::string> listsBegun() {
    std::vector<std::string> names;
    for (const std::string& call : recordedCalls())
      if (call.rfind("begin ", 0) == 0) names.push_back(call.substr(6, call.rfind(' ') - 6));
    recordedCalls().clear();
    return names;
  }
  static std::vector<std::string> calls(const char* prefix) {
    std::vector<std::string> found;
    for (const std::string& call : recordedCalls())
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }
  EParticles c{kContainerFemwater};
};

TEST_F(ParticleDrawingTest, AHiddenSetWaitsUntilShown) {
  c.AddParticle(straight(), -1);
  EParticleSet& s = c.GetSet(-1);
  // Taken before the set is renamed below: the list's name must outlast the renaming, while the
  // caption follows the new name.
  const std::string paths = s.ListName("paths");
  s.visible = false;
  c.Draw(false);
  EXPECT_TRUE(listsBegun().empty());
  EXPECT_EQ(s.dirty, kSetDirtyAll) << "the bits stay for the set's next showing";
  s.visible = true;
  c.Draw(false);
  const std::vector<std::string> built = listsBegun();
  EXPECT_EQ(built.size(), 4u);
  EXPECT_EQ(built[0], paths);
  EXPECT_EQ(s.dirty, 0);
  c.Draw(false);
  EXPECT_TRUE(listsBegun().empty()) << "nothing dirty, nothing built";
  s.SetName("renamed");
  EXPECT_EQ(s.ListName("paths"), paths);
  EXPECT_EQ(s.ListCaption("paths"), "PSET_renamed_paths");
}

// A copy made for editing shares its sets' GUIDs and so their list names: its going (Cancel, or a
// set deleted in the dialog) must not empty the lists of the sets it was made from.
TEST_F(ParticleDrawingTest, AnEditedCopyLeavesTheListsOfItsSetsToThem) {
  c.AddParticle(straight(), -1);
  c.Draw(false);
  // Called for its side effect, to drop the lists of the first drawing from the record.
  listsBegun();
  {
    // The inner block ends the copy's life, so both the deletion in it and its destruction have
    // happened before the record is checked.
    EParticles cancelled = c.EditingCopy();
    cancelled.DeleteSet(0);
  }
  EXPECT_TRUE(listsBegun().empty()) << "cancelled edits leave the drawn set as it was";
  EParticles kept = c.EditingCopy();
  c.ApplyEditedSets(kept, 0);
  EXPECT_TRUE(listsBegun().empty()) << "the edited set takes over the lists of the one it replaces";
  EParticles emptied = c.EditingCopy();
  emptied.DeleteSet(0);
  c.ApplyEditedSets(emptied, -1);
  // The four lists are begun once more to be emptied, as no set is left that would draw into them.
  EXPECT_EQ(listsBegun().size(), 4u) << "a set deleted in the dialog takes its drawing with it on OK";
}

// The recording lambdas below capture nothing, so they reach their list through this function.
std::vector<int>& drawModes() {
  static std::vector<int> modes;
  return modes;
}

// Every list of a set is drawn over the grid's slice in ortho view, and in world space otherwise.
TEST_F(ParticleDrawingTest, InOrthoViewTheListsAreDrawnOnTop) {
  // The callbacks are registered by address, so this local must stay alive while it is installed;
  // the last line of the test puts the shared recorder back before it goes.
  dpDrawingCallbacks noting = recordingCallbacks();
  noting.drawTo = [](double, double, double) { drawModes().push_back(drGetProjectionMode()); };
  noting.symbol = [](double, double, double, int, int) { drawModes().push_back(drGetProjectionMode()); };
  dpSetDrawingCallbacks(&noting);
  c.AddParticle(straight(), -1);
  for (const int ortho : {1, 0}) {
    // The round with 0 comes last and leaves ortho mode off for the tests that follow.
    orSetOrthoMode(ortho);
    drawModes().clear();
    c.Draw(true);
    // An empty list would let the loop below pass without having compared anything.
    ASSERT_FALSE(drawModes().empty());
    for (const int mode : drawModes()) EXPECT_EQ(mode, ortho ? kProjectOnTop : kProjectWorld) << ortho;
    EXPECT_EQ(drGetProjectionMode(), kProjectWorld) << "the lists leave world drawing behind them";
  }
  dpSetDrawingCallbacks(&recordingCallbacks());
}

TEST_F(ParticleDrawingTest, ADisplayTimeEndsThePathlineOnTheWay) {
  struct Case {
    double time;
    std::vector<std::string> points;
  } cases[] = {
      {kWholePathlines, {"move 0 0 0", "draw 10 0 0", "draw 20 0 0"}},
      {15.0, {"move 0 0 0", "draw 10 0 0", "draw 15 0 0"}},
      {10.0 + 1e-12, {"move 0 0 0", "draw 10 0 0", "draw 10 0 0"}},
  };
  const EParticle p = straight();
  for (const Case& k : cases) {
    recordedCalls().clear();
    EXPECT_EQ(p.DrawPath(nullptr, k.time), 0);
    EXPECT_EQ(recordedCalls(), k.points) << k.time;
  }
  EParticle lone(1, 2, 3, -1, -1, -1, 0);
  // A particle without a path draws none and answers 2, where a drawn path answers 0.
  EXPECT_EQ(lone.DrawPath(nullptr, kWholePathlines), 2);
  const Point3d end = lone.GetLocation(true);
  EXPECT_EQ(end.z, 3.0) << "without a path the end is the start";
}

TEST_F(ParticleDrawingTest, ArrowsFollowTheTimeInterval) {
  struct Case {
    double interval, displayTime;
    size_t arrows;
  } cases[] = {{0.0, kWholePathlines, 0}, {-1.0, kWholePathlines, 0}, {5.0, kWholePathlines, 4},
               {5.0, 12.0, 2},            {0.01, kWholePathlines, 0}};
  const EParticle p = straight();
  for (const Case& k : cases) {
    recordedCalls().clear();
    p.DrawArrows(0, k.interval, 10, k.displayTime);
    // Each arrow's head is six facets.
    EXPECT_EQ(calls("facet ").size(), 6 * k.arrows) << k.interval << " " << k.displayTime;
  }
  recordedCalls().clear();
  // An interval of 20 gives a single arrow, at x = 20, and its shaft runs towards the start of the
  // path.
  p.DrawArrows(1, 20.0, 10, kWholePathlines);
  ASSERT_GE(recordedCalls().size(), 2u);
  EXPECT_EQ(recordedCalls()[0], "move 20 0 0") << "a backward arrow points back";
  EXPECT_EQ(recordedCalls()[1], "draw 10 0 0");
  EXPECT_EQ(calls("facet ").size(), 6u);
}

TEST_F(ParticleDrawingTest, TheExclusiveHighlightRestoresTheDrawingState) {
  const EParticle p = straight();
  const int mode = drState().drawMode;
  p.DrawHighlight(true, 0);
  // A copy, since the record is cleared before the second drawing. In exclusive-or drawing a
  // repeat takes the first pass off the screen again, which works just when both make the same
  // calls.
  const std::vector<std::string> first = recordedCalls();
  recordedCalls().clear();
  p.DrawHighlight(true, 0);
  EXPECT_EQ(recordedCalls(), first) << "the second drawing retraces the first";
  EXPECT_EQ(drState().drawMode, mode);
  EXPECT_FALSE(calls("point").empty() && first.empty());
}

// A particle picked in a visible set other than the active one keeps its highlight when the selection
// is drawn again; a hidden set shows none.
TEST_F(ParticleDrawingTest, TheSelectionIsDrawnInEveryVisibleSet) {
  for (const char* name : {"active", "other", "hidden"}) {
    c.NewSet(false, false);
    c.sets.back().name = name;
    c.sets.back().particles = {EParticle(std::string(name) == "other" ? 5.0 : 1.0, 0, 0, -1, -1, -1, 0)};
    c.sets.back().particles[0].flags |= kParticleSelected;
  }
  c.SetActiveSet(0, false);
  c.GetSet(2).visible = false;
  // Pathlines and arrows are off, so the points counted below are the particles themselves: three
  // are selected, and the one in the hidden set is left out.
  gdParticleDisp.pathlines.SetOn(0);
  gdParticleDisp.directionArrows.SetOn(0);
  recordedCalls().clear();
  c.DrawSelected(false);
  EXPECT_EQ(calls("point").size(), 2u) << "the active and the other visible set";
}

// Pathlines coloured by the zone of their starting cell, drawn from sets that a project brought back.
class ZoneColouredPathlinesTest : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    gdParticleDisp.Exchange(2);
    dpSetDrawingCallbacks(&recordingCallbacks());
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    gdParticleDisp.Exchange(2);
    std::filesystem::remove(file);
    ModflowFixture::TearDown();
  }
  // The process number in the name keeps test programs that run at the same time from using one
  // file.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("zone_pathlines_" + std::to_string(::getpid()) + ".h5")).string();
};

TEST_F(ZoneColouredPathlinesTest, ASetMadeReadOrStartedByAParticleTakesTheZoneColours) {
  newSimulation(2, 1, 1);
  // Cell 1 gets IBOUND -3, which is zone 3 without its sign, and the other cell gets zone 1. The
  // particles start in cell 1, so the colour of entry 3 is the one to expect.
  for (gridcellrec* c : ge3DGrid().cells) mfCellRecord(c)->ibound = c->id() == 1 ? -3 : 1;
  // With automatic colours on, the colour set for zone 3 on the next line would not be the one
  // used.
  gdParticleDisp.autoComputeColors = false;
  gdParticleDisp.userZoneColors[3] = drColor{10, 20, 30};
  gdParticleDisp.pathlineColorOption = 1;
  gdParticleDisp.pathlines.SetOn(1);
  EParticles saved(kContainerModflow), read(kContainerModflow);
  saved.NewSet(false, true);
  saved.AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), -1);
  {
    hid_t created = -1;
    ASSERT_GE(xfCreateFile(file.c_str(), &created, true), 0);
    // The handle closes the file at the end of the block, so the written file is complete before
    // it is opened again for reading.
    const H5Handle h5(created, H5Fclose);
    saved.WriteHdf5(h5.get(), -1);
  }
  {
    hid_t opened = -1;
    ASSERT_GE(xfOpenFile(file.c_str(), true, &opened), 0);
    const H5Handle h5(opened, H5Fclose);
    // The temporary group handle lives until the end of this statement, which covers the whole
    // read.
    read.ReadHdf5(h5OpenGroup(h5.get(), "MODFLOW").get());
  }
  ASSERT_EQ(read.GetNumParticles(), 1);
  // The set made here, the one read back and one made by a first particle alike.
  EParticles added(kContainerModflow);
  added.AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), -1);
  for (EParticles* particles : {&saved, &read, &added}) {
    // The path is added after the sets are made or read, and its points carry no cell, so the zone
    // has to come from the particle's starting cell.
    for (double t : {0.0, 5.0}) particles->AddParticlePathPoint(0, t, 0.0, 0.0, t, -1);
    recordedCalls().clear();
    particles->Draw(true);
    const bool zoneColour =
        std::find(recordedCalls().begin(), recordedCalls().end(), "color 10,20,30") != recordedCalls().end();
    EXPECT_TRUE(zoneColour) << "the pathline starts in a cell of zone 3";
  }
}

}  // namespace
