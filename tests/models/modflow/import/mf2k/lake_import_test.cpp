// The LAK3 file of a MODFLOW-2000 name file: the lake record and the cells' lake numbers it leaves, its
// failures, and a file of the program's lake writer read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/LakeFiles.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "Mf2kImportFixture.h"

namespace {

// Layer 1 holds lake 1 in the first two cells, lake 2 in the centre and a lake 3 the file does not count in
// the last cell; each cell's BDLKNC is its position in tenths.
const std::string kArrays =
    "INTERNAL 1 (FREE) 0\n1 1 0\n0 2 0\n0 0 3\nCONSTANT 0\nCONSTANT 0\n"
    "INTERNAL 1.0 (FREE) 0\n0.1 0.2 0.3\n0.4 0.5 0.6\n0.7 0.8 0.9\nCONSTANT 0.0\nCONSTANT 0.0\n";

int lakeOf(int layer, int row, int column) { return mfCellRecord(geGet3DCell(row, column, layer))->lakeNumber; }

int lakeCells() {
  int cells = 0;
  for (const gridcellrec* cell : ge3DGrid().cells) cells += mfCellRecord(cell)->lakeNumber != 0;
  return cells;
}

int openFiles() { return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})); }

class LakeImport : public Mf2kImportFixture {
 protected:
  void SetUp() override {
    Mf2kImportFixture::SetUp();
    files["m.mfn"] += "LAK 18 m.lak\n";
  }
  // The set over that many transient periods: LPF then reads a storage array a layer, OC a block a period.
  void transient(int periods) {
    std::string dis = "3 3 3 " + std::to_string(periods) +
                      " 4 2\n0 0 0\nCONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\n"
                      "CONSTANT -20.0\n";
    files["m.oc"] = "HEAD SAVE UNIT 30\n";
    for (int p = 1; p <= periods; ++p) {
      dis += "1.0 1 1.0 TR\n";
      files["m.oc"] += "PERIOD " + std::to_string(p) + " STEP 1\n    SAVE HEAD\n";
    }
    files["m.dis"] = dis;
    files["m.lpf"] = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
    for (int k = 0; k < 3; ++k) files["m.lpf"] += "CONSTANT 1.0\nCONSTANT 0.1\nCONSTANT 0.0001\n";
  }
  std::string importLak(const std::string& lak) {
    files["m.lak"] = lak;
    return importSet();
  }
};

TEST_F(LakeImport, TransientLakesCellsLeakanceAndReusedRates) {
  transient(2);
  ASSERT_EQ(importLak("2 0\n0.5 7 0.2\n3.0 1.0 9.0\n4.0\n1 1 0\n" + kArrays + "0\n1 2 3 4\n5 6 7 8\n-1 -1 0\n"), "");
  const mflakrec& lakes = *mfGetLakeData();
  EXPECT_EQ(lakes.GetNames(), (std::vector<std::string>{"Lake 1", "Lake 2"}));
  EXPECT_EQ(lakes.theta, 0.5);
  EXPECT_EQ(lakes.newtonIterations, 20) << "a transient model reads THETA alone";
  EXPECT_EQ(lakes.newtonCriterion, 0.01);
  EXPECT_EQ(lakes.GetInitialStages(), (std::vector<double>{3.0, 4.0}));
  EXPECT_EQ(lakes.GetMaximumStages(), (std::vector<double>{0.0, 0.0})) << "and one stage a lake";
  EXPECT_EQ(lakes.GetUsePrevious(), (std::vector<bool>{false, true}));
  const mflakfluxes f = lakes.GetFluxes();
  EXPECT_EQ(f.precipitation, (std::vector<std::vector<double>>{{1, 0}, {5, 0}})) << "no rates read for period 2";
  EXPECT_EQ(f.withdrawal, (std::vector<std::vector<double>>{{4, 0}, {8, 0}}));
  EXPECT_EQ(lakeOf(1, 1, 2), 1);
  EXPECT_EQ(lakeOf(1, 2, 2), 2);
  EXPECT_EQ(lakeOf(1, 3, 3), 3) << "a lake number past NLAKES stays on its cell";
  EXPECT_EQ(lakeCells(), 4);
  EXPECT_EQ(lakes.GetLeakances(), (std::vector<double>{0.2, 0.5})) << "the last cell of the lake wins; 0.9 is ignored";
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().lak3], 26);
}

