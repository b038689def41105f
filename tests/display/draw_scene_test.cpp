/*
 * Checks a whole drawing pass: which display lists it compiles, what stops it and which requests
 * and flags survive a stop. Three fake builders, A, B and C, are registered as scene steps and run
 * in that order; each keeps a rebuild bit that is cleared only once its list is finished. The
 * recorder's "begin" calls show which lists were started. Escape, failed begins and Shift
 * refreshes are simulated through the user interface, a changed table and the refresh request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/project/ProjectState.h"
#include "display/ColorFill.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySwitches.h"
#include "display/DrawScene.h"
#include "display/RecordingBackEnd.h"
#include "display/SceneSteps.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/DrawState.h"

namespace {

// A builder of one list whose data carries one rebuild bit, as an object kind's builder does.
struct FakeList {
  std::string name;
  unsigned rebuild = 1;
  bool optionOn = true;
  std::function<bool()> body = [] { return false; };

  void build(unsigned char force) {
    dpListBuild b;
    b.name = name;
    // Tests bit 1 through the shared function, so a pending rebuild-all request also makes the
    // list stale.
    b.needsRebuild = dpTestRebuildFlag(rebuild, 1);
    b.optionOn = optionOn;
    b.objectShown = true;
    b.body = body;
    // Clears the bit only when the builder reports the list as built, so a list that was cut short
    // stays flagged for the next pass.
    b.markBuilt = [this] { rebuild &= ~1u; };
    dpBuildList(b, force);
  }
};

class DrawSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dpResetDrawCallbacks();
    dpResetDispAttState();
    dpResetSceneSteps();
    drResetDrawState();
    daResetProjectState();
    recordedCalls().clear();
    dpSetDrawingCallbacks(&recordingCallbacks());
    // The steps keep pointers to the fixture's lists, so TearDown has to remove the steps before
    // those members are destroyed.
    for (FakeList* list : {&a, &b, &c})
      dpAddSceneStep(dpSceneStep::Tins, [list](unsigned char force) { list->build(force); });
  }
  void TearDown() override {
    dpResetSceneSteps();
    dpResetDrawCallbacks();
    dpResetDispAttState();
    daResetProjectState();
  }

  // Picks the names out of the "begin" calls, in order. In "begin tin 1" the name starts at 6 and
  // the last space is at 9, so 9 - 6 = 3 characters give "tin".
  std::vector<std::string> begun() const {
    std::vector<std::string> names;
    for (const std::string& call : recordedCalls())
      if (call.rfind("begin ", 0) == 0) names.push_back(call.substr(6, call.rfind(' ') - 6));
    return names;
  }

  RecordingUserInterface ui;
  FakeList a{"A"}, b{"B"}, c{"C"};
};

TEST_F(DrawSceneTest, BuilderCompilesOnlyWhatIsStaleOrForced) {
  struct Case {
    const char* name;
    unsigned rebuild;
    bool optionOn;
    unsigned char force;
    bool compiled;
    unsigned rebuildAfter;
  };
  const Case cases[] = {
      {"stale and on", 1, true, 0, true, 0},
      {"current", 0, true, 0, false, 0},
      {"stale but option off keeps its flag", 1, false, 0, false, 1},
      {"forced though current", 0, true, 1, true, 0},
      {"forced with option off", 0, false, 1, true, 0},
  };
  for (const Case& k : cases) {
    recordedCalls().clear();
    // A list of its own, built directly and not through a pass, so A, B and C play no part.
    FakeList list{"L"};
    list.rebuild = k.rebuild;
    list.optionOn = k.optionOn;
    list.build(k.force);
    EXPECT_EQ(!begun().empty(), k.compiled) << k.name;
    EXPECT_EQ(list.rebuild, k.rebuildAfter) << k.name;
  }
}

TEST_F(DrawSceneTest, EscapeMidPassIsSilentAndTheNextPassBuildsExactlyTheFlaggedLists) {
  b.body = [this] {
    ui.escapeHeld = true;
    return true;  // stopped for Escape while compiling
  };
  // Returns 1 for a stopped pass. A is finished, B was begun but not completed, and C was not
  // reached, so the next pass has B and C to do.
  EXPECT_EQ(dpDisplayAll(), 1);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(begun(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(a.rebuild, 0u);
  EXPECT_EQ(b.rebuild, 1u) << "the list cut short keeps its flag";
  EXPECT_EQ(c.rebuild, 1u);

  ui.escapeHeld = false;
  b.body = [] { return false; };
  recordedCalls().clear();
  EXPECT_EQ(dpDisplayAll(), 0);
  EXPECT_EQ(begun(), (std::vector<std::string>{"B", "C"}));

  recordedCalls().clear();
  EXPECT_EQ(dpDisplayAll(), 0);
  EXPECT_TRUE(begun().empty()) << "a redraw without changes compiles nothing";
}

// A fill that Escape cut short ends with the pass, so the next faces drawn are not taken into it.
TEST_F(DrawSceneTest, AColourFillCutShortEndsWithThePass) {
  b.body = [this] {
    cnFillRequest r;
    r.values = {1.0, 2.0};
    r.rangeHigh = r.colorHigh = 3.0;
    cnBeginColorFill(r, 1024);
    ui.escapeHeld = true;
    // The body itself returns false, so it is this check that notices Escape and ends the pass
    // while the fill is still prepared.
    dpCheckEscape();
    return false;
  };
  EXPECT_EQ(dpDisplayAll(), 1);
  EXPECT_FALSE(cnIsColorFillPrepared());
}

// Regression: an aborted pass used to drop the rebuild-all request, leaving unreached lists stale.
TEST_F(DrawSceneTest, RebuildAllRequestStandsUntilAPassCompletes) {
  // With the lists' own bits clear, the rebuild-all request is the only reason to compile
  // anything.
  a.rebuild = b.rebuild = c.rebuild = 0;
  dpSetRebuildAll(1);
  a.body = [this] {
    ui.escapeHeld = true;
    return false;
  };
  dpDisplayAll();
  EXPECT_EQ(dpGetRebuildAll(), 1);
  ui.escapeHeld = false;
  a.body = [] { return false; };
  recordedCalls().clear();
  dpDisplayAll();
  // A is compiled again although its body already ran to the end in the stopped pass, because the
  // request still covers every list.
  EXPECT_EQ(begun(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(dpGetRebuildAll(), 0);
}

// Regression: restoring "all or none" turned one modified bit into nine.
TEST_F(DrawSceneTest, DrawingLeavesExactlyTheModifiedBitsItFound) {
  // The builder sets modified bits as a side effect of drawing; the pass has to undo exactly
  // these.
  a.body = [] {
    setProjectModifiedFlags(PM_MODFLOW | PM_ADH, 1);
    return false;
  };
  for (unsigned before : {0u, unsigned(PM_DATA), unsigned(PM_DATA | PM_UTCHEM)}) {
    // Clears all bits first, so each round starts from just the ones in before.
    setProjectModifiedFlags(PM_ALL, 0);
    if (before) setProjectModifiedFlags(before, 1);
    // The last round left A current, and its body would not run again.
    a.rebuild = 1;
    dpDisplayAll();
    for (unsigned bit : {PM_DATA, PM_MODFLOW, PM_TRANSPORT, PM_MODPATH, PM_SEEP2D, PM_FEMWATER, PM_REACTIONS,
                         PM_UTCHEM, PM_ADH})
      EXPECT_EQ(testProjectModifiedFlags(bit) != 0, (before & bit) != 0) << std::hex << before << " bit " << bit;
  }
}

TEST_F(DrawSceneTest, FailedBeginDuringAPassWarnsOnceAndAborts) {
  // A copy of the table with only the begin call changed to report failure; the shared recording
  // table stays as it is.
  dpDrawingCallbacks failing = recordingCallbacks();
  failing.beginDisplayList = [](const char*, unsigned char) { return 0; };
  dpSetDrawingCallbacks(&failing);
  EXPECT_EQ(dpDisplayAll(), 1);
  // One message, not three: the pass stops at the first failing list, whose rebuild bit stays set.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Open GL display failed");
  EXPECT_EQ(a.rebuild, 1u);
  EXPECT_NO_THROW(a.build(0)) << "outside a pass the builder carries on without a list";
}

TEST_F(DrawSceneTest, ShiftRefreshForcesEveryListOnce) {
  // This pass leaves all three lists current, so only the Shift request can bring them back in the
  // next one.
  dpDisplayAll();
  recordedCalls().clear();
  dpRequestRefresh(true);
  dpDisplayAll();
  EXPECT_EQ(begun(), (std::vector<std::string>{"A", "B", "C"}));
  recordedCalls().clear();
  // The Shift request was used up by the pass before, and a plain refresh does not force anything.
  dpRequestRefresh(false);
  dpDisplayAll();
  EXPECT_TRUE(begun().empty());
}

}  // namespace
