// A MODFLOW-88/96 super file of one small model (BAS, BCF, WEL, RIV, DRN, GHB, RCH, EVT, OC, PCG2) imported and written back by the package-set writer
// runs in the real MODFLOW-2000 to its normal end; skipped, saying so, without the simulator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/SuperFileImport.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "support/Simulators.h"
#include "ImportFixture.h"

using ImportedModelRun = ImportFixture;

TEST_F(ImportedModelRun, TheImportedModelRunsWrittenBack) {
  std::string iunit = " 11  2  0  4";
  for (int field = 5; field <= 26; ++field) iunit += field == 13 ? "  1" : "  0";
  write("model.bas", "imported\nmodel\n         2         5         6         1         4\n" + iunit +
                         "\n         0         0\n         0         1\n         0         1\n-999\n"
                         "         0      10.0\n         0      10.0\n       1.0         1       1.0\n");
  write("model.bcf", "         1         0\n 0 0\n         0       1.0\n         0      10.0\n         0      10.0\n"
                     "         0     100.0\n         0     0.001\n         0     100.0\n");
  write("model.wel", "         1         0\n         1\n         1         3         3     -50.0\n");
  write("model.riv", "         1         0\n         1\n         1         1         1       9.0     100.0       8.0\n");
  write("model.pcg", "        20        30         1\n     0.001     0.001       1.0         0         1         0"
                     "       1.0\n");
  write("model.drn", "         1         0\n         1\n         1         2         5       8.5      10.0\n");
  write("model.ghb", "         1         0\n         1\n         1         5         6       9.5      10.0\n");
  write("model.rch", "         1         0\n         1\n         0     0.001\n");
  write("model.evt", "         1         0\n         1         1         1\n         0       9.5\n"
                     "         0    0.0005\n         0       2.0\n");
  write("model.oc", "         0         0        30         0\n         0         1         1         0\n"
                    "         0         0         1         0\n");
  write("model.mfs", "MODSUP\nBAS1 1 model.bas\nBCF1 11 model.bcf\nWEL1 2 model.wel\nRIV1 4 model.riv\n"
                     "DRN1 3 model.drn\nGHB1 7 model.ghb\nRCH1 8 model.rch\nEVT1 5 model.evt\nOC 22 model.oc\n"
                     "PCG2 19 model.pcg\n");
  ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
  EXPECT_EQ(ge3DGrid().edgesX.back(), 60.0);
  for (int kind = 0; kind <= 3; ++kind) EXPECT_EQ(mfModelData()->GetNumBcs(kind), 1) << kind;
  EXPECT_EQ(mfPackages().output->headUnit, 30);
  std::string base = path("out");
  mfExportRequest request;
  request.mode = 4;
  request.name = &base;
  ASSERT_TRUE(mfExportSimulation(*mfSimulation(), request)) << messages();
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "the import is checked; MODFLOW-2000 is not here to run it: set ZELT_MF2K";
  const std::string command = "cd '" + folder.string() + "' && echo out.mfn | '" + mf2k + "' > console.txt 2>&1";
  ASSERT_NE(std::system(command.c_str()), -1);
  std::ifstream in(path("console.txt"));
  std::stringstream console;
  console << in.rdbuf();
  EXPECT_NE(console.str().find("Normal termination of MODFLOW-2000"), std::string::npos) << console.str();
}
