// The "Subdivision Factor" dialog as a user drives it: its edit and slider follow each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "app/tin/ui/DlgTriSubdiv.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinSubdivision.h"
#include "geom/tin/VertexDataSets.h"
#include "platform/Profile.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "support/SmallTins.h"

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

// Like the program's other dialogs, it opens again where the user last left it.
TEST_F(SubdivisionFactorTest, OpensWhereItWasLastLeft) {
  const std::filesystem::path profile =
      std::filesystem::path(::testing::TempDir()) / ("zelt-subdivision-" + std::to_string(::getpid()) + ".ini");
  ouSetProfileFile(profile.string());
  const QPoint left(140, 110);
  QPoint reopened;
  whenModal([&](QWidget* dialog) {
    dialog->move(left);
    clickOk(dialog);
  });
  int factor = 0;
  EXPECT_TRUE(tnAskSubdivisionFactor(factor));
  whenModal([&](QWidget* dialog) {
    reopened = dialog->pos();
    clickOk(dialog);
  });
  EXPECT_TRUE(tnAskSubdivisionFactor(factor));
  EXPECT_EQ(reopened, left);
  ouSetProfileFile("");
  std::filesystem::remove(profile);
}

// A TIN with more than one dataset is subdivided only after the warning is accepted; Cancel asks
// for no factor and leaves the TIN as it was.
TEST_F(SubdivisionFactorTest, SeveralDatasetsAreWarnedOfBeforeTheFactorIsAsked) {
  const struct {
    int answer;
    int triangles;
  } cases[] = {{IDCANCEL, 1}, {IDOK, 4}};
  for (const auto& c : cases) {
    RecordingUserInterface ui;
    tinrec* tin = makeSmallTin("t", {{0, 0, 0}, {10, 0, 0}, {0, 10, 5}}, {{1, 2, 3}});
    tnSetActiveTin(tin);
    vrBuildVertexElevationFunction(tin->vertices, nullptr);
    vrBuildFuncFromScalars(tin->vertices, "extra", 0, nullptr);
    ASSERT_EQ(tin->vertices.scalars.count(), 2);
    ui.queueAnswer(c.answer);
    bool asked = false;
    if (c.answer == IDOK)
      whenModal([&asked](QWidget* dialog) {
        asked = true;
        dialog->findChild<QSlider*>()->setValue(2);
        clickOk(dialog);
      });
    tnSubdivideCommand();
    ASSERT_EQ(ui.messageTexts(), std::vector<std::string>{"Subdividing the TIN(s) will delete all data sets."});
    EXPECT_EQ(asked, c.answer == IDOK);
    EXPECT_EQ(tin->triangles.count, c.triangles) << c.answer;
    EXPECT_EQ(tin->vertices.scalars.count(), c.answer == IDOK ? 1 : 2) << c.answer;
    tnDeleteAllTins();
  }
}

}  // namespace
