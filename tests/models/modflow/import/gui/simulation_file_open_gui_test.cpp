// In the running program: File > Open of a MODFLOW-2000 super file builds the grid and the
// simulation; opened again over that simulation it asks first, and Cancel keeps what there is.
#include <gtest/gtest.h>

#include <QMessageBox>

#include <fstream>

#include "ModflowFileOpenFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/mf2k/Mf2kSmallSet.h"
#include "models/modflow/simulation/Simulation.h"
#include "support/ModalDialogs.h"

namespace {

using SimulationFileOpenGuiTest = ModflowFileOpenFixture;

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