TEST_F(LakeImport, SteadyLimitsAndAFirstPeriodWithoutArrays) {
  ASSERT_EQ(importLak("1 0\n0.5 30 0.001\n3.0 1.0 9.0\n0 1 0\n1 2 3 4\n"), "");
  const mflakrec& lakes = *mfGetLakeData();
  EXPECT_EQ(lakes.newtonIterations, 30);
  EXPECT_EQ(lakes.newtonCriterion, 0.001);
  EXPECT_EQ(lakes.GetMinimumStages(), std::vector<double>{1.0});
  EXPECT_EQ(lakes.GetMaximumStages(), std::vector<double>{9.0});
  EXPECT_EQ(lakes.GetFluxes().runoff, std::vector<std::vector<double>>{{3.0}});
  EXPECT_EQ(lakeCells(), 0) << "ITMP 0 reads no arrays";
  EXPECT_EQ(lakes.GetLeakances(), std::vector<double>{0.0});
}

// A period that redefines the lakes is read past in step, one LKARR and one BDLKNC a layer, with its sublake
// systems; the first period's lakes stand.
TEST_F(LakeImport, ALaterDefinitionIsReadPastLayerByLayer) {
  transient(2);
  const std::string later =
      "INTERNAL 1 (FREE) 0\n0 0 0\n0 0 0\n0 0 2\nCONSTANT 1\nCONSTANT 0\n"
      "CONSTANT 7.0\nINTERNAL 1.0 (FREE) 0\n1 1 1\n1 1 1\n1 1 1\nCONSTANT "
      "7.0\n";
  ASSERT_EQ(importLak("2 0\n0.5\n3.0\n4.0\n1 1 0\n" + kArrays + "0\n1 2 3 4\n5 6 7 8\n1 1 0\n" + later +
                      "0\n10 20 30 40\n50 60 70 80\n"),
            "");
  const mflakrec& lakes = *mfGetLakeData();
  EXPECT_EQ(lakes.GetFluxes().precipitation, (std::vector<std::vector<double>>{{1, 10}, {5, 50}}));
  EXPECT_EQ(lakes.GetFluxes().withdrawal, (std::vector<std::vector<double>>{{4, 40}, {8, 80}}));
  EXPECT_EQ(lakeCells(), 4);
  EXPECT_EQ(lakeOf(2, 1, 1), 0);
  EXPECT_EQ(lakes.GetLeakances(), (std::vector<double>{0.2, 0.5}));
}

// Each sill goes to the sublake it follows in its system, which gets the system's first lake as its
// outlet; a second system no longer overwrites the first one's sills.
TEST_F(LakeImport, SillsOfTwoSystemsGoToTheirSublakes) {
  ASSERT_EQ(importLak("5 0\n0.0 20 0.01\n1 0 9\n1 0 9\n1 0 9\n1 0 9\n1 0 9\n"
                      "1 1 0\nCONSTANT 0\nCONSTANT 0\nCONSTANT 0\nCONSTANT "
                      "0.0\nCONSTANT 0.0\nCONSTANT 0.0\n"
                      "2\n3 1 2 3\n3.5 4.5\n2 4 5\n6.5\n"
                      "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n"),
            "");
  const mflakrec& lakes = *mfGetLakeData();
  EXPECT_EQ(lakes.GetSillElevations(), (std::vector<double>{0.0, 3.5, 4.5, 0.0, 6.5}));
  EXPECT_EQ(lakes.GetParents(), (std::vector<std::string>{"", "Lake 1", "Lake 1", "", "Lake 4"}));
}

