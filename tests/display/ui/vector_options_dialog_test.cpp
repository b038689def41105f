/*
 * Runs the vector options dialog without a modal loop: it is shown, its controls are found by id
 * and clicked, and the enabled states, texts and resulting options are compared. Clicks take
 * effect at once, whereas showing and focus changes need the event loop, so the tests process
 * events or poll through waitFor. A second test grabs the arrow sketch as an image and counts its
 * drawn pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <functional>

#include "display/VectorOptions.h"
#include "display/ui/CDlgVectorOpts.h"
#include "display/ui/VectorArrowPicture.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

QCheckBox* box(QWidget& dialog, int id) { return qobject_cast<QCheckBox*>(kitDialogItem(&dialog, id)); }
bool enabled(QWidget& dialog, int id) { return kitDialogItem(&dialog, id)->isEnabled(); }

// Processes events until the condition holds; false after ten seconds.
bool waitFor(const std::function<bool()>& condition) {
  // A steady clock keeps the limit unaffected by changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The condition is tested before the deadline, so one that already holds succeeds without
  // processing an event.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

TEST(VectorOptionsDialog, ChecksEnableTheirFieldsAndTheCountReadsAsAnOrdinal) {
  ensureApplication();
  vectoroptionsrec options;
  options.varyColorWithMagnitude = true;
  options.colorSpecifiedRange = true;
  CDlgVectorOpts dialog(options);
  dialog.show();
  QApplication::processEvents();
  EXPECT_FALSE(enabled(dialog, 34)) << "length is computed";
  EXPECT_TRUE(enabled(dialog, 26)) << "specified range";
  EXPECT_FALSE(enabled(dialog, 27)) << "length does not vary";
  EXPECT_FALSE(enabled(dialog, 23)) << "every nth is off";
  EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(&dialog, 24))->text(), "rd vector");

  box(dialog, 37)->click();  // each time step's range rules out a specified range
  EXPECT_FALSE(box(dialog, 36)->isChecked());
  EXPECT_FALSE(enabled(dialog, 36));
  EXPECT_FALSE(enabled(dialog, 32));
  // Varying the length opens field 27, but the ratio in 19 stays locked for as long as it is
  // computed automatically.
  box(dialog, 18)->click();
  EXPECT_TRUE(enabled(dialog, 27));
  EXPECT_FALSE(enabled(dialog, 19)) << "ratio is computed";
  box(dialog, 22)->click();
  EXPECT_TRUE(enabled(dialog, 23));
  // Typed into the focused edit; leaving it for OK commits the count.
  auto* nth = qobject_cast<QLineEdit*>(kitDialogItem(&dialog, 23));
  auto* ok = qobject_cast<QPushButton*>(kitDialogItem(&dialog, 1));
  dialog.activateWindow();
  nth->setFocus();
  ASSERT_TRUE(waitFor([&] { return nth->hasFocus(); }));
  // The ordinal follows the text at once: 22 turns "rd" into "nd" while the edit still has the
  // focus.
  nth->setText("22");
  EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(&dialog, 24))->text(), "nd vector");
  ok->setFocus();
  ASSERT_TRUE(waitFor([&] { return ok->hasFocus(); }));
  ok->click();
  EXPECT_TRUE(dialog.m_options.timeStepRange);
  EXPECT_FALSE(dialog.m_options.colorSpecifiedRange);
  EXPECT_TRUE(dialog.m_options.displayEveryNth);
  EXPECT_EQ(dialog.m_options.nthValue, 22);
}

// The shape fields are named (a) to (d) after the marks of an arrow sketch, which the dialog must show.
TEST(VectorOptionsDialog, ShowsTheArrowSketchTheShapeFieldsReferTo) {
  ensureApplication();
  CDlgVectorOpts dialog{vectoroptionsrec{}};
  dialog.show();
  QApplication::processEvents();
  auto* picture = dialog.findChild<VectorArrowPicture*>();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isVisible());
  const QImage image = picture->grab().toImage();
  const QRgb background = image.pixel(0, 0);
  // The corner pixel stands for the background, and each pixel that differs from it counts as
  // drawn. The count must exceed the image width, so a lone one-pixel line across the picture
  // would not be enough.
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) drawn += image.pixel(x, y) != background;
  EXPECT_GT(drawn, image.width()) << "an arrow and its marks, not a blank square";
}

}  // namespace
