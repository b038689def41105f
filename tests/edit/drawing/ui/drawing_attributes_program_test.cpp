// The drawing objects' attribute dialogs in the running program: "Create Text" opens the text dialog
// on the new text, and Properties... under the drawing tools opens the dialog of the selected kind or
// refuses a mixed selection; what the rectangle and text dialogs show of the selected object and
// what their fill choices give it.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "edit/drawing/DrawingObjects.h"
#include "edit/tools/ui/ToolGestureFixture.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/Colors.h"

namespace {

// Drives the running program by tool choices, commands and mouse gestures, and answers the modal
// dialogs they open. The handler is handed to whenModal before the action that opens the dialog.
// The test then processes events until the handler has left its mark and no modal widget remains,
// and only then checks the drawing objects. Those objects live in lists shared by the whole
// process, so they are emptied between cases and after a test.
enum { kCreateText = 35339, kSelectDrawingObjects = 35340, kProperties = 37349 };

class DrawingAttributesProgramTest : public ToolGestureFixture {
 protected:
  void TearDown() override {
    ToolGestureFixture::TearDown();
    mwFreeAllDrawingObjects();
  }
  void startDrawn() {
    start({"zelt"});
    // The width must exceed 100 pixels so that a gesture at x = 80 falls inside the surface. A
    // failed ASSERT here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
    settle();
  }
  static void click(QWidget* dialog, const QString& text) {
    // The caption must match exactly. The search ends at the first match, because the click may
    // close the dialog; without a match the failure is recorded and the handler carries on.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
  static const DrawingList& texts() { return mwDrawingList(DrawingListKind::Texts); }
  // Properties... on the selection; the action runs in its dialog, which ends with OK.
  void propertiesThenOK(const std::function<void(QWidget*)>& action) {
    bool done = false;
    whenModal([&](QWidget* dialog) {
      // An ASSERT that fails inside the action returns from the action alone, so OK is still
      // clicked and the dialog does not stay open.
      action(dialog);
      click(dialog, "OK");
      done = true;
    });
    triggerWhenAccepted(kProperties);
    // The handler holds references to this function's locals, so the function waits for it to
    // finish. The second condition waits until the dialog has closed as well, so callers read the
    // object after OK has taken effect.
    ASSERT_TRUE(processUntil([&] { return done && !QApplication::activeModalWidget(); }));
  }
  static bool checked(QWidget* dialog, int id) {
    // A missing control and one that is not a button both give false, the same as an unchecked
    // button.
    auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
    return button && button->isChecked();
  }
};

// The first two are choices in the rectangle dialog, the last two the fill controls of the text
// dialog.
enum { kNoFillChoice = 11, kFilledChoice = 2128, kTextFillList = 17401, kTextFillColour = 17302 };

TEST_F(DrawingAttributesProgramTest, TheRectangleDialogsFillChoicesFillOrEmptyTheShape) {
  struct Case {
    const char* what;
    int pattern, pick, expected;
  };
  // Choosing filled gives pattern 0 only to an empty shape; one that already has a pattern, such
  // as 7, keeps it. Pattern 0 therefore counts as filled, and kNoFillPattern alone means empty.
  const Case cases[] = {
      {"a filled rectangle emptied", 5, kNoFillChoice, kNoFillPattern},
      {"an empty rectangle filled solid", kNoFillPattern, kFilledChoice, 0},
      {"a filled rectangle kept filled", 7, kFilledChoice, 7},
  };
  startDrawn();
  chooseTool(kSelectDrawingObjects);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaves the new rectangle as the sole object, so the selection has one kind. References from
    // the previous case are dead after this.
    mwFreeAllDrawingObjects();
    DrawingObject& rectangle = mwAddDrawingObject(kDrawingRectangle);
    rectangle.fillPattern = c.pattern;
    mwSetDrawingObjectSelected(rectangle, true);
    // Results are copied out here because the dialog's widgets are not to be used once it has
    // closed.
    bool shownFilled = false, shownEmpty = false;
    QStringList shownButtons;
    propertiesThenOK([&](QWidget* dialog) {
      // Both states are read before the pick below changes them.
      shownFilled = checked(dialog, kFilledChoice);
      shownEmpty = checked(dialog, kNoFillChoice);
      for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible()) shownButtons << button->text();
      auto* pick = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, c.pick));
      ASSERT_NE(pick, nullptr);
      pick->click();
    });
    EXPECT_EQ(shownFilled, c.pattern != kNoFillPattern);
    EXPECT_EQ(shownEmpty, c.pattern == kNoFillPattern);
    EXPECT_FALSE(shownButtons.contains("Outline")) << "the shapes are always outlined";
    EXPECT_EQ(rectangle.fillPattern, c.expected);
  }
}

