/*
 * Disables, shades and enables controls and reads the state back, both through the layer's calls
 * and from the fake controls. Two conditions are kept apart: the enable state, which describes
 * shading, and the layer's own disabling, and an edit takes input only when neither forbids it.
 * Radio groups hand both on to the buttons in their range. Enabling also shows the bound value
 * again, so changes made to a variable in the meantime become visible.
 */
#include <gtest/gtest.h>

#include "FakeControls.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/ControlLooks.h"
#include "wingui/legacy/EnableStates.h"

namespace {

constexpr int kEnableStatesDialog = 11;
enum { kControl = 10, kEnableStatesFirstRadio = 20, kEnableStatesRadioGroup = 23, kOther = 30 };

class EnableStatesTest : public BindingTest {
 protected:
  ControlBinding* binding(int item) { return wnControlBinding(wnDialogControl(kEnableStatesDialog, item)); }
  // Makes buttons 20 to 22 and then group 23. The range is entered by hand, and without it the
  // group would have no buttons to pass a state to.
  FakeControl* radioGroup() {
    for (int i = 0; i < 3; ++i) buttons[i] = &add(kEnableStatesDialog, kEnableStatesFirstRadio + i, LegacyClass::RadioButton);
    FakeControl& group = add(kEnableStatesDialog, kEnableStatesRadioGroup, LegacyClass::RadioGroup);
    binding(kEnableStatesRadioGroup)->groupFirst = kEnableStatesFirstRadio;
    binding(kEnableStatesRadioGroup)->groupLast = kEnableStatesFirstRadio + 2;
    return &group;
  }
  FakeControl* buttons[3] = {};
};

TEST_F(EnableStatesTest, ShadingByKindOfControl) {
  struct Case {
    LegacyClass kind;
    int result;         // of setting state 2
    bool usableShaded;  // input while shaded
    int checked;        // check mark afterwards (-1 untouched)
    int reported;       // enable state read back
  } cases[] = {
      {LegacyClass::Edit, 0, false, -1, ENABLE_READ_ONLY},     {LegacyClass::CheckBox, 0, true, 1, ENABLE_READ_ONLY},
      {LegacyClass::ListBox, 0, true, -1, ENABLE_READ_ONLY},   {LegacyClass::ComboBox, 0, true, -1, ENABLE_READ_ONLY},
      {LegacyClass::PushButton, 1, true, -1, ENABLE_NORMAL},   {LegacyClass::ScrollBar, 1, true, -1, ENABLE_NORMAL},
  };
  for (const Case& c : cases) {
    // All kinds use the same item number, so each round starts from a fresh fixture. The framework
    // runs its own SetUp and TearDown around the loop, so both must bear being called twice in a
    // row.
    SetUp();
    FakeControl& control = add(kEnableStatesDialog, kControl, c.kind);
    // Push buttons and scroll bars cannot be shaded: the call answers 1, and they keep their input
    // and their normal state. Of the others, only the edit loses its input.
    EXPECT_EQ(wnSetReadOnly(kEnableStatesDialog, kControl, true), c.result) << int(c.kind);
    EXPECT_EQ(control.usable, c.usableShaded) << int(c.kind);
    EXPECT_EQ(control.checked, c.checked) << int(c.kind);
    int state = -1, readOnly = -1;
    EXPECT_EQ(wnGetEnableState(kEnableStatesDialog, kControl, state), 0);
    EXPECT_EQ(state, c.reported) << int(c.kind);
    EXPECT_EQ(wnIsReadOnly(kEnableStatesDialog, kControl, readOnly), 0);
    EXPECT_EQ(readOnly, c.reported == ENABLE_READ_ONLY ? 1 : 0) << int(c.kind);
    EXPECT_EQ(wnSetEnableState(kEnableStatesDialog, kControl, ENABLE_NORMAL), c.result);
    EXPECT_TRUE(control.usable) << int(c.kind);
    TearDown();
  }
  int state = 0;
  EXPECT_EQ(wnGetEnableState(kEnableStatesDialog, 99, state), 1) << "a missing control";
}

TEST_F(EnableStatesTest, AControlKeptDisabledStaysSoUntilEnabledWhateverItsShading) {
  FakeControl& edit = add(kEnableStatesDialog, kControl, LegacyClass::Edit);
  int value = 7;
  wnBindInt(kEnableStatesDialog, kControl, &value);
  ASSERT_EQ(wnDisableItem(kEnableStatesDialog, kControl), 0);
  EXPECT_FALSE(edit.usable);
  // Shading and then normal shading would give an edit its input back if it were not also disabled
  // by the layer.
  EXPECT_EQ(wnSetEnableState(kEnableStatesDialog, kControl, ENABLE_READ_ONLY), 0);
  EXPECT_EQ(wnSetEnableState(kEnableStatesDialog, kControl, ENABLE_NORMAL), 0);
  EXPECT_FALSE(edit.usable) << "normal shading does not undo the layer's disabling";

  value = 9;
  ASSERT_EQ(wnEnableItem(kEnableStatesDialog, kControl), 0);
  EXPECT_TRUE(edit.usable);
  EXPECT_EQ(edit.content, "9") << "enabling shows the value again";
}

TEST_F(EnableStatesTest, ARadioGroupPassesShadingAndDisablingToItsButtons) {
  FakeControl* group = radioGroup();
  int choice = 1;
  wnBindIndex(kEnableStatesDialog, kEnableStatesRadioGroup, &choice);
  group->checked = 1;

  ASSERT_EQ(wnSetEnableState(kEnableStatesDialog, kEnableStatesRadioGroup, ENABLE_READ_ONLY), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(binding(kEnableStatesFirstRadio + i)->enableState, ENABLE_READ_ONLY);
  // Given back its normal state, the group's buttons show their marks again.
  for (const int state : {ENABLE_NORMAL, ENABLE_READ_ONLY, ENABLE_RELEASED}) {
    ASSERT_EQ(wnSetEnableState(kEnableStatesDialog, kEnableStatesRadioGroup, state), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(binding(kEnableStatesFirstRadio + i)->enableState, state) << i;
    // Only the read-only state hides the mark. A released button looks like a normal one, though
    // its state is different.
    const int look = wnRadioLook(buttons[1]->checked, binding(kEnableStatesFirstRadio + 1)->enableState, false);
    EXPECT_EQ(look, state == ENABLE_READ_ONLY ? GLYPH_CLEAR : GLYPH_CHECKED) << state;
  }

  ASSERT_EQ(wnDisableItem(kEnableStatesDialog, kEnableStatesRadioGroup), 0);
  for (const FakeControl* b : buttons) EXPECT_FALSE(b->usable);
  choice = 2;
  ASSERT_EQ(wnEnableItem(kEnableStatesDialog, kEnableStatesRadioGroup), 0);
  for (const FakeControl* b : buttons) EXPECT_TRUE(b->usable);
  EXPECT_EQ(group->checked, 2) << "the group shows its value again";
}

TEST_F(EnableStatesTest, SpreadsheetsAndIconButtonsComeBackTheirOwnWay) {
  FakeControl& sheet = add(kEnableStatesDialog, kControl, LegacyClass::SpreadSheet);
  FakeControl& icon = add(kEnableStatesDialog, kOther, LegacyClass::IconButton);
  // In this call and in wnSetItemEnabled, true disables and false enables. Items 11 to 29 do not
  // exist, so the result is 1, yet both ends of the range are still disabled.
  ASSERT_EQ(wnSetItemsEnabled(kEnableStatesDialog, kControl, kOther, true), 1) << "items between them are missing";
  EXPECT_FALSE(sheet.usable || icon.usable);
  EXPECT_TRUE(sheet.cells.flags() & SHEET_READ_ONLY);

  // The look is set while the button is disabled, so it is the enabling below that must turn
  // pressed into latched.
  icon.setLook(ICON_PRESSED);
  ASSERT_EQ(wnSetItemEnabled(kEnableStatesDialog, kControl, false), 0);
  ASSERT_EQ(wnEnableItem(kEnableStatesDialog, kOther), 0);
  EXPECT_TRUE(sheet.usable && icon.usable);
  EXPECT_FALSE(sheet.cells.flags() & SHEET_READ_ONLY);
  EXPECT_EQ(icon.look(), ICON_LATCHED) << "a button disabled while pressed comes back latched";
}

TEST_F(EnableStatesTest, AReleaseOverAShadedEditGivesItsInputBack) {
  FakeControl& edit = add(kEnableStatesDialog, kControl, LegacyClass::Edit);
  add(kEnableStatesDialog, kOther, LegacyClass::CheckBox);
  EXPECT_EQ(wnReleaseShadedEdit(kEnableStatesDialog, kControl), 0) << "not shaded";
  wnSetReadOnly(kEnableStatesDialog, kControl, true);
  wnSetReadOnly(kEnableStatesDialog, kOther, true);
  // The two zeros have different reasons: the edit above was not shaded yet, while this check box
  // is shaded but never lost its input.
  EXPECT_EQ(wnReleaseShadedEdit(kEnableStatesDialog, kOther), 0) << "check boxes take their own clicks";
  EXPECT_EQ(wnReleaseShadedEdit(kEnableStatesDialog, kControl), 1);
  EXPECT_EQ(binding(kControl)->enableState, ENABLE_RELEASED);
  EXPECT_TRUE(edit.usable);
}

}  // namespace