// Every failure ends the import with the step's message, the LAK package's own before it unless a lake number
// points past the record; the lake data go and the file is closed.
TEST_F(LakeImport, FailuresAndBounds) {
  const std::string head = "2 0\n0.5 20 0.01\n3.0 1 9\n4.0 1 9\n";
  const std::string arrays = "1 1 0\nCONSTANT 1\nCONSTANT 0\nCONSTANT 0\nCONSTANT 0.0\nCONSTANT 0.0\nCONSTANT 0.0\n";
  const struct {
    std::string lak;
    bool lakMessage;
  } cases[] = {
      {head + "0 1 0\n1 2 3\n5 6 7 8\n", true},    // a rate line of three values
      {"2000000000 0\n", true},                    // NLAKES past every bound
      {"28 0\n", true},                            // more lakes than the 27 cells
      {"-1 0\n", true},                            // a negative NLAKES
      {"1\n", true},                               // no ILKCB
      {head + arrays + "3\n", true},               // NSLMS past NLAKES
      {head + arrays + "1\n3 1 2 1\n", true},      // IC past NLAKES
      {head + arrays + "1\n2 1 9\n1.0\n", false},  // a sublake the record does not have
      {head + arrays + "1\n2 1 2\n", true},        // no sill line
      // A negative lake number has no leakance entry.
      {head + "1 1 0\nCONSTANT -1\nCONSTANT 0\nCONSTANT 0\nCONSTANT 0.0\nCONSTANT 0.0\nCONSTANT 0.0\n", false},
      {head + "1 1 0\nCONSTANT 1\nCONSTANT 0\n", true},  // a layer's array missing
      {head + "x 1 0\n", true},                           // ITMP no number
  };
  for (const auto& c : cases) {
    reset();
    files["m.mfn"] += "LAK 18 m.lak\n";
    const int open = openFiles();
    const std::string shown = importLak(c.lak);
    EXPECT_TRUE(shown.ends_with("Error reading lake file.\n")) << c.lak << shown;
    EXPECT_EQ(shown.find("Error reading LAK package.\n") != std::string::npos, c.lakMessage) << c.lak << shown;
    EXPECT_FALSE(mfHasLakeData()) << c.lak;
    EXPECT_EQ(openFiles(), open) << c.lak;
  }
}

// Cut anywhere before its last value the file fails its step; the sanitizers watch for the rest.
TEST_F(LakeImport, TruncatedFilesFailTheStep) {
  const std::string lak = "2 0\n0.5 20 0.01\n3.0 1 9\n4.0 1 9\n1 1 0\n" + kArrays + "1\n2 1 2\n2.5\n1 2 3 4\n5 6 7 8\n";
  for (size_t cut = 0; cut + 1 < lak.size(); ++cut) {
    reset();
    files["m.mfn"] += "LAK 18 m.lak\n";
    EXPECT_NE(importLak(lak.substr(0, cut)).find("Error reading lake file."), std::string::npos) << cut;
  }
  reset();
  files["m.mfn"] += "LAK 18 m.lak\n";
  EXPECT_EQ(importLak(lak), "");
  EXPECT_EQ(mfGetLakeData()->GetSillElevations(), (std::vector<double>{0.0, 2.5}));
}

// A LAK entry whose file is missing fails the step without the package's message: nothing was read.
TEST_F(LakeImport, NoEntryMakesNoLakesAndAMissingFileFails) {
  files["m.mfn"] = defaultFiles()["m.mfn"];
  ASSERT_EQ(importSet(), "");
  EXPECT_FALSE(mfHasLakeData());
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().lak3], 0);
  reset();
  files["m.mfn"] += "LAK 18 missing.lak\n";
  EXPECT_EQ(importSet(), "Error reading lake file.\n");
}

