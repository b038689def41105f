#include <gtest/gtest.h>

#include "FakeControls.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/ControlLooks.h"
#include "wingui/legacy/EnableStates.h"

namespace {

constexpr int kDialog = 11;
enum { kControl = 10, kFirstRadio = 20, kRadioGroup = 23, kOther = 30 };

class EnableStatesTest : public BindingTest {
 protected:
  ControlBinding* binding(int item) { return wnControlBinding(wnDialogControl(kDialog, item)); }
  FakeControl* radioGroup() {
    for (int i = 0; i < 3; ++i) buttons[i] = &add(kDialog, kFirstRadio + i, LegacyClass::RadioButton);
    FakeControl& group = add(kDialog, kRadioGroup, LegacyClass::RadioGroup);
    binding(kRadioGroup)->groupFirst = kFirstRadio;
    binding(kRadioGroup)->groupLast = kFirstRadio + 2;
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
    SetUp();
    FakeControl& control = add(kDialog, kControl, c.kind);
    EXPECT_EQ(wnSetReadOnly(kDialog, kControl, true), c.result) << int(c.kind);
    EXPECT_EQ(control.usable, c.usableShaded) << int(c.kind);
    EXPECT_EQ(control.checked, c.checked) << int(c.kind);
    int state = -1, readOnly = -1;
    EXPECT_EQ(wnGetEnableState(kDialog, kControl, state), 0);
    EXPECT_EQ(state, c.reported) << int(c.kind);
    EXPECT_EQ(wnIsReadOnly(kDialog, kControl, readOnly), 0);
    EXPECT_EQ(readOnly, c.reported == ENABLE_READ_ONLY ? 1 : 0) << int(c.kind);
    EXPECT_EQ(wnSetEnableState(kDialog, kControl, ENABLE_NORMAL), c.result);
    EXPECT_TRUE(control.usable) << int(c.kind);
    TearDown();
  }
  int state = 0;
  EXPECT_EQ(wnGetEnableState(kDialog, 99, state), 1) << "a missing control";
}

TEST_F(EnableStatesTest, AControlKeptDisabledStaysSoUntilEnabledWhateverItsShading) {
  FakeControl& edit = add(kDialog, kControl, LegacyClass::Edit);
  int value = 7;
  wnBindInt(kDialog, kControl, &value);
  ASSERT_EQ(wnDisableItem(kDialog, kControl), 0);
  EXPECT_FALSE(edit.usable);
  EXPECT_EQ(wnSetEnableState(kDialog, kControl, ENABLE_READ_ONLY), 0);
  EXPECT_EQ(wnSetEnableState(kDialog, kControl, ENABLE_NORMAL), 0);
  EXPECT_FALSE(edit.usable) << "normal shading does not undo the layer's disabling";

  value = 9;
  ASSERT_EQ(wnEnableItem(kDialog, kControl), 0);
  EXPECT_TRUE(edit.usable);
  EXPECT_EQ(edit.content, "9") << "enabling shows the value again";
}

TEST_F(EnableStatesTest, ARadioGroupPassesShadingAndDisablingToItsButtons) {
  FakeControl* group = radioGroup();
  int choice = 1;
  wnBindIndex(kDialog, kRadioGroup, &choice);
  group->checked = 1;

  ASSERT_EQ(wnSetEnableState(kDialog, kRadioGroup, ENABLE_READ_ONLY), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(binding(kFirstRadio + i)->enableState, ENABLE_READ_ONLY);

  ASSERT_EQ(wnDisableItem(kDialog, kRadioGroup), 0);
  for (const FakeControl* b : buttons) EXPECT_FALSE(b->usable);
  choice = 2;
  ASSERT_EQ(wnEnableItem(kDialog, kRadioGroup), 0);
  for (const FakeControl* b : buttons) EXPECT_TRUE(b->usable);
  EXPECT_EQ(group->checked, 2) << "the group shows its value again";
}

TEST_F(EnableStatesTest, SpreadsheetsAndIconButtonsComeBackTheirOwnWay) {
  FakeControl& sheet = add(kDialog, kControl, LegacyClass::SpreadSheet);
  FakeControl& icon = add(kDialog, kOther, LegacyClass::IconButton);
  ASSERT_EQ(wnSetItemsEnabled(kDialog, kControl, kOther, true), 1) << "items between them are missing";
  EXPECT_FALSE(sheet.usable || icon.usable);
  EXPECT_TRUE(sheet.cells.flags() & SHEET_READ_ONLY);

  icon.setLook(ICON_PRESSED);
  ASSERT_EQ(wnSetItemEnabled(kDialog, kControl, false), 0);
  ASSERT_EQ(wnEnableItem(kDialog, kOther), 0);
  EXPECT_TRUE(sheet.usable && icon.usable);
  EXPECT_FALSE(sheet.cells.flags() & SHEET_READ_ONLY);
  EXPECT_EQ(icon.look(), ICON_LATCHED) << "a button disabled while pressed comes back latched";
}

TEST_F(EnableStatesTest, AReleaseOverAShadedEditGivesItsInputBack) {
  FakeControl& edit = add(kDialog, kControl, LegacyClass::Edit);
  add(kDialog, kOther, LegacyClass::CheckBox);
  EXPECT_EQ(wnReleaseShadedEdit(kDialog, kControl), 0) << "not shaded";
  wnSetReadOnly(kDialog, kControl, true);
  wnSetReadOnly(kDialog, kOther, true);
  EXPECT_EQ(wnReleaseShadedEdit(kDialog, kOther), 0) << "check boxes take their own clicks";
  EXPECT_EQ(wnReleaseShadedEdit(kDialog, kControl), 1);
  EXPECT_EQ(binding(kControl)->enableState, ENABLE_RELEASED);
  EXPECT_TRUE(edit.usable);
}

}  // namespace
