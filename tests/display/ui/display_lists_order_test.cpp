#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "app/ui/graphics/GraphicsWindow.h"
#include "app/ui/graphics/GuiFixture.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/DisplayListBuild.h"
#include "display/DrawScene.h"
#include "display/SceneSteps.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"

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
    window.show();
    while (!window.record().isOpenGL()) QApplication::processEvents();
    ASSERT_EQ(drSetCurrentGraphicsWindow(21, -1), 0);
    dpAddSceneStep(dpSceneStep::Tins, [this](unsigned char force) {
      for (const std::string& name : order) build(name, force);
    });
    dpAddSceneStep(dpSceneStep::Selections, [this](unsigned char force) { build("selections", force); });
  }
  void TearDown() override {
    dpResetSceneSteps();
    drSetCurrentGraphicsWindow(-1, -1);
  }

  void build(const std::string& name, unsigned char force) {
    dpListBuild b;
    b.name = name;
    b.needsRebuild = true;
    b.optionOn = b.objectShown = true;
    b.body = [this, name] {
      dpDrawLine({0, 0, 0}, {1, 1, 0});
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

  bool shown(const std::string& name) {
    const drDisplayList* list = window.record().lists.find(name);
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

TEST_F(DisplayListOrderTest, EscapeLeavesTheListBeingCompiledHiddenAndTheOthersShown) {
  order = {"A", "B", "C"};
  escapeIn = "B";
  EXPECT_EQ(dpDisplayAll(), 1);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(shown("A"));
  EXPECT_FALSE(shown("B"));
  EXPECT_EQ(window.record().lists.find("C"), nullptr) << "builders after the abort do not run";
  EXPECT_EQ(replayed(), (std::vector<std::string>{"A"}));
}

}  // namespace
