// What the attribute dialogs of the drawing objects are shown and what their answers change: the
// defaults of the kind and every selected object of it, nothing on Cancel, nothing for a mixed
// selection.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "core/settings/SettingsStore.h"
#include "edit/drawing/DrawingAttributes.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr uint32_t kRed = 0x0000FF, kBlue = 0xFF0000;

class DrawingAttributesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mwInitDrawingDefaults(2);
    mwSetDrawingAttributeDialogs({[this](LineAttributeChoice& c) {
                                    shownLine = c;
                                    if (answerLine) c = *answerLine;
                                    return ok;
                                  },
                                  [this](RectOvalAttributeChoice& c) {
                                    shownShape = c;
                                    if (answerShape) c = *answerShape;
                                    return ok;
                                  },
                                  [this](TextAttributeChoice& c) {
                                    shownText = c;
                                    if (answerText) c = *answerText;
                                    return ok;
                                  }});
  }
  void TearDown() override {
    mwSetDrawingAttributeDialogs({});
    seClearSelectedDrawingLines(true);
    seClearSelectedDrawingShapes(true);
    seClearSelectedDrawingTexts(true);
    mwFreeAllDrawingObjects();
    mwInitDrawingDefaults(2);
  }
  static DrawingObject& selected(int kind, const char* text = "") {
    DrawingObject& object = mwAddDrawingObject(kind);
    object.text = text;
    mwSetDrawingObjectSelected(object, true);
    return object;
  }

  RecordingUserInterface ui;
  bool ok = true;
  std::optional<LineAttributeChoice> shownLine, answerLine;
  std::optional<RectOvalAttributeChoice> shownShape, answerShape;
  std::optional<TextAttributeChoice> shownText, answerText;
};

TEST_F(DrawingAttributesTest, SeveralTextsKeepTheirStringsWhenTheDialogLeavesItEmpty) {
  DrawingObject& a = selected(kDrawingText, "a");
  DrawingObject& b = selected(kDrawingText, "b");
  answerText = TextAttributeChoice{kRed, 2, "", 3, kBlue};
  ASSERT_TRUE(mwEditTextAttributes());
  EXPECT_EQ(shownText->text, "") << "several texts show no string";
  EXPECT_EQ(a.text, "a");
  EXPECT_EQ(b.text, "b");
  EXPECT_EQ(a.line.GetColorRef(), kRed);
  EXPECT_EQ(b.line.GetColorRef(), kRed);
  EXPECT_EQ(mwDrawingDefaults(DrawingListKind::Texts).line.GetColorRef(), kRed);

  answerText->text = "new";
  mwSetDrawingObjectSelected(b, false);
  ASSERT_TRUE(mwEditTextAttributes());
  EXPECT_EQ(shownText->text, "a") << "one text shows its own string";
  EXPECT_EQ(a.text, "new");
  EXPECT_EQ(b.text, "b");
}

TEST_F(DrawingAttributesTest, BothEndsShowsAsTheDialogsLastKindAndCancelChangesNothing) {
  DrawingObject& line = selected(kDrawingLine);
  line.arrowType = kArrowBothEnds;
  ok = false;
  answerLine = LineAttributeChoice{5, 1, kRed, 0, 20, 9};
  EXPECT_FALSE(mwEditLineAttributes());
  EXPECT_EQ(shownLine->arrowKind, 3);
  EXPECT_EQ(line.arrowType, kArrowBothEnds);
  EXPECT_EQ(line.line.width, 1);
  EXPECT_EQ(mwDrawingDefaults(DrawingListKind::Lines).line.width, 1);

  ok = true;
  answerLine->arrowKind = 3;
  ASSERT_TRUE(mwEditLineAttributes());
  EXPECT_EQ(line.arrowType, kArrowBothEnds) << "the dialog's both ends is stored as 4";
  EXPECT_EQ(line.line.width, 5);
  EXPECT_EQ(line.line.GetColorRef(), kRed);
  EXPECT_EQ(line.arrowLength, 20);
  EXPECT_EQ(line.arrowWidth, 9);
}

// The dialog lists none, start, end, both; the record keeps 2 for a head at the first vertex and 1
// for one at the last, so the dialog's "Start" must put the head where the line begins.
TEST_F(DrawingAttributesTest, ArrowPlacementsMeanTheSameEndInTheDialogAndOnTheLine) {
  struct Case {
    int stored, shown;
  } cases[] = {{kArrowNone, 0}, {kArrowAtStart, 1}, {kArrowAtEnd, 2}, {kArrowBothEnds, 3}};
  DrawingObject& line = selected(kDrawingLine);
  for (const Case& c : cases) {
    line.arrowType = c.stored;
    answerLine.reset();
    ASSERT_TRUE(mwEditLineAttributes());
    EXPECT_EQ(shownLine->arrowKind, c.shown) << "stored " << c.stored;
    EXPECT_EQ(line.arrowType, c.stored) << "the unchanged answer keeps the head where it was";
  }
  for (const Case& c : cases) {
    answerLine = *shownLine;
    answerLine->arrowKind = c.shown;
    ASSERT_TRUE(mwEditLineAttributes());
    EXPECT_EQ(line.arrowType, c.stored) << "chosen " << c.shown;
    EXPECT_EQ(mwDrawingDefaults(DrawingListKind::Lines).arrowType, c.stored) << "chosen " << c.shown;
  }
}

