// Interpolate -> Active TIN in the running program: a SCAT2D file with a dataset and a TIN file are
// opened, the command is answered through its dialog, and the TIN gets the dataset and its contours.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "app/frame/RunningProgramFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "support/ModalDialogs.h"

namespace {

constexpr int kInterpolateToTin2D = 37177;

void press(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == text) return button->click();
  ADD_FAILURE() << "no button " << text.toStdString();
}

// Answers the next message box with OK and keeps its text.
void answerMessage(QString& text) {
  whenModal([&text](QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    ASSERT_NE(message, nullptr);
    text = message->text();
    message->accept();
  });
}

class InterpolationProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    gInterpOptions2D() = EInterpOptions(true, false);
    tnGetDisplayOptions().contours.SetOn(0);
    std::ofstream(scatterFile) << "SCAT2D\nXYD 4 wells 1 head\n0 0 1\n10 0 2\n0 10 3\n10 10 4\n";
    std::ofstream(tinFile) << "TIN\nBEGT\nTNAM \"surface\"\nMAT 1\nVERT 3\n0 0 0 0\n10 0 0 0\n5 5 0 0\nENDT\n";
    start({"zelt", "-f", scatterFile.string(), tinFile.string()});
    ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 1 && tnGetTinCount() == 1; }));
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    tnGetDisplayOptions().contours.SetOn(0);
    std::filesystem::remove(scatterFile);
    std::filesystem::remove(tinFile);
  }
  void interpolate() {
    ASSERT_TRUE(processUntil([this] { return command(kInterpolateToTin2D)->isEnabled(); }));
    command(kInterpolateToTin2D)->trigger();
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path();
  std::string tag = std::to_string(QCoreApplication::applicationPid());
  std::filesystem::path scatterFile = folder / ("zelt-interp-" + tag + ".xy");
  std::filesystem::path tinFile = folder / ("zelt-interp-" + tag + ".tin");
};

TEST_F(InterpolationProgramTest, TheTinGetsTheProposedDataSetAndShowsItsContours) {
  QString proposed;
  whenModal([&proposed](QWidget* dialog) {
    proposed = dialog->findChild<QLineEdit*>()->text();
    press(dialog, "OK");
  });
  tinrec* tin = tnGetActiveTin();
  const int before = tin->vertices.scalars.count();  // the TIN's elevations
  interpolate();
  ASSERT_TRUE(processUntil([tin, before] { return tin->vertices.scalars.count() == before + 1; }));
  EXPECT_EQ(proposed, "head_idw_grad");
  functionrec* made = tin->vertices.scalars.GetActive(false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "head_idw_grad");
  EXPECT_EQ(made->GetNumValues(), 3);
  EXPECT_TRUE(tnGetDisplayOptions().contours.IsOn());
}

TEST_F(InterpolationProgramTest, TheNameLosesInvalidCharactersAndMustNotBeEmpty) {
  QString warning, refusal, cleaned;
  bool stayedOpen = false;
  whenModal([&](QWidget* dialog) {
    auto* name = dialog->findChild<QLineEdit*>();
    answerMessage(warning);
    name->setText("a/b*c");
    cleaned = name->text();
    name->clear();
    answerMessage(refusal);
    press(dialog, "OK");
    stayedOpen = dialog->isVisible();
    name->setText("typed");
    press(dialog, "OK");
  });
  tinrec* tin = tnGetActiveTin();
  const int before = tin->vertices.scalars.count();
  interpolate();
  ASSERT_TRUE(processUntil([tin, before] { return tin->vertices.scalars.count() == before + 1; }));
  EXPECT_EQ(cleaned, "abc");
  EXPECT_TRUE(warning.startsWith("You have entered one of the following invalid characters:")) << warning.toStdString();
  EXPECT_TRUE(warning.endsWith("\n\n             It will be removed from the name"));
  EXPECT_EQ(refusal, "Please enter a name");
  EXPECT_TRUE(stayedOpen);
  ASSERT_NE(tin->vertices.scalars.GetActive(false), nullptr);
  EXPECT_EQ(tin->vertices.scalars.GetActive(false)->GetName(), "typed");
}

}  // namespace
