// The "Subdivision Factor" dialog as a user drives it: its edit and slider follow each other.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "app/tin/ui/DlgTriSubdiv.h"
#include "geom/tin/TinSubdivision.h"
#include "support/ModalDialogs.h"

namespace {

class SubdivisionFactorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override { tnSetSubdivisionFactor(4); }
  void TearDown() override { tnSetSubdivisionFactor(4); }

  static void clickOk(QWidget* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "OK") button->click();
  }
};

// Typed factors move the slider and are the ones accepted; a typed factor past the slider's ends
// is held to them, and the slider keeps to 2..10.
TEST_F(SubdivisionFactorTest, TypedFactorMovesTheSliderAndIsAccepted) {
  const struct {
    const char* typed;
    int expected;
  } cases[] = {{"7", 7}, {"10", 10}, {"2", 2}};
  for (const auto& c : cases) {
    whenModal([&](QWidget* dialog) {
      auto* slider = dialog->findChild<QSlider*>();
      auto* edit = dialog->findChild<QLineEdit*>();
      ASSERT_TRUE(slider && edit);
      EXPECT_EQ(slider->minimum(), 2);
      EXPECT_EQ(slider->maximum(), 10);
      EXPECT_EQ(slider->value(), 4) << "opens on the remembered factor";
      edit->setFocus();
      edit->selectAll();
      QTest::keyClicks(edit, c.typed);
      QApplication::processEvents();
      EXPECT_EQ(slider->value(), c.expected) << c.typed;
      EXPECT_EQ(edit->text().toStdString(), std::to_string(c.expected)) << c.typed;
      clickOk(dialog);
    });
    int factor = 0;
    EXPECT_TRUE(tnAskSubdivisionFactor(factor)) << c.typed;
    EXPECT_EQ(factor, c.expected) << c.typed;
    EXPECT_EQ(tnGetSubdivisionFactor(), c.expected) << c.typed;
    tnSetSubdivisionFactor(4);
  }
}

}  // namespace
