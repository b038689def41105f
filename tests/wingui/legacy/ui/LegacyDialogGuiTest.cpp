/*
 * Drives a real dialog with simulated mouse and keyboard input and checks what reaches the bound
 * variables and the event queue. The fixture builds the dialog by hand and hands it to the record
 * tables through a small window factory, so that lookups by number find it. A test binds variables
 * to item ids, shows the dialog, and then types and clicks. Leaving an edit or clicking a radio
 * button writes to the variable at once, while OK, Cancel and Escape only queue events. Whether an
 * unforced event is queued depends on the accepting state, which tests set after showing the
 * dialog.
 */
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "platform/BusyState.h"
#include "wingui/events/EventWait.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/EnableStates.h"
#include "wingui/legacy/FakeControls.h"
#include "wingui/legacy/ui/DialogLook.h"
#include "wingui/legacy/ui/GuiTestSupport.h"
#include "wingui/legacy/ui/LegacyDialogControls.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"
#include "wingui/legacy/ui/LegacyListControls.h"

namespace {

constexpr int kLegacyDialogGuiDialog = 7;
// Item ids inside the dialog. The three radio buttons take 20 to 22, counted up from kFirstRadio,
// and the group that joins them has the id 23 of its own.
enum { kOk = 1, kCancel = 2, kLegacyDialogGuiLevel = 10, kOther = 11, kFirstRadio = 20, kRadioGroup = 23 };

// Answers each request for a dialog with the one the fixture prepared, whatever the number asked
// for. It does not own the dialog and makes no graphics windows.
struct LegacyDialogGuiDialogFactory : WindowFactory {
  LegacyWindow* createGraphicsWindow(int, const std::string&) override { return nullptr; }
  LegacyWindow* createDialog(int) override { return dialog; }
  LegacyDialogWindow* dialog = nullptr;
};

// A dialog with a bound real edit, a second edit, a radio group of three and OK / Cancel.
class LegacyDialogGui : public BindingTest {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // The factory is in place before the first control is made, so a record asked for from then on
  // gets this dialog. The layout keeps the controls apart, which the simulated clicks need in
  // order to hit the right one.
  void SetUp() override {
    BindingTest::SetUp();
    wnResetDialogStack();
    dialog = std::make_unique<LegacyDialogWindow>(kLegacyDialogGuiDialog);
    dialogs.dialog = dialog.get();
    wnSetWindowFactory(&dialogs);
    auto* layout = new QVBoxLayout(dialog.get());
    level = new LegacyEdit(dialog.get(), kLegacyDialogGuiLevel);
    other = new LegacyEdit(dialog.get(), kOther);
    layout->addWidget(level);
    layout->addWidget(other);
    for (int i = 0; i < 3; ++i) {
      radios[i] = new LegacyCheckButton(dialog.get(), kFirstRadio + i, true, QString("Choice %1").arg(i), i == 0);
      layout->addWidget(radios[i]);
    }
    // The group comes after its buttons and is told their first and last item ids, 20 and 22. No
    // pointer is kept, since the tests reach it by its id.
    new LegacyRadioGroup(dialog.get(), kRadioGroup, kFirstRadio, kFirstRadio + 2);
    ok = new LegacyPushButton(dialog.get(), kOk, "OK");
    cancel = new LegacyPushButton(dialog.get(), kCancel, "Cancel");
    layout->addWidget(ok);
    layout->addWidget(cancel);
  }
  // The dialog is destroyed while the tables still exist, instead of being left to the fixture's
  // destructor, which runs after the base class has cleaned up.
  void TearDown() override {
    dialog.reset();
    wnResetDialogStack();
    BindingTest::TearDown();
  }
  // Looks the record up without making one, because setting up the controls has already produced
  // it. Waiting until the dialog is active matters for the tests on focus and keys. An ASSERT in
  // here ends only this helper, not the test that calls it.
  void show() {
    windowrec* record = wnGetWindowRecord(kLegacyDialogGuiDialog, true, false);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->window, dialog.get());
    ASSERT_EQ(wnShowWindowRecord(record), 1);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  // The click moves the focus as a user would, which also makes the edit left behind commit its
  // value. Selecting everything lets the typed text replace the old one.
  void typeInto(LegacyEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  std::vector<int> marks() const { return {radios[0]->check(), radios[1]->check(), radios[2]->check()}; }
  // Looks through the queue without taking anything out, so the same event can be found again by a
  // later call.
  static bool queued(int code) {
    for (const wnEvent& e : wnQueuedEvents())
      if (e.code == code && e.window == kLegacyDialogGuiDialog) return true;
    return false;
  }
  // The text an edit is expected to show. The 2 is the same as the one passed to wnBindReal, so
  // both sides format alike.
  static std::string shown(double value) { return ouFormatReal(value, 2, 15, 0); }

  RecordingUserInterface ui;
  LegacyDialogGuiDialogFactory dialogs;
  std::unique_ptr<LegacyDialogWindow> dialog;
  // The controls belong to the dialog and are deleted with it. These pointers are only shortcuts
  // for the tests.
  LegacyEdit* level = nullptr;
  LegacyEdit* other = nullptr;
  LegacyCheckButton* radios[3] = {};
  LegacyPushButton* ok = nullptr;
  LegacyPushButton* cancel = nullptr;
};

}  // namespace

// The variables are bound before the dialog is shown, and what they hold at that moment, 5.0 and
// 1, is what Cancel has to bring back, however often they change in between.
TEST_F(LegacyDialogGui, OutOfRangeIsClampedAndCancelRestoresTheFirstShownValues) {
  double value = 5.0;
  int choice = 1;
  ASSERT_EQ(wnBindReal(kLegacyDialogGuiDialog, kLegacyDialogGuiLevel, &value, 2), 1);
  ASSERT_EQ(wnSetRealRange(kLegacyDialogGuiDialog, kLegacyDialogGuiLevel, 0.0, 100.0), 0);
  ASSERT_EQ(wnBindIndex(kLegacyDialogGuiDialog, kRadioGroup, &choice), 1);
  show();
  EXPECT_EQ(level->text(), shown(5.0));
  EXPECT_EQ(marks(), (std::vector<int>{0, 1, 0}));
  wnSetAccepting(true);

  // With the range 0 to 100, 250 is cut to 100, -3 is raised to 0, and 42.5 is kept. Both the
  // variable and the text in the edit must end up at the corrected value.
  struct Case {
    const char* typed;
    double committed;
  } cases[] = {{"250", 100.0}, {"-3", 0.0}, {"42.5", 42.5}};
  for (const Case& c : cases) {
    typeInto(level, c.typed);
    QTest::mouseClick(other, Qt::LeftButton);  // leaving the edit commits it
    EXPECT_EQ(value, c.committed) << c.typed;
    EXPECT_EQ(level->text(), shown(c.committed)) << c.typed;
  }

  QTest::mouseClick(radios[2], Qt::LeftButton);
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 1}));

  // The click does no more than queue the event, and the variables keep the edited values until
  // wnRestoreValues is called. The value then goes back to 5.0 and not to 100.0 or 0.0, the values
  // committed on the way.
  QTest::mouseClick(cancel, Qt::LeftButton);
  ASSERT_TRUE(queued(kCancel));
  wnRestoreValues(kLegacyDialogGuiDialog);  // what the application thread does on Cancel
  EXPECT_EQ(value, 5.0);
  EXPECT_EQ(choice, 1);
  EXPECT_EQ(level->text(), shown(5.0));
  EXPECT_EQ(marks(), (std::vector<int>{0, 1, 0}));
}