// The lake writer's file of a record read back: the same lake cells, stages, leakances, sills and outlets,
// rates and reuse flags.
TEST_F(LakeImport, TheLakeWritersFileReadsBack) {
  const struct {
    int periods;                                        // 0: the steady set
    std::vector<std::pair<std::string, double>> lakes;  // outlet and sill
    bool binary;                                        // the arrays in binary side files
  } cases[] = {
      {0, {{"", 0.0}}, false},
      {3, {{"", 0.0}}, true},
      {0, {{"", 0.0}, {"Lake 1", 3.5}, {"Lake 1", 4.5}}, false},
  };
  for (const auto& c : cases) {
    reset();
    if (c.periods > 0) transient(c.periods);
    ASSERT_EQ(importSet(), "");
    mfSimulation()->useBinary = c.binary;
    ASSERT_TRUE(mfNewLakeData());
    mflakrec& written = *mfGetLakeData();
    const int periods = written.GetNumPeriods();
    written.theta = 0.75;
    for (size_t n = 0; n < c.lakes.size(); ++n) {
      std::vector<double> rain(periods), zero(periods, 0.0);
      for (int p = 0; p < periods; ++p) rain[p] = p == 1 ? 0.0 : 0.5 + n + p;
      const double stage = 5.0 + n;
      ASSERT_TRUE(written.lakAddLake("Lake " + std::to_string(n + 1), c.lakes[n].first, stage, 1.0, 9.0, 0.25 * (n + 1),
                                     c.lakes[n].second, rain, zero, rain, zero));
    }
    std::vector<bool> reuse(periods, false);
    if (periods > 1) reuse[1] = true;
    ASSERT_TRUE(written.SetUsePrevious(reuse));
    // Lakes apart, so that no lake's neighbourhood covers another lake's cell: layer, row, column, lake.
    const int cells[][4] = {{1, 1, 1, 1}, {1, 2, 1, 1}, {1, 1, 3, 2}, {2, 3, 2, 3}};
    for (const auto& cell : cells)
      if (cell[3] <= static_cast<int>(c.lakes.size()))
        mfCellRecord(geGet3DCell(cell[1], cell[2], cell[0]))->lakeNumber = cell[3];
    ASSERT_TRUE(lakWriteLAKFile(written, path("w.lak")));
    std::stringstream text;
    text << std::ifstream(path("w.lak")).rdbuf();
    EXPECT_EQ(text.str().find("OPEN/CLOSE") != std::string::npos, c.binary) << text.str();
    const mflakrec expected = written;
    std::vector<int> ids;
    for (const gridcellrec* cell : ge3DGrid().cells) ids.push_back(mfCellRecord(cell)->lakeNumber);

    mfnamefile table;
    table.folder = folder.string();
    table.entries.push_back({"LAK", "w.lak", false, 18, nullptr});
    ASSERT_TRUE(mfSimulation()->ImportLAK(table)) << messages();
    const mflakrec& read = *mfGetLakeData();
    std::vector<int> readIds;
    for (const gridcellrec* cell : ge3DGrid().cells) readIds.push_back(mfCellRecord(cell)->lakeNumber);
    EXPECT_EQ(readIds, ids);
    EXPECT_EQ(read.GetInitialStages(), expected.GetInitialStages());
    if (c.periods == 0) {
      EXPECT_EQ(read.GetMinimumStages(), expected.GetMinimumStages());
      EXPECT_EQ(read.GetMaximumStages(), expected.GetMaximumStages());
    }
    if (c.periods >= 3) {
      EXPECT_EQ(read.theta, 0.75);
    }
    EXPECT_EQ(read.GetLeakances(), expected.GetLeakances());
    EXPECT_EQ(read.GetSillElevations(), expected.GetSillElevations());
    EXPECT_EQ(read.GetParents(), expected.GetParents());
    EXPECT_EQ(read.GetUsePrevious(), expected.GetUsePrevious());
    EXPECT_EQ(read.GetFluxes().precipitation, expected.GetFluxes().precipitation);
    EXPECT_EQ(read.GetFluxes().runoff, expected.GetFluxes().runoff);
  }
}

}  // namespace
