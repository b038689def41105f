#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FakeControls.h"
#include "base/text/FormatReal.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/DialogCommands.h"

namespace {

using BoundValuesTest = BindingTest;

TEST_F(BoundValuesTest, NumbersNAndNPlus1000NameOneDialog) {
  FakeControl& edit = add(5, 10, LegacyClass::Edit);
  int value = 3;
  ASSERT_EQ(wnBindInt(1005, 10, &value), 1);
  EXPECT_EQ(edit.content, "3");
  EXPECT_EQ(wnGetWindowRecord(5, true, false), wnGetWindowRecord(1005, true, false));
  EXPECT_EQ(wnBindInt(5, 10, nullptr), 0);
}

TEST_F(BoundValuesTest, TypedIntegersAreClampedIntoTheRangeAndShownAgain) {
  FakeControl& edit = add(5, 10, LegacyClass::Edit);
  int value = 3;
  wnBindInt(5, 10, &value);
  EXPECT_EQ(wnSetIntRange(5, 10, 10, 1), 0);
  struct Case {
    const char* typed;
    int stored;
  };
  for (const Case c : {Case{"25", 10}, Case{"-4", 1}, Case{"7", 7}, Case{"12abc", 10}}) {
    edit.content = c.typed;
    EXPECT_EQ(wnReadItemValue(wnDialogControl(5, 10), false), 1);
    EXPECT_EQ(value, c.stored) << c.typed;
    EXPECT_EQ(edit.content, std::to_string(c.stored)) << c.typed;
  }
}

TEST_F(BoundValuesTest, RealsClampToTheRangeWhichStaysWithinALimit) {
  FakeControl& edit = add(5, 11, LegacyClass::Edit);
  double value = 2e16;
  wnBindReal(5, 11, &value, 2);
  wnSetRealRange(5, 11, -1e20, 1e20);
  EXPECT_EQ(value, 1e15);
  edit.content = "";
  wnReadItemValue(wnDialogControl(5, 11), false);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(edit.content, ouFormatReal(0.0, 2, 15, 0));
}

TEST_F(BoundValuesTest, ChecksListsAndRadioGroups) {
  FakeControl& box = add(5, 20, LegacyClass::CheckBox);
  FakeControl& group = add(5, 21, LegacyClass::RadioGroup);
  unsigned char on = 1;
  int choice = 2;
  wnBindByte(5, 20, &on);
  wnBindIndex(5, 21, &choice);
  EXPECT_EQ(box.checked, 1);
  EXPECT_EQ(group.checked, 2);
  choice = 5;  // beyond the three buttons: nothing changes
  EXPECT_EQ(wnShowBoundValue(wnDialogControl(5, 21), false), 0);
  EXPECT_EQ(group.checked, 2);
  group.checked = -1;
  wnReadItemValue(wnDialogControl(5, 21), false);
  EXPECT_EQ(choice, -1);
}

TEST_F(BoundValuesTest, ListsAndCombosChooseTheBoundItemAndNoneForANegativeValue) {
  for (const auto& [item, kind] : {std::pair{30, LegacyClass::ListBox}, std::pair{31, LegacyClass::ComboBox}}) {
    FakeControl& list = add(5, item, kind);
    list.setItems({"a", "b", "c"});
    int choice = 2;
    wnBindIndex(5, item, &choice);
    EXPECT_EQ(list.selected, 2);
    choice = -1;
    wnShowBoundValue(wnDialogControl(5, item), false);
    EXPECT_EQ(list.selected, -1) << "the earlier choice is not kept";
    wnReadItemValue(wnDialogControl(5, item), false);
    EXPECT_NE(choice, 2);
  }
}

TEST_F(BoundValuesTest, CancelRestoresTheValuesOfTheFirstShow) {
  FakeControl& edit = add(5, 10, LegacyClass::Edit);
  add(5, 12, LegacyClass::Edit);
  int count = 4;
  std::string name = "well";
  wnBindInt(5, 10, &count);
  wnBindText(5, 12, &name);
  wnSaveBoundValues(5);
  EXPECT_EQ(wnValuesChanged(5), 0);
  edit.content = "9";
  wnReadItemValue(wnDialogControl(5, 10), false);
  wnSetText(5, 12, "pump");
  EXPECT_EQ(wnValuesChanged(5), 1);
  EXPECT_EQ(wnControlChanged(5, 10), 1);
  wnRestoreValues(5);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(name, "well");
  EXPECT_EQ(edit.content, "4");
  EXPECT_EQ(wnValuesChanged(5), 0);
}

TEST_F(BoundValuesTest, GettersReadThroughATemporaryBinding) {
  FakeControl& edit = add(5, 10, LegacyClass::Edit);
  edit.content = "2.5";
  double real = 0;
  int integer = 7;
  EXPECT_EQ(wnGetReal(5, 10, real), 0);
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(wnGetInt(5, 10, integer), 0);
  EXPECT_EQ(integer, 2);
  EXPECT_EQ(wnGetInt(5, 99, integer), 1);
  EXPECT_EQ(integer, 0);
}

TEST_F(BoundValuesTest, ASecondLinkIsRefused) {
  RecordingUserInterface ui;
  add(5, 10, LegacyClass::ScrollBar);
  add(5, 11, LegacyClass::Edit);
  add(5, 12, LegacyClass::Edit);
  EXPECT_EQ(wnLinkItems(5, 10, 11), 1);
  EXPECT_EQ(wnLinkItems(5, 10, 11), 1);
  EXPECT_EQ(wnLinkItems(5, 10, 12), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Multiple Binding");
}

// Showing a control shows its linked control, but not the control linked to that one: a two-way
// link (an edit and the bar that follows it) must not show the pair over and over.
TEST_F(BoundValuesTest, ShowingALinkedControlStopsAtTheFirstLink) {
  FakeControl& first = add(5, 10, LegacyClass::Edit);
  FakeControl& second = add(5, 11, LegacyClass::Edit);
  FakeControl& third = add(5, 12, LegacyClass::Edit);
  int a = 1, b = 2, c = 3;
  wnBindInt(5, 10, &a);
  wnBindInt(5, 11, &b);
  wnBindInt(5, 12, &c);
  wnLinkItems(5, 10, 11);
  wnLinkItems(5, 11, 12);
  a = 4, b = 5, c = 6;
  EXPECT_EQ(wnShowBoundValue(wnDialogControl(5, 10), true), 1);
  EXPECT_EQ(first.content, "4");
  EXPECT_EQ(second.content, "5");
  EXPECT_EQ(third.content, "3");

  wnLinkItems(5, 12, 10);
  c = 7;
  EXPECT_EQ(wnShowBoundValue(wnDialogControl(5, 12), true), 1);
  EXPECT_EQ(third.content, "7");
  first.content = "9";
  EXPECT_EQ(wnReadItemValue(wnDialogControl(5, 10), true), 1);
  EXPECT_EQ(a, 9);
  EXPECT_EQ(second.content, "5");
}

TEST_F(BoundValuesTest, EditsCommitWhenTheyLoseTheFocus) {
  FakeControl& edit = add(5, 10, LegacyClass::Edit);
  int value = 1;
  wnBindInt(5, 10, &value);
  windowrec* dialog = wnGetWindowRecord(5, true, false);
  dialog->flags |= WN_SHOWN;
  wnSetAccepting(true);
  wnDialogCommand(5, 10, NOTIFY_FOCUS_GAINED);
  EXPECT_EQ(dialog->focusItem, 10);
  EXPECT_EQ(edit.focus, 2);  // its whole text selected
  edit.content = "8";
  EXPECT_EQ(wnDialogCommand(5, 10, NOTIFY_FOCUS_LOST), 1);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(dialog->focusItem, 0);
  ASSERT_EQ(wnQueuedEvents().size(), 2u);  // the focus gain and the commit
  EXPECT_EQ(wnQueuedEvents()[1].code, 10);

  // OK commits the edit that still has the focus before its own event.
  wnDialogCommand(5, 10, NOTIFY_FOCUS_GAINED);
  edit.content = "6";
  wnDialogCommand(5, 1, 0);
  EXPECT_EQ(value, 6);
}

// A control that runs a step of the test while the layer reads its text.
struct ReadHookControl : FakeControl {
  explicit ReadHookControl(LegacyClass kind) : FakeControl(kind) {}
  std::string text() const override {
    if (onRead) onRead();
    return content;
  }
  std::function<void()> onRead;
};

// The application thread may take the commit's event the moment it is queued, so the edit's text
// must be in the variable by then: the edit is read while its event is not yet queued.
TEST_F(BoundValuesTest, AnEditLosingTheFocusIsReadBeforeItsEventIsQueued) {
  auto hooked = std::make_unique<ReadHookControl>(LegacyClass::Edit);
  ReadHookControl& edit = *hooked;
  controls[10] = std::move(hooked);
  wnAttachControl(5, 10, &edit);
  bool readAfterEvent = false;
  edit.onRead = [&] {
    for (const wnEvent& event : wnQueuedEvents())
      if (event.code == 10) readAfterEvent = true;
  };
  int value = 1;
  wnBindInt(5, 10, &value);
  windowrec* dialog = wnGetWindowRecord(5, true, false);
  dialog->flags |= WN_SHOWN;
  wnDialogCommand(5, 10, NOTIFY_FOCUS_GAINED);  // dropped: nothing waits yet
  wnSetAccepting(true);
  edit.content = "8";
  EXPECT_EQ(wnDialogCommand(5, 10, NOTIFY_FOCUS_LOST), 1);
  EXPECT_FALSE(readAfterEvent);
  EXPECT_EQ(value, 8);
  ASSERT_EQ(wnQueuedEvents().size(), 1u);
  EXPECT_EQ(wnQueuedEvents()[0].code, 10);
  EXPECT_TRUE(wnIsAccepting());
}

// A read on the UI thread silences the notifications it causes, yet the application thread may
// begin or end its wait meanwhile: afterwards the queue accepts exactly when that thread waits.
TEST_F(BoundValuesTest, AReadDuringTheStartOrEndOfAWaitLeavesTheQueueAsTheWaitSetIt) {
  for (const bool waitsAfter : {true, false}) {
    SCOPED_TRACE(waitsAfter ? "the wait begins during the read" : "the wait ends during the read");
    wnDiscardQueuedEvents([](const wnEvent&) { return true; });
    auto hooked = std::make_unique<ReadHookControl>(LegacyClass::PushButton);
    ReadHookControl& button = *hooked;
    controls[20] = std::move(hooked);
    wnAttachControl(5, 20, &button);
    std::string caption;
    wnBindText(5, 20, &caption);
    wnGetWindowRecord(5, true, false)->flags |= WN_SHOWN;
    wnSetAccepting(!waitsAfter);
    button.content = "Go";
    button.onRead = [waitsAfter] {
      wnSetAccepting(waitsAfter);
      wnPostEventFields(99, 5, 20, 0, 0, 0, 0, 0, 0);  // forced: must pass
      wnEvent* notification = wnNewEvent();
      notification->code = 98;
      wnPostEvent(notification, false);  // the read's own notification: dropped
    };
    EXPECT_EQ(wnDialogCommand(5, 20, 0), 1);
    EXPECT_EQ(caption, "Go");
    EXPECT_EQ(wnIsAccepting(), waitsAfter);
    std::vector<int> codes;
    for (const wnEvent& event : wnQueuedEvents()) codes.push_back(event.code);
    EXPECT_EQ(codes, waitsAfter ? std::vector<int>({99, 20}) : std::vector<int>({99}));
  }
}

TEST_F(BoundValuesTest, RadioButtonReadsItsGroupAndAGroupWithoutOneEnds) {
  // Group 1: buttons 30, 31 and the radio group 32, in a ring.
  add(5, 30, LegacyClass::RadioButton, 31);
  add(5, 31, LegacyClass::RadioButton, 32);
  add(5, 32, LegacyClass::RadioGroup, 30);
  EXPECT_EQ(wnRadioGroupItem(5, 30), 32);
  // Regression: buttons 40 and 41 form a group with no radio-group control; the walk used to
  // circle for ever.
  add(5, 40, LegacyClass::RadioButton, 41);
  add(5, 41, LegacyClass::RadioButton, 40);
  EXPECT_EQ(wnRadioGroupItem(5, 40), 40);
  // A ring that does not pass the button again ends too.
  add(5, 50, LegacyClass::RadioButton, 51);
  add(5, 51, LegacyClass::RadioButton, 52);
  add(5, 52, LegacyClass::RadioButton, 51);
  EXPECT_EQ(wnRadioGroupItem(5, 50), 50);
}

TEST_F(BoundValuesTest, NotShownDialogsIgnoreCommands) {
  add(5, 10, LegacyClass::Edit);
  EXPECT_EQ(wnDialogCommand(5, 10, NOTIFY_FOCUS_GAINED), 0);
  EXPECT_EQ(wnDialogCommand(77, 10, 0), 0);
}

}  // namespace
