// In the running program: File > Open of a MODFLOW-2000 super file builds the grid and the
// simulation; opened again over that simulation it asks first, and Cancel keeps what there is.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <fstream>

#include "RunningProgramFixture.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/mf2k/Mf2kSmallSet.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modpath/data/ModpathData.h"
#include "platform/process/FakeProgram.h"
#include "support/ModalDialogs.h"

namespace {

constexpr int kFileOpen = 37447;

class SimulationFileOpenGuiTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return FrameAcceptsCommands(); });
    mfDeleteSimulation(true);
    mfModelData().reset();
    mpDeleteSimulation();
    daDelete3DGridData(0);
    RunningProgramFixture::TearDown();
  }
  static void choose(QWidget* modal, const std::string& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();
  }
  FakeProgramFolder dir;
};

TEST_F(SimulationFileOpenGuiTest, TheSuperFileOpensAndASecondOpenAsksFirst) {
  for (const auto& [name, text] : mf2kSmallSet()) std::ofstream(dir.folder() + name) << text;
  std::ofstream(dir.folder() + "m.mfs") << "MF2KSUP\nNAME 99 m.mfn\n";
  start({"zelt"});
  whenModal([&](QWidget* open) { choose(open, dir.folder() + "m.mfs"); });
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([] { return mfSimulation() && ge3DGrid().exists() && FrameAcceptsCommands(); }));
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  EXPECT_EQ(ni * 100 + nj * 10 + nk, 333);

  mpDeleteSimulation();
  const EMfSimulation* before = mfSimulation().get();
  std::string question;
  whenModal([&](QWidget* open) {
    whenModal([&](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      question = message->text().toStdString();
      message->button(QMessageBox::Cancel)->click();
    });
    choose(open, dir.folder() + "m.mfs");
  });
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([&] { return !question.empty() && FrameAcceptsCommands(); }));
  EXPECT_EQ(question, "This will delete all current MODFLOW data.");
  EXPECT_EQ(mfSimulation().get(), before) << "Cancel keeps the simulation";
}

}  // namespace
