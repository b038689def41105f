// In the running program: File > Open of a MODFLOW-88/96 basic package file asks whether to import
// the model by prefix, asks for the file of an unlisted array unit, and builds the grid and the
// simulation.
#include <gtest/gtest.h>

#include <QMessageBox>

#include <fstream>

#include "ModflowFileOpenFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "support/ModalDialogs.h"

namespace {

using BasicFileOpenGuiTest = ModflowFileOpenFixture;

TEST_F(BasicFileOpenGuiTest, TheQuestionThenTheUnitFileThenTheModel) {
  // Fixed format with BCF on unit 11 and PCG2 chosen; the first IBOUND layer lies on unit 31, which
  // no list names.
  std::string iunit = " 11";
  for (int field = 2; field <= 26; ++field) iunit += field == 13 ? "  1" : "  0";
  std::ofstream(dir.folder() + "model.bas") << "heading one\nheading two\n         2         3         4         1         4\n"
                                            << iunit
                                            << "\n         0         1\n        31         1      (free)\n"
                                               "         0         1\n-999\n         0        10\n         0         9\n"
                                               "       1.0         1       1.0\n";
  std::ofstream(dir.folder() + "ib1.dat") << "1 1 1 -1\n1 0 1 1\n1 1 1 1\n";
  std::ofstream(dir.folder() + "model.bcf") << "         1         0\n 0 0\n         0       1.0\n         0      10.0\n"
                                               "         0      10.0\n         0     100.0\n         0     0.001\n"
                                               "         0     100.0\n";
  std::ofstream(dir.folder() + "model.pcg") << "        20        30         1\n     0.001     0.002       1.0"
                                               "         0         1         0       1.0\n";
  start({"zelt"});
  std::string question, unitTitle;
  const std::string unitFile = dir.folder() + "ib1.dat";
  whenModal([&](QWidget* open) {
    whenModal([&](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      question = message->text().toStdString();
      whenModal([&](QWidget* unit) {
        unitTitle = unit->windowTitle().toStdString();
        choose(unit, unitFile);
      });
      message->button(QMessageBox::Ok)->click();
    });
    choose(open, dir.folder() + "model.bas");
  });
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([] { return mfSimulation() && mfPackages().basic && FrameAcceptsCommands(); }));
  EXPECT_EQ(question.rfind("This is a MODFLOW basic package file, not a super file.  ", 0), 0u) << question;
  EXPECT_EQ(unitTitle, "Select the external file for unit number 31.");
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  EXPECT_EQ(ni, 3);
  EXPECT_EQ(nj, 4);
  EXPECT_EQ(nk, 2);
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  ASSERT_EQ(ibound.size(), 24u);
  EXPECT_EQ(ibound[3], -1);
  EXPECT_EQ(ibound[5], 0);
  ASSERT_TRUE(mfPackages().pcg2);  // the solver file of the prefix
  EXPECT_EQ(mfPackages().pcg2->iter1, 30);
}

}  // namespace
