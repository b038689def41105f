// The drawing objects' attribute dialogs in the running program: "Create Text" opens the text dialog
// on the new text, and Properties... under the drawing tools opens the dialog of the selected kind or
// refuses a mixed selection.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "edit/drawing/DrawingObjects.h"
#include "edit/tools/ui/ToolGestureFixture.h"
#include "support/ModalDialogs.h"

namespace {

enum { kCreateText = 35339, kSelectDrawingObjects = 35340, kProperties = 37349 };

class DrawingAttributesProgramTest : public ToolGestureFixture {
 protected:
  void TearDown() override {
    ToolGestureFixture::TearDown();
    mwFreeAllDrawingObjects();
  }
  void startDrawn() {
    start({"zelt"});
    ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
    settle();
  }
  static void click(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
  static const DrawingList& texts() { return mwDrawingList(DrawingListKind::Texts); }
};

TEST_F(DrawingAttributesProgramTest, CreateTextOpensTheTextDialogWithTextFilledIn) {
  startDrawn();
  chooseTool(kCreateText);
  QString title, shown;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
      if (edit->text() == "text") {
        shown = edit->text();
        edit->setText("hello");
      }
    click(dialog, "OK");
  });
  leftGesture({80, 60}, {80, 60});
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
  mwSetDrawingObjectSelected(rectangle, true);
  mwSetDrawingObjectSelected(text, true);
  QString warning;
  whenModal([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    warning = box->text();
    QMetaObject::invokeMethod(box->button(QMessageBox::Ok), "click", Qt::QueuedConnection);
  });
  runInModule(tnGetCurrentModule(), kProperties);
  ASSERT_TRUE(processUntil([&] { return !warning.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(warning,
            "You may only change attributes if one type of drawing object is selected.  You have selected more than "
            "one drawing object type.");

  mwSetDrawingObjectSelected(text, false);
  QString title;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    click(dialog, "Cancel");
  });
  triggerWhenAccepted(kProperties);
  ASSERT_TRUE(processUntil([&] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Rectangle/Oval Properties");
}

}  // namespace