TEST_F(DrawingAttributesProgramTest, TheTextDialogShowsAndGivesTheFillBehindTheText) {
  // Styles 1, 2 and 3 sit at list indexes 0, 1 and 2, so picking index 2 stores 3. A stored 0 also
  // shows at index 0, and picking that same index must leave it 0, not turn it into 1.
  struct Case {
    const char* what;
    int style, shownIndex, pickIndex, expected;
  };
  // The list reads no fill, the background colour, the specified colour.
  const Case cases[] = {
      {"no fill to the specified colour", 1, 0, 2, 3},
      {"the specified colour to the background", 3, 2, 1, 2},
      {"the background to no fill", 2, 1, 0, 1},
      {"a stored 0 left as no fill", 0, 0, 0, 0},
  };
  constexpr uint32_t kChosenFill = 0x0000FF;
  startDrawn();
  chooseTool(kSelectDrawingObjects);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mwFreeAllDrawingObjects();
    DrawingObject& text = mwAddDrawingObject(kDrawingText);
    text.text = "label";
    text.fillStyle = c.style;
    mwSetDrawingObjectSelected(text, true);
    // No case expects -1, so a handler that never read the list fails the check below.
    int shown = -1;
    propertiesThenOK([&](QWidget* dialog) {
      auto* list = qobject_cast<QComboBox*>(kitDialogItem(dialog, kTextFillList));
      auto* colour = dynamic_cast<CColorButton*>(kitDialogItem(dialog, kTextFillColour));
      ASSERT_NE(list, nullptr);
      ASSERT_NE(colour, nullptr);
      shown = list->currentIndex();
      list->setCurrentIndex(c.pickIndex);
      // The colour is set in every case, even where the chosen style is no fill, and is expected
      // to be stored regardless.
      colour->SetColor(kChosenFill);
    });
    EXPECT_EQ(shown, c.shownIndex);
    EXPECT_EQ(text.fillStyle, c.expected);
    EXPECT_EQ(drColorToRGB(text.textFillColor), kChosenFill);
    // Pressing OK after changing only the fill must not disturb the wording.
    EXPECT_EQ(text.text, "label");
  }
}

TEST_F(DrawingAttributesProgramTest, CreateTextOpensTheTextDialogWithTextFilledIn) {
  startDrawn();
  chooseTool(kCreateText);
  QString title, shown;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    // The field is found by its content, so shown stays empty if no field holds the default
    // wording.
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
      if (edit->text() == "text") {
        shown = edit->text();
        edit->setText("hello");
      }
    click(dialog, "OK");
  });
  // Press and release at the same point make a plain click, which places the text.
  leftGesture({80, 60}, {80, 60});
  // A text in the list is not enough: the dialog must also have closed before the new wording is
  // read.
  ASSERT_TRUE(processUntil([] { return texts().size() == 1 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Text Properties");
  EXPECT_EQ(shown, "text");
  EXPECT_EQ(texts().front()->text, "hello");
  EXPECT_FALSE(mwIsDrawingObjectSelected(*texts().front())) << "the new text is left unselected";
}

TEST_F(DrawingAttributesProgramTest, PropertiesRefusesTwoKindsAndOpensTheDialogOfOne) {
  startDrawn();
  chooseTool(kSelectDrawingObjects);
  DrawingObject& rectangle = mwAddDrawingObject(kDrawingRectangle);
  DrawingObject& text = mwAddDrawingObject(kDrawingText);
  // One object of each of two kinds is selected, which is what the command refuses.
  mwSetDrawingObjectSelected(rectangle, true);
  mwSetDrawingObjectSelected(text, true);
  QString warning;
  whenModal([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    warning = box->text();
    // The click is queued, so it arrives after this handler has returned and the box does not
    // close while the handler is still running.
    QMetaObject::invokeMethod(box->button(QMessageBox::Ok), "click", Qt::QueuedConnection);
  });
  runInModule(tnGetCurrentModule(), kProperties);
  ASSERT_TRUE(processUntil([&] { return !warning.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(warning,
            "You may only change attributes if one type of drawing object is selected.  You have selected more than "
            "one drawing object type.");

  // With only the rectangle still selected, the same command now opens a dialog.
  mwSetDrawingObjectSelected(text, false);
  QString title;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    // The title is all that is wanted, so Cancel ends the dialog without applying anything.
    click(dialog, "Cancel");
  });
  triggerWhenAccepted(kProperties);
  // A title that is no longer empty shows that the handler ran.
  ASSERT_TRUE(processUntil([&] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Rectangle/Oval Properties");
}

}  // namespace
