// In the running program: File > Open of a MODFLOW-2000 super file builds the grid and the
// simulation; opened again over that simulation it asks first, and Cancel keeps what there is. A set
// on BCF6 with recharge, ET and a lake opens with its lake cells and its areal packages offered.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QStatusBar>

#include <fstream>

#include "ModflowFileOpenFixture.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/mf2k/Mf2kSmallSet.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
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

// The small set with BCF6 in place of LPF, a recharge parameter over zone 9, ET from the layer
// array and a lake in the middle cell of layer 1.
std::map<std::string, std::string> bcfArealLakeSet() {
  std::map<std::string, std::string> set = mf2kSmallSet();
  set["m.mfn"] = "LIST 6 m.lst\nDIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\nBCF6 15 m.bc6\n"
                 "PCG 16 m.pcg\nOC 17 m.oc\nRCH 18 m.rch\nEVT 19 m.evt\nLAK 20 m.lak\nDATA(BINARY) 30 m.hed\n";
  set.erase("m.lpf");
  set["m.bc6"] = "0 -888.0 0 1.0 1 0\n0 0 0\nCONSTANT 1.0\nCONSTANT 100.0\nCONSTANT 0.1\nCONSTANT 100.0\n"
                 "CONSTANT 0.1\nCONSTANT 100.0\n";
  set["m.rch"] = "PARAMETER 1\n1 0\nRCH_9 RCH 0.002 1\nNONE Z1 9\n1\nRCH_9\n";
  set["m.evt"] = "2 0\n1 1 1 1\nCONSTANT 0.0\nCONSTANT 0.0005\nCONSTANT 5.0\nCONSTANT 1\n";
  set["m.lak"] = "1 0\n0.5 10 0.01\n4.0 0.0 10.0\n1 1 0\nINTERNAL 1 (FREE) 0\n0 0 0\n0 1 0\n0 0 0\n"
                 "CONSTANT 0\nCONSTANT 0\nCONSTANT 0.1\nCONSTANT 0.0\nCONSTANT 0.0\n0\n0.001 0.0 0.0 0.0\n";
  return set;
}

TEST_F(SimulationFileOpenGuiTest, ASetWithBcfRechargeEtAndALakeOpensWithItsLakeAndItsPackages) {
  for (const auto& [name, text] : bcfArealLakeSet()) std::ofstream(dir.folder() + name) << text;
  std::ofstream(dir.folder() + "m.mfs") << "MF2KSUP\nNAME 99 m.mfn\n";
  start({"zelt"});
  whenModal([&](QWidget* open) { choose(open, dir.folder() + "m.mfs"); });
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([] { return mfSimulation() && ge3DGrid().exists() && FrameAcceptsCommands(); }));
  std::vector<int> lakeCells;
  for (const gridcellrec* c : ge3DGrid().cells)
    if (mfCellRecord(c)->lakeNumber > 0) lakeCells.push_back(static_cast<int>(c->id()));
  EXPECT_EQ(lakeCells, std::vector<int>{5}) << "the middle cell of layer 1";
  const mfiunitslots& slot = mfIunitSlots();
  EXPECT_TRUE(mfPackages().recharge && mfPackages().basic->iunit[slot.rch1] != 0);
  EXPECT_TRUE(mfPackages().evapotranspiration && mfPackages().basic->iunit[slot.evt1] != 0);
  EXPECT_EQ(mfPackages().evapotranspiration->option, 2);

  constexpr int kRechargePackage = 37643, kEtPackage = 37641;
  for (int id : {kRechargePackage, kEtPackage}) EXPECT_NE(enabledModflowItem(id), nullptr) << id;
}

// The program's own name file, written from a fresh simulation, opens over the simulation it came
// from (after the question) and into a project without one; either way the simulation is there.
TEST_F(SimulationFileOpenGuiTest, TheProgramsOwnNameFileOpensIntoAnOpenAndAnEmptyProject) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 3, 2, 40.0, 30.0, 20.0}));
  ASSERT_TRUE(mfNewSimulation());
  mfSimulation()->name = dir.folder() + "own";
  ASSERT_TRUE(mfExportCurrentSimulation());
  mfSimulation()->steadyState = 0;  // a change the open must not keep

  for (const bool withProject : {true, false}) {
    SCOPED_TRACE(withProject ? "open project" : "empty project");
    if (!withProject) {
      mfDeleteSimulation(false);
      daDelete3DGridData(0);
    }
    std::string question;
    whenModal([&](QWidget* open) {
      if (withProject)
        whenModal([&](QWidget* box) {
          auto* message = qobject_cast<QMessageBox*>(box);
          ASSERT_NE(message, nullptr);
          question = message->text().toStdString();
          message->button(QMessageBox::Ok)->click();
        });
      choose(open, dir.folder() + "own.mfn");
    });
    triggerWhenAccepted(kFileOpen);
    ASSERT_TRUE(processUntil([&] {
      return mfSimulation() && mfSimulation()->steadyState == 1 && ge3DGrid().exists() && FrameAcceptsCommands();
    }, std::chrono::seconds(60)));
    if (withProject) { EXPECT_NE(question.find("This will delete all current MODFLOW"), std::string::npos); }
    EXPECT_EQ(app->frame()->statusBar()->currentMessage().toStdString(),
              "The MODFLOW simulation was read from " + dir.folder() + "own.mfn.");
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    EXPECT_EQ(ni * 100 + nj * 10 + nk, 342);
    EXPECT_TRUE(mfPackages().basic && mfBcfRecord());
    EXPECT_NE(ptFindDescendantOfKind(ge3DGrid().treeItem, TI_MODFLOW, false), nullptr) << "the tree shows it";
    mpDeleteSimulation();
  }
}

}  // namespace
