// The Properties sheet: read-only rows leave a single "Done" button; names are checked on OK.
#include <gtest/gtest.h>

#include <QPushButton>

#include "edit/properties/ui/CDlgSelectionInfo.h"
#include "edit/selection/SelectionInfo.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

// Hidden buttons do not count, since the question is what the user can press. The null result lets
// a test assert that a button is absent.
QPushButton* buttonNamed(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == text && button->isVisible()) return button;
  return nullptr;
}

TEST(SelectionInfoGui, ReadOnlyRowsOfferOnlyDoneAndHideEmptyUnits) {
  ensureApplication();
  int barRefreshes = 0;
  // The host counts refreshes in a local variable held by reference, so it must be removed before
  // the test returns.
  ewSetXYZFBarHost([&barRefreshes](const XYZFInfo&) { ++barRefreshes; });
  CDlgSelectionInfo dialog(nullptr, {PropertyItem::Integer("Number vertices:", 4, "", true)}, "Properties");
  bool checked = false;
  // DoModal does not return until the dialog closes, so the checks are registered beforehand and
  // run while it is open. They have to end by pressing a button.
  whenModal([&](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Properties");
    EXPECT_EQ(buttonNamed(modal, "OK"), nullptr);
    // The only row has an empty unit, so the unit column is folded to width zero.
    EXPECT_EQ(dialog.Sheet()->columnWidth(2), 0);
    EXPECT_EQ(dialog.Sheet()->GetItemText(1, 1), "4");
    EXPECT_EQ(barRefreshes, 1);  // opening refreshes the XYZF bar from the selection
    checked = true;
    buttonNamed(modal, "Done")->click();
  });
  // Done ends the dialog with 2, whereas OK ends it with 1 in the next test.
  EXPECT_EQ(dialog.DoModal(), 2);
  // Without this flag, checks that never ran would go unnoticed.
  EXPECT_TRUE(checked);
  ewSetXYZFBarHost(nullptr);
}

TEST(SelectionInfoGui, NamesAreCheckedOnOk) {
  ensureApplication();
  // Collects the messages so that they can be counted, and has to exist before the dialog reports
  // anything.
  RecordingUserInterface ui;
  CDlgSelectionInfo dialog(nullptr, {PropertyItem::Text("TIN name:", "tin (1)", "", false, true)}, "Properties");
  whenModal([&](QWidget* modal) {
    dialog.Sheet()->SetItemText(1, 1, "//**");
    buttonNamed(modal, "OK")->click();
    // The all-invalid name is refused: the cell is emptied and the dialog stays.
    EXPECT_TRUE(modal->isVisible());
    EXPECT_EQ(dialog.Sheet()->GetItemText(1, 1), "");
    // A partly valid name is accepted on the second OK: the slash is dropped, which leaves "mytin"
    // in the dialog's items.
    dialog.Sheet()->SetItemText(1, 1, "my/tin");
    buttonNamed(modal, "OK")->click();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(dialog.Items()[0].text, "mytin");
  // Two presses of OK, one refused and one with a corrected name, leave two messages in all.
  EXPECT_EQ(ui.messages.size(), 2u);
}

}  // namespace
