/*
 * Checks the life of a dialog and the behaviour of its controls: showing, closing, mouse releases,
 * and the looks and places that painting uses. The tests build records and fake controls, call the
 * functions a window would call, then compare variables, control contents and queued events. The
 * dialog stack is shared between tests and therefore reset on both sides of each one. Pure
 * functions for looks, layout and the disable mask are checked with tables and plain numbers,
 * without a window.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeControls.h"
#include "base/units/Units.h"
#include "base/text/FormatReal.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/ControlLooks.h"
#include "wingui/legacy/LegacyDialog.h"

namespace {

class LegacyDialogTest : public BindingTest {
 protected:
  void SetUp() override {
    BindingTest::SetUp();
    wnResetDialogStack();
  }
  void TearDown() override {
    wnResetDialogStack();
    BindingTest::TearDown();
  }
  static std::vector<int> codes() {
    std::vector<int> result;
    for (const wnEvent& e : wnQueuedEvents()) result.push_back(e.code);
    return result;
  }
  // Buttons first..last and the radio group after them, one ring.
  void radioGroup(int number, int first, int last, int group) {
    // Each button's next item is the one after it; unchecking them all gives the tests a known
    // start.
    for (int item = first; item <= last; ++item) add(number, item, LegacyClass::RadioButton, item + 1).checked = 0;
    add(number, group, LegacyClass::RadioGroup, first);
    // Closes the ring through the group control: with buttons 30 to 32 and group 33 it runs 30,
    // 31, 32, 33 and back to 30. Setting the link here also covers a group number that does not
    // follow the last button directly.
    controls[last]->next = group;
    ControlBinding* g = wnControlBinding(wnDialogControl(number, group));
    // The group control finds its buttons through this range, so it must match the items added
    // above.
    g->groupFirst = first;
    g->groupLast = last;
  }
};

TEST_F(LegacyDialogTest, NextGroupItemWrapsWithinTheGroup) {
  // The flag marks the first item of a group. From 3 the next item, 10, starts a new group, so the
  // step wraps back to 1; item 20 is alone in its group and an unknown 99 has none, so both return
  // themselves.
  const std::vector<DialogItem> items{{1, true}, {2, false}, {3, false}, {10, true}, {11, false}, {20, true}};
  const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {3, 1}, {10, 11}, {11, 10}, {20, 20}, {99, 99}};
  for (const auto& [item, next] : cases) EXPECT_EQ(wnNextGroupItem(items, item), next) << item;
}

TEST_F(LegacyDialogTest, ShowingWritesBoundValuesSavesOnceAndFocusesTheRequestedEdit) {
  FakeControl& edit = add(5, 10, LegacyClass::Edit);
  double value = 2.5;
  wnBindReal(5, 10, &value, 2);
  windowrec* record = wnGetWindowRecord(5, true, false);
  wnGetSubWindowRecord(record, 10, false)->state |= 0x10;  // focus asked for before the show
  edit.content = "typed before the show";
  wnSetAccepting(true);

  // A null record is answered with 0 rather than 1.
  EXPECT_EQ(wnShowWindowRecord(nullptr), 0);
  ASSERT_EQ(wnShowWindowRecord(record), 1);
  wnPrepareDialogShow(record);
  EXPECT_TRUE(record->flags & WN_SHOWN);
  // The variable wins over the control at the show: the text typed earlier is replaced by 2.5 with
  // two decimals.
  EXPECT_EQ(edit.content, ouFormatReal(2.5, 2, 15, 0));
  EXPECT_EQ(record->focusItem, 10);
  EXPECT_EQ(edit.focus, 2) << "an edit that gets the focus has all its text selected";
  EXPECT_EQ(codes(), std::vector<int>{WN_REPAINT_DIALOG});

  // A second show keeps the first snapshot: Cancel goes back to the values of the first show.
  value = 7.0;
  wnPrepareDialogShow(record);
  // Three values are in play: 2.5 at the first show, 7.0 at the second and 9.0 now. Restoring must
  // give 2.5 and rewrite the edit's text as well.
  value = 9.0;
  wnRestoreValues(5);
  EXPECT_EQ(value, 2.5);
  EXPECT_EQ(edit.content, ouFormatReal(2.5, 2, 15, 0));
}

TEST_F(LegacyDialogTest, ShowingNamesTheCurrentUnitsInTheUnitsLabels) {
  struct Case {
    int item;
    std::string shown;
  } cases[] = {
      {19999, "kept"},   // below the label blocks
      {20000, "(m)"},    // length
      {20120, "(m/s)"},  // velocity
      {0xFFFF, "kept"},  // the id of statics without one
  };
  for (const Case& c : cases) add(5, c.item, LegacyClass::Other).content = "kept";
  // The units are global, so they are reset before the choice and again after the show. The labels
  // are compared after the second reset, because their texts were written during the show.
  gnResetUnits();
  gnSetLengthUnits(2);
  gnSetTimeUnits(4);
  // Only the item number tells a units label from other statics: 20000 gets the length unit and
  // 20120 the velocity built from length and time, while 19999 and 0xFFFF keep their text.
  wnPrepareDialogShow(wnGetWindowRecord(5, true, false));
  gnResetUnits();
  for (const Case& c : cases) EXPECT_EQ(controls.at(c.item)->content, c.shown) << c.item;
}

TEST_F(LegacyDialogTest, ClosingADialogRepaintsTheNearestOneBelowWithARecord) {
  wnGetWindowRecord(3, true, true);
  wnGetWindowRecord(4, true, true);
  wnGetWindowRecord(6, true, true);
  for (int n : {3, 4, 6}) wnPushDialog(n);
  // The record goes but number 4 stays on the stack, so closing 6 has to skip it to reach 3.
  wnDestroyWindowRecord(wnGetWindowRecord(4, true, false));
  wnSetAccepting(false);  // the repaint is forced in
  wnPopDialog(6);
  EXPECT_EQ(wnDialogStack(), std::vector<int>{3}) << "4 has no record any more and is dropped";
  ASSERT_EQ(wnQueuedEvents().size(), 1u);
  EXPECT_EQ(wnQueuedEvents()[0].code, WN_REPAINT_DIALOG);
  EXPECT_EQ(wnQueuedEvents()[0].window, 3);
}

TEST_F(LegacyDialogTest, CloseIsACancelThatIsNeverDropped) {
  wnGetWindowRecord(5, true, true);
  wnSetAccepting(false);
  // Number 1005 arrives as window 5, and code and control are both 2, the Cancel button. It gets
  // in although accepting is off.
  wnQueueDialogClose(1005);
  wnQueueControlEvent(5, 1, 1, false);  // an unforced event while nobody waits is dropped
  ASSERT_EQ(wnQueuedEvents().size(), 1u);
  EXPECT_EQ(wnQueuedEvents()[0].code, 2);
  EXPECT_EQ(wnQueuedEvents()[0].control, 2);
  EXPECT_EQ(wnQueuedEvents()[0].window, 5);
}

TEST_F(LegacyDialogTest, EnableStateFollowsTheMouse) {
  // Shift shades only a released control; a shaded one is released with or without Shift, and
  // ENABLE_NORMAL never changes.
  struct Case {
    int state;
    bool shift;
    int after;
  } cases[] = {{ENABLE_NORMAL, false, ENABLE_NORMAL},       {ENABLE_NORMAL, true, ENABLE_NORMAL},
               {ENABLE_RELEASED, false, ENABLE_RELEASED},   {ENABLE_RELEASED, true, ENABLE_READ_ONLY},
               {ENABLE_READ_ONLY, false, ENABLE_RELEASED},  {ENABLE_READ_ONLY, true, ENABLE_RELEASED}};
  for (const Case& c : cases) EXPECT_EQ(wnEnableStateAfterRelease(c.state, c.shift), c.after) << c.state << c.shift;
}

TEST_F(LegacyDialogTest, CheckBoxClicksReleaseShadeAndToggle) {
  FakeControl& box = add(5, 20, LegacyClass::CheckBox);
  unsigned char flag = 0;
  wnBindByte(5, 20, &flag);
  wnGetWindowRecord(5, true, false)->flags |= WN_SHOWN;
  wnSetAccepting(true);
  ControlBinding* b = wnControlBinding(wnDialogControl(5, 20));
  // The box starts shaded, so the first click has to release it before the later ones can toggle.
  b->enableState = ENABLE_READ_ONLY;
  struct Step {
    bool shift;
    int state, checked;
  } steps[] = {{false, ENABLE_RELEASED, 1},   // a shaded box is released and checked
               {true, ENABLE_READ_ONLY, 1},   // Shift shades it again and it stays checked
               {false, ENABLE_RELEASED, 1},
               {false, ENABLE_RELEASED, 0},   // a usable box toggles
               {false, ENABLE_RELEASED, 1}};
  // The steps build on each other. A plain click on a shaded box releases and checks it, so the
  // mark goes 1, 1, 1, 0, 1, and only the last two steps toggle.
  for (const Step& s : steps) {
    ASSERT_EQ(wnCheckBoxRelease(5, 20, s.shift), 1);
    EXPECT_EQ(b->enableState, s.state);
    EXPECT_EQ(box.checked, s.checked);
    EXPECT_EQ(flag, s.checked) << "the click reads the box into its variable";
  }
  const std::vector<int> queued = codes();
  // The event code is the item number, 20. Counting just that code gives one event per click,
  // whatever else was queued.
  EXPECT_EQ(std::count(queued.begin(), queued.end(), 20), 5);
  // An item without a control is answered with 0.
  EXPECT_EQ(wnCheckBoxRelease(5, 99, false), 0);
}

TEST_F(LegacyDialogTest, RadioClicksCheckOneButtonAndFollowTheGroupState) {
  radioGroup(5, 30, 32, 33);
  int chosen = 0;
  wnBindIndex(5, 33, &chosen);
  wnGetWindowRecord(5, true, false)->flags |= WN_SHOWN;
  ControlBinding* group = wnControlBinding(wnDialogControl(5, 33));
  const auto marks = [&] { return std::vector<int>{controls[30]->checked, controls[31]->checked, controls[32]->checked}; };
  // Reads the state of a single button, to show that the group's state is passed on to its
  // buttons.
  const auto state = [&](int item) { return wnControlBinding(wnDialogControl(5, item))->enableState; };

  wnRadioButtonRelease(5, 31, false);
  EXPECT_EQ(marks(), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(state(30), ENABLE_NORMAL);

  group->enableState = ENABLE_READ_ONLY;  // a shaded group: the click releases it and checks
  wnRadioButtonRelease(5, 32, false);
  EXPECT_EQ(group->enableState, ENABLE_RELEASED);
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(state(30), ENABLE_RELEASED);

  // The click lands on button 30 but the mark stays on 32: with Shift on a released group the
  // click changes the state and not the choice.
  wnRadioButtonRelease(5, 30, true);  // Shift shades the group and keeps the marks
  EXPECT_EQ(group->enableState, ENABLE_READ_ONLY);
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(state(31), ENABLE_READ_ONLY);

  // A button whose group has no radio-group control is simply checked.
  add(5, 40, LegacyClass::RadioButton, 41).checked = 0;
  // The two buttons point at each other, a ring with no group control in it.
  add(5, 41, LegacyClass::RadioButton, 40).checked = 0;
  EXPECT_EQ(wnRadioButtonRelease(5, 41, false), 1);
  EXPECT_EQ(controls[41]->checked, 1);
  EXPECT_EQ(controls[40]->checked, 0);
}

TEST_F(LegacyDialogTest, GlyphLooks) {
  // Disabled outranks the enable state, and the mark then decides between the two disabled looks.
  // A shaded check box looks shaded with or without a mark, while a shaded radio button looks
  // clear even when checked.
  struct Case {
    bool checked;
    int state;
    bool disabled;
    int box, radio;
  } cases[] = {{false, ENABLE_NORMAL, false, GLYPH_CLEAR, GLYPH_CLEAR},
               {true, ENABLE_NORMAL, false, GLYPH_CHECKED, GLYPH_CHECKED},
               {true, ENABLE_RELEASED, false, GLYPH_CHECKED, GLYPH_CHECKED},
               {true, ENABLE_READ_ONLY, false, GLYPH_SHADED, GLYPH_CLEAR},
               {false, ENABLE_READ_ONLY, false, GLYPH_SHADED, GLYPH_CLEAR},
               {true, ENABLE_NORMAL, true, GLYPH_DISABLED_CHECKED, GLYPH_DISABLED_CHECKED},
               {false, ENABLE_READ_ONLY, true, GLYPH_DISABLED_CLEAR, GLYPH_DISABLED_CLEAR}};
  for (const Case& c : cases) {
    EXPECT_EQ(wnCheckBoxLook(c.checked, c.state, c.disabled), c.box) << c.checked << c.state << c.disabled;
    EXPECT_EQ(wnRadioLook(c.checked, c.state, c.disabled), c.radio) << c.checked << c.state << c.disabled;
  }
}

TEST_F(LegacyDialogTest, GlyphAndCaptionPlaces) {
  const CheckControlLayout right = wnCheckControlLayout(120, 21, false);
  // The glyph is 13 pixels square and centred in the height: (21 - 13) / 2 = 4, so it spans 4 to
  // 17. The caption starts 5 pixels after it, at 18.
  EXPECT_EQ(right.glyph, (SheetRect{0, 4, 13, 17}));
  EXPECT_EQ(right.text, (SheetRect{18, 0, 120, 21}));
  const CheckControlLayout left = wnCheckControlLayout(120, 21, true);
  // On the right the glyph starts at 120 - 13 = 107, and the caption ends at 101, a gap of 6
  // instead of 5.
  EXPECT_EQ(left.glyph, (SheetRect{107, 4, 120, 17}));
  EXPECT_EQ(left.text, (SheetRect{0, 0, 101, 21}));
}

TEST_F(LegacyDialogTest, DisableMaskBrightensEveryOtherPixel) {
  std::uint32_t pixels[3 * 4];
  std::fill(std::begin(pixels), std::end(pixels), 0xFF000000u);
  pixels[1] = 0xFF102030u;
  // The picture is 3 by 3 in rows of 4 pixels. Pixels whose column and row add up to an even
  // number are changed, so the coloured pixel at column 1 of row 0 stays. Column 3 of row 1 would
  // be on the pattern too, but it must stay black because it lies beyond the width.
  wnBlendDisableMask(pixels, 3, 3, 4);  // the fourth column lies outside the picture
  const std::uint32_t grey = 0xFFC0C0C0u, black = 0xFF000000u;
  const std::uint32_t expected[] = {grey, 0xFF102030u, grey, black, black, grey, black, black, grey, black, grey, black};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(pixels[i], expected[i]) << i;
}

TEST_F(LegacyDialogTest, DisableMaskKeepsItsCheckerboardInABlockStartingOnAnOddSquare) {
  std::uint32_t pixels[2 * 2] = {};
  // The last argument shifts the pattern by one square, so the first pixel is skipped and its two
  // neighbours are brightened. The top byte stays 0 here, where the test above keeps 0xFF: the
  // mask leaves alpha alone.
  wnBlendDisableMask(pixels, 2, 2, 2, 1);
  EXPECT_EQ((std::vector<std::uint32_t>(pixels, pixels + 4)),
            (std::vector<std::uint32_t>{0, 0xC0C0C0u, 0xC0C0C0u, 0}));
}

TEST_F(LegacyDialogTest, APictureShowsOnlyWhenOwnedMarkedAndPresent) {
  struct Case {
    // Each failing case lacks exactly one of the three conditions, so none of them can be dropped
    // unnoticed.
    bool owned, marked, present, shows;
  } cases[] = {{true, true, true, true}, {false, true, true, false}, {true, false, true, false}, {true, true, false, false}};
  for (const Case& c : cases) {
    // The same record serves all cases, so state, binding and picture are all set anew in each
    // round.
    controlrec* record = wnDialogControl(5, 40);
    record->state = c.owned ? std::uint16_t(STATE_OWNS_PICTURE) : std::uint16_t(0);
    ControlBinding* b = wnControlBinding(record);
    b->binding = c.marked ? unsigned(BIND_PICTURE) : 0u;
    b->picture = c.present ? std::make_shared<ControlPicture>() : nullptr;
    EXPECT_EQ(wnShowsPicture(record), c.shows) << c.owned << c.marked << c.present;
  }
  EXPECT_FALSE(wnShowsPicture(nullptr));
}

TEST_F(LegacyDialogTest, IconButtonPressMoveAndRelease) {
  {  // released inside: one event, on the release
    IconButtonState s;
    // The first argument tells whether the button has a picture, the second whether it latches.
    const auto press = s.Pressed(true, false);
    EXPECT_TRUE(press.capture);
    EXPECT_FALSE(press.clickEvent);
    EXPECT_EQ(s.look(), ICON_PRESSED);
    EXPECT_TRUE(s.Moved(false));
    EXPECT_EQ(s.look(), ICON_UP);
    // Moved answers true only when the look changes, so a second move outside reports nothing to
    // repaint.
    EXPECT_FALSE(s.Moved(false));
    EXPECT_TRUE(s.Moved(true));
    EXPECT_EQ(s.look(), ICON_PRESSED);
    EXPECT_TRUE(s.Released(true));
    EXPECT_EQ(s.look(), ICON_UP);
    EXPECT_FALSE(s.Released(true)) << "no capture, no second event";
  }
  {  // released outside: up, and nothing queued
    IconButtonState s;
    s.Pressed(true, false);
    // Letting go outside cancels the click, but the capture must still end with the button up.
    EXPECT_FALSE(s.Released(false));
    EXPECT_EQ(s.look(), ICON_UP);
  }
  {  // a latching button makes its event on the press and stays latched
    IconButtonState s;
    const auto press = s.Pressed(true, true);
    EXPECT_TRUE(press.clickEvent);
    EXPECT_FALSE(press.capture);
    EXPECT_EQ(s.look(), ICON_LATCHED);
    // A latching press takes no capture, so later moves and releases are ignored.
    EXPECT_FALSE(s.Moved(false));
    EXPECT_FALSE(s.Released(true));
    EXPECT_EQ(s.look(), ICON_LATCHED);
  }
  {  // without a picture the press is the click
    IconButtonState s;
    const auto press = s.Pressed(false, false);
    EXPECT_TRUE(press.clickEvent);
    EXPECT_EQ(s.look(), ICON_UP);
  }
}

}  // namespace
