/*
 * Builds display lists in a real graphics window and checks their order, their visibility and the
 * thread they run on. The fixture's Tins step builds the lists named in order, one after another,
 * and its Selections step adds one more. dpDisplayAll runs the steps, after which the tests read
 * the window's record or its painted image. The members order and escapeIn steer build(), so they
 * must be set before dpDisplayAll. The thread test skips the steps and calls the list functions
 * directly.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/ui/graphics/GraphicsWindow.h"
#include "app/ui/graphics/GuiFixture.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/DisplayListBuild.h"
#include "display/DrawScene.h"
#include "display/LegendLists.h"
#include "display/SceneSteps.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/WindowImage.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

class DisplayListOrderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void SetUp() override {
    drResetDrawState();
    dpResetDrawCallbacks();
    dpResetDispAttState();
    dpResetSceneSteps();
    window.resize(64, 48);
    // The window is shown before it is made current under its id, 21. A failed ASSERT in SetUp
    // keeps the test body from running.
    ASSERT_TRUE(showAndWait(window));
    ASSERT_EQ(drSetCurrentGraphicsWindow(21, -1), 0);
    dpAddSceneStep(dpSceneStep::Tins, [this](unsigned char force) {
      for (const std::string& name : order) build(name, force);
    });
    dpAddSceneStep(dpSceneStep::Selections, [this](unsigned char force) { build("selections", force); });
  }
  void TearDown() override {
    // The steps hold a pointer to this fixture, so they are removed before it goes away.
    dpResetSceneSteps();
    drSetCurrentGraphicsWindow(-1, -1);
  }

  void build(const std::string& name, unsigned char force) {
    dpListBuild b;
    b.name = name;
    // Asks for a rebuild each time, so every pass runs the body again.
    b.needsRebuild = true;
    b.optionOn = b.objectShown = true;
    b.body = [this, name] {
      dpDrawLine({0, 0, 0}, {1, 1, 0});
      // Only the list named in escapeIn simulates a held Escape key. Returning true from the body
      // reports the abort to dpBuildList.
      if (name != escapeIn) return false;
      ui.escapeHeld = true;
      return true;
    };
    dpBuildList(b, force);
  }

  std::vector<std::string> replayed() {
    std::vector<std::string> names;
    for (const drDisplayList* list : window.record().lists.replayOrder()) names.push_back(list->name);
    return names;
  }

  // A screen-space fill over the whole window.
  static void fillWindow(const drColor& color) {
    dpSetColor(color);
    // The corners match the 64 by 48 size set in SetUp.
    const Point3d corners[] = {{0, 0, 0}, {64, 0, 0}, {64, 48, 0}, {0, 48, 0}};
    dpDrawFacet(4, corners, nullptr, 0, nullptr, 0, 1);
  }

  uint32_t centrePixel() {
    int w = 0, h = 0;
    const std::vector<uint32_t> rows = drGetWindowImage(&w, &h);
    // Rows lie one after another: for a 64 by 48 image the index is 24 * 64 + 32 = 1568. An empty
    // image gives 0, which cannot pass for the expected red.
    return rows.empty() ? 0 : rows[static_cast<size_t>(h / 2) * w + w / 2];
  }

  bool shown(const std::string& name) {
    const drDisplayList* list = window.record().lists.find(name);
    // False both for a hidden list and for one that does not exist; tests that need the difference
    // use find().
    return list && list->shown;
  }

  RecordingUserInterface ui;
  CGraphicsWindow window{21};
  std::vector<std::string> order;
  std::string escapeIn;
};

TEST_F(DisplayListOrderTest, ListsAreDrawnInTheOrderLastShownWithSelectionsLast) {
  order = {"B", "A"};
  EXPECT_EQ(dpDisplayAll(), 0);
  EXPECT_EQ(replayed(), (std::vector<std::string>{"B", "A", "selections"}));
  order = {"A", "B"};
  EXPECT_EQ(dpDisplayAll(), 0);
  EXPECT_EQ(replayed(), (std::vector<std::string>{"A", "B", "selections"}))
      << "A existed before B was created, yet is drawn first once shown first";
}

// Stands for the main frame: answers every call carried over from another thread without running it.
struct AnsweringCaller : GuiThreadCaller {
  int calls = 0;
  int callBlocking(const std::function<int()>&) override {
    ++calls;
    // A value that the direct call in the test below does not return (it gives 1), so a 7 must
    // have come from here.
    return 7;
  }
};

// Called from the application thread, each list operation that issues OpenGL commands is carried
// over to the UI thread, returns the UI thread's answer and leaves the chain to the UI thread.
TEST_F(DisplayListOrderTest, ListOperationsFromAnotherThreadGoThroughTheUiThread) {
  // Made before the caller is installed, so that list A really exists when the thread asks to
  // delete it.
  ASSERT_EQ(drBeginDisplayList("A", 1), 1);
  drEndDisplayList();
  AnsweringCaller caller;
  ouSetGuiThreadCaller(&caller);
  int begun = 0, deleted = 0, depth = 0;
  std::thread application([&] {
    begun = drBeginDisplayList("B", 1);
    drEndDisplayList();
    drDrawDisplayLists();
    drCallDisplayList("A");
    deleted = drDeleteDisplayList("A");
    depth = drSetDepthWriteOff(1);
  });
  // The thread writes its results through references, so they may be read, and the caller removed,
  // only after the join.
  application.join();
  ouSetGuiThreadCaller(nullptr);
  // Six operations, six calls: those without a result are carried over too.
  EXPECT_EQ(caller.calls, 6);
  EXPECT_EQ(begun, 7);
  EXPECT_EQ(deleted, 7);
  EXPECT_EQ(depth, 7);
  EXPECT_TRUE(shown("A")) << "the application thread did not delete it itself";
  EXPECT_EQ(window.record().lists.find("B"), nullptr);
  EXPECT_FALSE(drIsRecordingDisplayList());
}

TEST_F(DisplayListOrderTest, EscapeLeavesTheListBeingCompiledHiddenAndTheOthersShown) {
  order = {"A", "B", "C"};
  escapeIn = "B";
  // A is finished, B is aborted with result 1, and C and the selections are not reached, so only A
  // is replayed.
  EXPECT_EQ(dpDisplayAll(), 1);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(shown("A"));
  EXPECT_FALSE(shown("B"));
  EXPECT_EQ(window.record().lists.find("C"), nullptr) << "builders after the abort do not run";
  EXPECT_EQ(replayed(), (std::vector<std::string>{"A"}));
}

// Every legend of either column lies above what the overlay pass draws (here a drawing object
// filling the window), the map legend as much as the model legends.
TEST_F(DisplayListOrderTest, LegendsLieAboveTheOverlays) {
  std::string legend;
  // The name is captured by reference, so the one step builds whichever legend the loop has just
  // set.
  dpAddSceneStep(dpSceneStep::Legends, [&legend](unsigned char force) {
    dpListBuild b;
    b.name = legend;
    b.needsRebuild = b.optionOn = b.objectShown = true;
    b.body = [] {
      fillWindow({255, 0, 0, 0});
      return false;
    };
    dpBuildLegendList(b, 0, force);
  });
  dpAddSceneStep(dpSceneStep::DrawingObjects, [](unsigned char) {
    drSetProjectionMode(kProjectScreen);
    fillWindow({0, 0, 255, 0});
    drSetProjectionMode(kProjectWorld);
  });
  for (const char* name : {"Legend_Modflow", "Legend_Scatter", "Legend_Map", "Legend_ContourOrIso"}) {
    SCOPED_TRACE(name);
    legend = name;
    EXPECT_EQ(dpDisplayAll(), 0);
    EXPECT_TRUE(shown(name));
    // Red sits in the low byte of a pixel, so the blue fill on top would read 0xFF0000.
    EXPECT_EQ(centrePixel(), 0x0000FFu) << "the legend's red, not the drawing object's blue";
    // Without this, the red of an earlier legend could hide that a later one lies below the
    // overlay.
    drDeleteDisplayList(name);
  }
}

}  // namespace
