/*
 * Checks how a scroll bar carries a bound number: the value is mapped from its range onto a thumb
 * position of 0 to 65535, and steps, drags and dialog scroll codes bring a new value back into the
 * bound variable. A typical test adds a fake bar, sets its range, binds a variable and then
 * scrolls through the control's record or the dialog call. The range comes before the binding,
 * because binding is what clamps the value and places the thumb. The fake controls keep the
 * position, text and focus they are given for the checks.
 */
#include <gtest/gtest.h>

#include "FakeControls.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/ScrollValues.h"

namespace {

constexpr int kScrollValuesDialog = 6;
enum { kOk = 1, kBar = 30, kText = 31 };

class ScrollValuesTest : public BindingTest {
 protected:
  FakeControl& bar(bool upright) {
    FakeControl& control = add(kScrollValuesDialog, kBar, LegacyClass::ScrollBar);
    control.upright = upright;
    return control;
  }
  // Works once bar() has added the control, since the record is looked up by dialog and item
  // number.
  static controlrec* record() { return wnDialogControl(kScrollValuesDialog, kBar); }
  static std::vector<int> queuedCodes() {
    std::vector<int> codes;
    for (const wnEvent& e : wnQueuedEvents()) codes.push_back(e.code);
    return codes;
  }
};

// Upright bars mirror the thumb: 5 in 0..10 lies at 32767.5, which gives 32767 on a horizontal bar
// and 65535 - 32767 = 32768 on an upright one. Without a range the value is the thumb position
// itself.
TEST_F(ScrollValuesTest, ShownValuesGoOnTheThumbUprightBarsReadingTopHigh) {
  struct Case {
    const char* name;
    bool upright, ranged;
    int value, position;
  } cases[] = {
      {"middle of 0..10", false, true, 5, 32767},
      {"upright middle of 0..10", true, true, 5, 32768},
      {"no range, low end", false, false, 0, 0},
      {"no range, high end", false, false, 65535, 65535},
      {"clamped into the range", false, true, 12, 65535},
  };
  for (const Case& c : cases) {
    FakeControl& control = bar(c.upright);
    int value = c.value;
    if (c.ranged) wnSetIntRange(kScrollValuesDialog, kBar, 0, 10);
    ASSERT_EQ(wnBindInt(kScrollValuesDialog, kBar, &value), 1) << c.name;
    EXPECT_EQ(control.position, c.position) << c.name;
    // Binding writes the clamped number back to the caller's variable, so 12 becomes 10.
    EXPECT_EQ(value, c.ranged ? std::min(c.value, 10) : c.value) << c.name;
    // The binding holds the address of this pass's local value, so it is dropped before the next
    // pass, which also starts without the range set here.
    wnResetBindings();
  }
}

TEST_F(ScrollValuesTest, AStepMovesTheValueAndAHorizontalBarWritesItIntoItsLinkedText) {
  bar(false);
  FakeControl& text = add(kScrollValuesDialog, kText, LegacyClass::Static);
  int value = 50;
  wnSetIntRange(kScrollValuesDialog, kBar, 0, 100);
  wnBindInt(kScrollValuesDialog, kBar, &value);
  wnLinkItems(kScrollValuesDialog, kBar, kText);
  // 60 in 0..100 gives 0.6 * 65535 = 39321. The position argument of 0 plays no part, because a
  // step other than zero counts from the bound value.
  EXPECT_EQ(wnScrollBoundValue(record(), 10, 0), 39321);
  EXPECT_EQ(value, 60);
  EXPECT_EQ(text.content, "60");
  EXPECT_EQ(wnScrollBoundValue(record(), 100, 0), 65535) << "kept within the range";
  EXPECT_EQ(value, 100);
  // With a step of 0 the position is the input: 16384 / 65535 * 100 is just over 25, which the int
  // keeps as 25.
  EXPECT_EQ(wnScrollBoundValue(record(), 0, 16384), 16384) << "a dragged thumb gives the value";
  EXPECT_EQ(value, 25);
}

TEST_F(ScrollValuesTest, UprightBarsMoveDownwardsForAPositiveStepAndLeaveTheirTextAlone) {
  FakeControl& control = bar(true);
  FakeControl& text = add(kScrollValuesDialog, kText, LegacyClass::Static);
  double value = 40.0;
  wnSetRealRange(kScrollValuesDialog, kBar, 0.0, 100.0);
  wnBindReal(kScrollValuesDialog, kBar, &value, 1);
  wnLinkItems(kScrollValuesDialog, kBar, kText);
  // Clears what binding and linking may have written, so the last check sees the effect of the
  // step alone.
  text.content.clear();
  wnScrollBoundValue(record(), 10.0, control.position);
  EXPECT_DOUBLE_EQ(value, 30.0);
  EXPECT_EQ(text.content, "");
}

TEST_F(ScrollValuesTest, DialogScrollStepsByAHundredthOfTheRangeAndQueuesTheThumbRelease) {
  FakeControl& control = bar(false);
  add(kScrollValuesDialog, kOk, LegacyClass::PushButton);
  int value = 5;
  wnSetIntRange(kScrollValuesDialog, kBar, 0, 10);
  wnBindInt(kScrollValuesDialog, kBar, &value);
  // From here nobody waits for events, which separates those queued regardless from those dropped.
  wnSetAccepting(false);

  ASSERT_EQ(wnDialogScroll(kScrollValuesDialog, kBar, SCROLL_BAR_LINE_DOWN, 0), 1);
  EXPECT_EQ(value, 6) << "a hundredth of 0..10 is at least 1";
  EXPECT_EQ(control.position, int(6 * 65535 / 10.0 + 0.5));
  EXPECT_EQ(controls[kOk]->focus, 1) << "the focus goes to OK";
  wnDialogScroll(kScrollValuesDialog, kBar, SCROLL_BAR_PAGE_UP, 0);
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(queuedCodes().empty());

  wnDialogScroll(kScrollValuesDialog, kBar, SCROLL_BAR_THUMB_POSITION, 65535);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(queuedCodes(), std::vector<int>{kBar}) << "the release counts even while nobody waits";
  wnDialogScroll(kScrollValuesDialog, kBar, SCROLL_BAR_END_SCROLL, 0);
  EXPECT_EQ(queuedCodes(), std::vector<int>{kBar}) << "the end of a scroll is dropped while nobody waits";
  EXPECT_EQ(wnDialogScroll(kScrollValuesDialog, kBar, 9, 0), 0);
}

TEST_F(ScrollValuesTest, ReadingABarKeepsItsValueAndAnUnboundBarKeepsItsOwnNumber) {
  bar(false);
  int value = 7;
  wnSetIntRange(kScrollValuesDialog, kBar, 0, 10);
  wnBindInt(kScrollValuesDialog, kBar, &value);
  wnStoreDialogValues(wnGetWindowRecord(kScrollValuesDialog, true, false));
  EXPECT_EQ(value, 7) << "the thumb is no text to read";

  wnUnbindControl(kScrollValuesDialog, kBar);
  wnSetIntRange(kScrollValuesDialog, kBar, 0, 10);
  wnScrollBoundValue(record(), 3, 0);
  wnSaveBoundValues(kScrollValuesDialog);  // the dialog's first show must not wipe it
  // The unbound bar counts from 0, not from the 7 bound earlier: 3 + 1 = 4, which is 26214 on the
  // thumb.
  EXPECT_EQ(wnScrollBoundValue(record(), 1, 0), int(4 * 65535 / 10.0 + 0.5));
}

}  // namespace

namespace {

TEST_F(ScrollValuesTest, ATextBoundBarShowsItsTextBesideItAndLeavesTheThumb) {
  FakeControl& control = bar(false);
  // A position that is neither end nor middle, so a thumb moved by the binding would show up.
  control.position = 123;
  std::string caption = "Depth";
  ASSERT_EQ(wnBindText(kScrollValuesDialog, kBar, &caption), 1);
  EXPECT_EQ(control.label, "Depth");
  EXPECT_EQ(control.position, 123);
}

}  // namespace