TEST_F(DrawingAttributesTest, RectangleDefaultsChangedWithNothingSelectedGoToTheNextRectangle) {
  answerShape = RectOvalAttributeChoice{3, 0, kBlue, true, kRed, 5};
  ASSERT_TRUE(mwEditRectOvalAttributes());
  EXPECT_FALSE(shownShape->filled) << "the defaults have no fill";
  const DrawingObject& next = mwAddDrawingObject(kDrawingRectangle);
  EXPECT_EQ(next.line.width, 3);
  EXPECT_EQ(next.fillPattern, 5);
  EXPECT_EQ(drColorToRGB(next.fillColor), kRed);

  answerShape->filled = false;
  ASSERT_TRUE(mwEditRectOvalAttributes());
  EXPECT_EQ(mwDrawingDefaults(DrawingListKind::Shapes).fillPattern, kNoFillPattern);
}

TEST_F(DrawingAttributesTest, TheCommandRunsTheDialogOfTheOneSelectedKindOnly) {
  struct Case {
    const char* name;
    std::initializer_list<int> kinds;
    bool warned, line, shape, text;
  } cases[] = {
      {"rectangle and text", {kDrawingRectangle, kDrawingText}, true, false, false, false},
      {"line and oval", {kDrawingLine, kDrawingOval}, true, false, false, false},
      {"two texts", {kDrawingText, kDrawingText}, false, false, false, true},
      {"an oval", {kDrawingOval}, false, false, true, false},
      {"a line", {kDrawingLine}, false, true, false, false},
      {"nothing", {}, false, false, false, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    ui.messages.clear();
    shownLine.reset(), shownShape.reset(), shownText.reset();
    for (int kind : c.kinds) selected(kind);
    mwDrawingAttributesCommand();
    ASSERT_EQ(ui.messages.size(), c.warned ? 1u : 0u) << c.name;
    if (c.warned) {
      EXPECT_EQ(ui.messages[0].text,
                "You may only change attributes if one type of drawing object is selected.  You have selected more "
                "than one drawing object type.");
    }
    EXPECT_EQ(shownLine.has_value(), c.line) << c.name;
    EXPECT_EQ(shownShape.has_value(), c.shape) << c.name;
    EXPECT_EQ(shownText.has_value(), c.text) << c.name;
  }
}

TEST(DrawingDefaultsSettingsTest, TheDefaultsComeBackFromTheSettingsAndMode2ResetsThem) {
  stClearSettings();
  mwInitDrawingDefaults(2);
  DrawingObject& lines = mwDrawingDefaults(DrawingListKind::Lines);
  DrawingObject& shapes = mwDrawingDefaults(DrawingListKind::Shapes);
  DrawingObject& texts = mwDrawingDefaults(DrawingListKind::Texts);
  lines.arrowType = kArrowBothEnds, lines.line.width = 3;
  shapes.fillPattern = 5, shapes.line.SetOn(0);
  texts.fillStyle = 2;
  const std::string path = ::testing::TempDir() + "/drawing-defaults.txt";
  ASSERT_TRUE(stOpenTextExport(path));
  stBeginSection("Map Draw Tools");
  mwExchangeDrawingDefaults(true);
  stCloseSettings();

  mwInitDrawingDefaults(2);
  EXPECT_EQ(lines.arrowType, kArrowNone);
  ASSERT_TRUE(stReadSettingsFile(path));
  mwInitDrawingDefaults(0);
  EXPECT_EQ(lines.arrowType, kArrowBothEnds);
  EXPECT_EQ(lines.line.width, 3);
  EXPECT_EQ(shapes.fillPattern, 5);
  EXPECT_EQ(shapes.line.IsOn(), 0) << "rectangles and ovals switched off stay off";
  EXPECT_EQ(texts.fillStyle, 2);
  EXPECT_EQ(texts.font, 2);
  stClearSettings();
  mwInitDrawingDefaults(2);
  std::remove(path.c_str());
}

// Settings files may hold different rectangle attributes under "MRect" and "MRect Rect": the
// latter is read last and wins.
TEST(DrawingDefaultsSettingsTest, TheRectangleKeysReadLastGiveTheShapesOutline) {
  stClearSettings();
  mwInitDrawingDefaults(2);
  EDispAttLine older, newer;
  older.SetAll(0, kRed, 2, 1);
  newer.SetAll(1, kBlue, 5, 3);
  const std::string path = ::testing::TempDir() + "/drawing-rect-keys.txt";
  ASSERT_TRUE(stOpenTextExport(path));
  stBeginSection("Map Draw Tools");
  older.Exchange("Map Draw Tools", "MRect", 1);
  newer.Exchange("Map Draw Tools", "MRect Rect", 1);
  stCloseSettings();

  ASSERT_TRUE(stReadSettingsFile(path));
  mwInitDrawingDefaults(1);
  const EDispAttLine& shapes = mwDrawingDefaults(DrawingListKind::Shapes).line;
  EXPECT_EQ(shapes.IsOn(), 1);
  EXPECT_EQ(shapes.GetColorRef(), kBlue);
  EXPECT_EQ(shapes.width, 5);
  EXPECT_EQ(shapes.style, 3);
  stClearSettings();
  mwInitDrawingDefaults(2);
  std::remove(path.c_str());
}

}  // namespace