// Any wait window left by an earlier test is cleared first, so the one found afterwards was set by
// activating this dialog.
TEST_F(LegacyDialogGui, TheActiveDialogIsTheModalWaitWindowUntilItIsLeft) {
  wnClearModalWaitWindow();
  show();
  EXPECT_EQ(wnGetModalWaitWindow(), wnGetWindowRecord(kLegacyDialogGuiDialog, true, false));
  // The event is sent straight to the dialog, so the test does not depend on the window system
  // giving the focus to something else.
  QEvent leaving(QEvent::WindowDeactivate);
  QApplication::sendEvent(dialog.get(), &leaving);
  EXPECT_EQ(wnGetModalWaitWindow(), nullptr);
}

TEST_F(LegacyDialogGui, OkCommitsTheEditThatHasTheFocus) {
  double value = 1.0;
  wnBindReal(kLegacyDialogGuiDialog, kLegacyDialogGuiLevel, &value, 2);
  wnSetRealRange(kLegacyDialogGuiDialog, kLegacyDialogGuiLevel, 0.0, 10.0);
  show();
  wnSetAccepting(true);
  typeInto(level, "12");
  // The typed 12 lies above the range 0 to 10, so 10.0 shows that Enter ran the same correction as
  // leaving the edit does.
  QTest::keyClick(level, Qt::Key_Return);  // Enter leaves the edit, so its value is read first
  EXPECT_EQ(value, 10.0);
  EXPECT_TRUE(queued(1));
  typeInto(level, "3");
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(value, 3.0);
  EXPECT_TRUE(queued(kOk));
}

