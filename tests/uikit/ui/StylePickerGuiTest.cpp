/*
 * Exercises the colour button, its popup palette and the line style dialog by sending mouse and
 * key events and reading the notices the parent receives. A click near the button's right edge
 * opens the popup; keys or a mouse release then end it with a choice or a cancel. The line
 * button's main area opens a modal dialog instead, so those steps are queued before the click. The
 * order of notices is part of what is checked: drop-down, close-up, then the ending, with a change
 * notice last if the colour differs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/ModalDialogs.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/ColourPopup.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/DlgChooseLineStyle.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

int stylePickerGuiArgc = 1;
char stylePickerGuiName[] = "zelt-test";
char* stylePickerGuiArgv[] = {stylePickerGuiName, nullptr};

class StylePickerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(stylePickerGuiArgc, stylePickerGuiArgv);
  }
};

// The defaulted comparison lets whole lists of notices be compared at once, order and length
// included.
struct Notice {
  int notice;
  uint32_t colour;
  int id;
  bool operator==(const Notice&) const = default;
};

class PickerDialog : public QWidget, public ColourPickerParent {
 public:
  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int id) override {
    notices.push_back({notice, colour, id});
  }
  std::vector<Notice> notices;
};

void openPopup(CColorButton& button) {
  // On an 80 by 24 button this hits (77, 12), the drop-down part. The line button test clicks at x
  // = 10 to reach the main part.
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() - 3, button.height() / 2));
  ASSERT_NE(button.Popup(), nullptr);
}

TEST_F(StylePickerTest, PopupReportsChoiceAndChangeOnlyWhenTheColourDiffers) {
  PickerDialog dialog;
  CColorButton button(17301, &dialog);
  button.resize(80, 24);
  dialog.show();
  button.SetColor(popupColour(13).value);

  openPopup(button);
  EXPECT_EQ(button.Popup()->CurrentIndex(), 13);
  QTest::keyClick(button.Popup(), Qt::Key_Return);
  // Box 13 is 0xFF0000, which was the button's colour already, so the list ends at CPN_SELENDOK
  // with no CPN_SELCHANGE after it.
  EXPECT_EQ(dialog.notices, (std::vector<Notice>{{CPN_DROPDOWN, 0xFF0000, 17301},
                                                 {CPN_CLOSEUP, 0xFF0000, 17301},
                                                 {CPN_SELENDOK, 0xFF0000, 17301}}))
      << "the same colour again is chosen but not changed";

  dialog.notices.clear();
  openPopup(button);
  // One step right goes from box 13 to 14. With tracking left off, the move itself sends no
  // notice, so the count below is the usual three plus the change.
  QTest::keyClick(button.Popup(), Qt::Key_Right);
  QTest::keyClick(button.Popup(), Qt::Key_Return);
  EXPECT_EQ(button.GetColor(), popupColour(14).value);
  ASSERT_EQ(dialog.notices.size(), 4u);
  EXPECT_EQ(dialog.notices.back(), (Notice{CPN_SELCHANGE, popupColour(14).value, 17301}));
}

TEST_F(StylePickerTest, CustomColourCancelledEndsAsCancelWithTheOldColour) {
  PickerDialog dialog;
  CColorButton button(5, &dialog);
  button.resize(80, 24);
  dialog.show();
  button.SetColor(0x123456);  // not in the palette: the popup starts on the custom box
  openPopup(button);
  EXPECT_EQ(button.Popup()->CurrentIndex(), POPUP_CUSTOM_BOX);
  // Return on the custom box opens a modal colour dialog, so the callback that rejects it has to
  // be waiting before the key is sent.
  whenModal([](QWidget* chooser) {
    EXPECT_NE(qobject_cast<QColorDialog*>(chooser), nullptr);
    static_cast<QDialog*>(chooser)->reject();
  });
  QTest::keyClick(button.Popup(), Qt::Key_Return);
  EXPECT_EQ(button.GetColor(), 0x123456u);
  // Cancelling the colour dialog ends the popup as well: drop-down, close-up and cancel, the last
  // one with the old colour.
  ASSERT_EQ(dialog.notices.size(), 3u);
  EXPECT_EQ(dialog.notices[1].notice, CPN_CLOSEUP);
  EXPECT_EQ(dialog.notices[2], (Notice{CPN_SELENDCANCEL, 0x123456, 5}));
}

TEST_F(StylePickerTest, EscapeCancelsAndTrackingReportsEveryMove) {
  PickerDialog dialog;
  CColorButton button(5, &dialog);
  button.resize(80, 24);
  // Has to be set before the popup opens for the moves in it to reach the button.
  button.m_bTrackSelection = true;
  dialog.show();
  button.SetColor(popupColour(0).value);
  openPopup(button);
  QTest::keyClick(button.Popup(), Qt::Key_Down);
  // A row holds eight boxes, so one step down goes from box 0 to box 8.
  EXPECT_EQ(button.GetColor(), popupColour(8).value) << "tracking shows the hot colour at once";
  QTest::keyClick(button.Popup(), Qt::Key_Escape);
  EXPECT_EQ(button.GetColor(), popupColour(0).value) << "cancel goes back to the colour the popup opened with";
  EXPECT_EQ(dialog.notices.back().notice, CPN_SELENDCANCEL);
}

// A release inside the popup chooses the current box, even between boxes; outside it cancels.
TEST_F(StylePickerTest, ReleaseInsideThePopupChoosesTheCurrentBoxAndOutsideCancels) {
  // Lambdas without captures convert to the plain function pointer. The point is worked out from
  // the popup once it is open, since its height isn't known before.
  const struct {
    const char* where;
    QPoint (*at)(const QWidget& popup);
    int ending;
  } cases[] = {
      {"on the popup's edge, between boxes", [](const QWidget&) { return QPoint(0, 0); }, CPN_SELENDOK},
      {"below the popup", [](const QWidget& popup) { return QPoint(2, popup.height() + 20); }, CPN_SELENDCANCEL},
  };
  for (const auto& c : cases) {
    PickerDialog dialog;
    CColorButton button(5, &dialog);
    button.resize(80, 24);
    dialog.show();
    button.SetColor(popupColour(13).value);
    openPopup(button);
    CColourPopup* popup = button.Popup();
    // A release without a press on the popup, as when the user holds the button down from the
    // drop-down click and lets go elsewhere.
    QTest::mouseRelease(popup, Qt::LeftButton, {}, c.at(*popup));
    EXPECT_EQ(button.Popup(), nullptr) << c.where;
    ASSERT_FALSE(dialog.notices.empty()) << c.where;
    // The current box is still 13, the button's own colour, so the choosing case sends no change
    // notice after CPN_SELENDOK and the ending is last in both cases.
    EXPECT_EQ(dialog.notices.back(), (Notice{c.ending, popupColour(13).value, 5})) << c.where;
  }
}

TEST_F(StylePickerTest, LineButtonTakesTheDialogsValues) {
  PickerDialog dialog;
  CColorButtonLine button(7, &dialog);
  button.resize(80, 24);
  button.m_nWidth = 3;
  button.SetColor(0x00FF00);
  dialog.show();

  whenModal([](QWidget* modal) {
    auto* width = dynamic_cast<CEditZELTInt*>(kitDialogItem(modal, 5));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->text(), "3");
    // Focus moves only within the active window, so the edit is left as after a user's click.
    modal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
    width->setFocus(Qt::MouseFocusReason);
    width->setText("70");
    // The clamp is applied when the edit loses focus, so 70 stays in the field until this call
    // turns it into 50.
    width->clearFocus();
    EXPECT_EQ(width->GetInt(), 50) << "the width edit clamps to 1..50";
    QTest::mouseClick(kitDialogItem(modal, 1), Qt::LeftButton);
  });
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 12));
  EXPECT_EQ(button.m_nWidth, 50);
  // The dialog route sends no drop-down or close-up. The change is reported although the colour
  // stayed 0x00FF00, because the width went from 3 to 50.
  EXPECT_EQ(dialog.notices, (std::vector<Notice>{{CPN_SELCHANGE, 0x00FF00, 7}}));

  // The dialog now opens with width 50. Choosing dotted disables that field, and accepting gives
  // back style 1 with width 1, not the 50.
  whenModal([](QWidget* modal) {
    QTest::mouseClick(kitDialogItem(modal, 10), Qt::LeftButton);
    EXPECT_FALSE(kitDialogItem(modal, 5)->isEnabled()) << "dotted disables the width";
    QTest::mouseClick(kitDialogItem(modal, 1), Qt::LeftButton);
  });
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 12));
  EXPECT_EQ(button.m_nStyle, 1);
  EXPECT_EQ(button.m_nWidth, 1) << "a dotted line comes back with width 1";

  whenModal([](QWidget* modal) { QTest::mouseClick(kitDialogItem(modal, 2), Qt::LeftButton); });
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 12));
  // Two notices in all, one from each accepted dialog.
  EXPECT_EQ(dialog.notices.size(), 2u) << "cancel keeps the values and tells nobody";
}

TEST_F(StylePickerTest, ColourExchangePacksRedInTheLowByte) {
  QWidget dialog;
  CColorButton button(17301, &dialog);
  unsigned char r = 10, g = 20, b = 30;
  CDataExchange load{&dialog, false};
  // With the flag false, the exchange goes from the variables to the button: 30, 20 and 10 are
  // 0x1E, 0x14 and 0x0A, with blue highest and red lowest.
  dlgDDXColor(load, 17301, r, g, b);
  EXPECT_EQ(button.GetColor(), 0x1E140Au);
  button.SetColor(0x030201);
  CDataExchange save{&dialog, true};
  // With the flag true it goes the other way, and 0x030201 splits into red 1, green 2 and blue 3.
  dlgDDXColor(save, 17301, r, g, b);
  // Widening the bytes to int makes a failure print numbers instead of characters.
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{1, 2, 3}));
}

}  // namespace