// Closing never hides the dialog by itself; it asks for Cancel and leaves the rest to whoever
// reads the queue. That request gets in even while events are not accepted, unlike the one from
// Escape.
TEST_F(LegacyDialogGui, ClosingAsksForCancelEvenWhileNobodyWaitsButNotWhileBusy) {
  show();
  wnSetAccepting(false);
  dialog->close();
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_EQ(wnQueuedEvents().empty(), false);
  EXPECT_TRUE(queued(kCancel));
  // Empties the queue, so the Cancel queued by the first close cannot be mistaken for one from
  // Escape.
  wnFreeEventPools();
  wnSetRunning(true);
  QTest::keyClick(dialog.get(), Qt::Key_Escape);  // Escape is unforced: dropped while nobody waits
  EXPECT_FALSE(queued(kCancel));
  EXPECT_TRUE(dialog->isVisible());
  ouSetBusy(true);
  dialog->close();
  // The busy state is shared by the program, so it is ended right after the close it is meant to
  // affect.
  ouResetBusy();
  EXPECT_FALSE(queued(kCancel)) << "a busy program ignores the close box";
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(LegacyDialogGui, AnUnboundRadioGroupShowsItsFirstButtonChecked) {
  show();
  EXPECT_EQ(marks(), (std::vector<int>{1, 0, 0}));
}

TEST_F(LegacyDialogGui, ShadedRadioGroupIsReleasedByAClick) {
  int choice = 0;
  wnBindIndex(kLegacyDialogGuiDialog, kRadioGroup, &choice);
  // Shades the group by setting the state in its binding before the dialog is shown. The first
  // click then does two things: it releases the group and selects the button that was hit.
  wnControlBinding(wnDialogControl(kLegacyDialogGuiDialog, kRadioGroup))->enableState = ENABLE_READ_ONLY;
  show();
  QTest::mouseClick(radios[1], Qt::LeftButton);
  EXPECT_EQ(wnControlBinding(wnDialogControl(kLegacyDialogGuiDialog, kRadioGroup))->enableState, ENABLE_RELEASED);
  EXPECT_EQ(choice, 1);
  // A click with Shift shades the group again and selects nothing, so the mark stays on the second
  // button although the first was clicked.
  QTest::mouseClick(radios[0], Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(wnControlBinding(wnDialogControl(kLegacyDialogGuiDialog, kRadioGroup))->enableState, ENABLE_READ_ONLY);
  EXPECT_EQ(marks(), (std::vector<int>{0, 1, 0})) << "shading keeps the marks";
}

// A disabled widget gets no mouse input from Qt, so the edit cannot release itself and the dialog
// has to notice the click at its place. A click with Shift disables it again.
TEST_F(LegacyDialogGui, AShadedEditTakesNoInputUntilAClickReleasesIt) {
  show();
  ASSERT_EQ(wnSetReadOnly(kLegacyDialogGuiDialog, kLegacyDialogGuiLevel, true), 0);
  EXPECT_FALSE(level->isEnabled());
  QTest::mouseClick(level, Qt::LeftButton);  // reaches the dialog, which releases the edit
  EXPECT_EQ(wnControlBinding(wnDialogControl(kLegacyDialogGuiDialog, kLegacyDialogGuiLevel))->enableState, ENABLE_RELEASED);
  EXPECT_TRUE(level->isEnabled());
  QTest::mouseClick(level, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(wnControlBinding(wnDialogControl(kLegacyDialogGuiDialog, kLegacyDialogGuiLevel))->enableState, ENABLE_READ_ONLY);
  EXPECT_FALSE(level->isEnabled());
}

TEST_F(LegacyDialogGui, EditsHaveTheDialogFontAndKeepTheirKeysFromTheFramesShortcuts) {
  int triggered = 0;
  auto* refresh = new QAction(dialog.get());
  refresh->setShortcut(Qt::Key_F5);
  // The shortcut works only once the action has been added to a widget in the window.
  dialog->addAction(refresh);
  QObject::connect(refresh, &QAction::triggered, [&triggered] { ++triggered; });
  show();
  EXPECT_EQ(level->font(), wnDialogFont());
  EXPECT_EQ(ok->font(), wnDialogFont());

  level->setFocus();
  // Qt offers a key to the focused widget before it fires a shortcut. The edit claims F5, so the
  // action stays quiet, while the button lets it through and the count goes to 1.
  QTest::keyClick(level, Qt::Key_F5);
  EXPECT_EQ(triggered, 0) << "the edit has the key";
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_F5);
  EXPECT_EQ(triggered, 1);
}

TEST_F(LegacyDialogGui, ASingleLineEditTakesEnterAsOkEvenWhileNobodyWaits) {
  double value = 1.0;
  wnBindReal(kLegacyDialogGuiDialog, kLegacyDialogGuiLevel, &value, 2);
  wnApplyDialogLook(dialog.get(), true, false);
  show();
  wnSetAccepting(false);
  typeInto(level, "7");
  QTest::keyClick(level, Qt::Key_Return);
  EXPECT_EQ(value, 7.0);
  // Showing and typing also bring repaint events, which are left out here. What remains must be a
  // single event, so Enter may not queue OK twice, once from the edit and once from the dialog.
  std::vector<wnEvent> events;
  for (const wnEvent& e : wnQueuedEvents())
    if (!wnIsRepaintCode(e.code)) events.push_back(e);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].code, kOk);
  EXPECT_EQ(events[0].control, kOk);
}

// Runs the same key through an edit, a radio button, a push button, a list and a combo box,
// because each class handles keys in its own way before the dialog sees them.
TEST_F(LegacyDialogGui, EscapeInAnyControlQueuesOneCancelAndTabLeavesAnEditWithoutATab) {
  auto* list = new LegacyListBox(dialog.get(), 30);
  auto* combo = new LegacyComboBox(dialog.get(), 31);
  list->addChoice("first", 0);
  combo->addChoice("first", 0);
  dialog->layout()->addWidget(list);
  dialog->layout()->addWidget(combo);
  show();
  for (QWidget* control : std::vector<QWidget*>{level, radios[0], ok, list, combo}) {
    SCOPED_TRACE(control->metaObject()->className());
    // The queue is emptied and both states are switched on again for each control, so every count
    // starts from zero and the unforced Escape is let in.
    wnFreeEventPools();
    wnSetRunning(true);
    wnSetAccepting(true);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Escape);
    int cancels = 0;
    for (const wnEvent& e : wnQueuedEvents())
      if (e.code == kCancel && e.control == kCancel && e.window == kLegacyDialogGuiDialog) ++cancels;
    EXPECT_EQ(cancels, 1);
  }
  typeInto(level, "12");
  QTest::keyClick(level, Qt::Key_Tab);
  // Tab must move the focus to the next edit without leaving a tab character in the text.
  EXPECT_EQ(level->text(), "12");
  EXPECT_TRUE(other->hasFocus());
}
