// The result super file of a MODFLOW-2000 run: written for a run or the summary of a stochastic run,
// read with the result files of the realisations and the stochastic results file.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "geom/grid/GridFixture.h"
#include "models/modflow/mf2kfiles/ResultFile.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// The package records are shared by the whole process, so each test starts and ends with an empty
// set. The folder name holds the process id and the test's name, which keeps the files of parallel
// runs and of neighbouring tests apart. Tests pass base, a path without extension, to the writer,
// and hand bare file names to the helpers.
class Mf2kResultFile : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    mfPackages() = mfpackages{};
    folder = std::filesystem::temp_directory_path() /
             ("mf2k_mfr_" + std::to_string(::getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would otherwise bring its files into
    // this test.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    base = (folder / "site").string();
  }
  void TearDown() override {
    mfPackages() = mfpackages{};
    std::filesystem::remove_all(folder);
    GridFixture::TearDown();
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // reader opens it.
  void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The lists and messages are cleared first, so a loop of cases sees only what the latest read
  // stored or reported. The seed keeps its former value unless the reader sets it.
  bool readResults(const std::string& name) {
    files.clear();
    converged.clear();
    ui.messages.clear();
    return mfReadResultFile(path(name), files, converged, seed);
  }
  // With no message the text is empty, so a comparison fails instead of reading past the end of
  // the list.
  std::string message() const { return ui.messages.empty() ? std::string() : ui.messages.back().text; }

  std::filesystem::path folder;
  std::string base;
  EMfSimulation simulation{"site"};
  std::vector<std::string> files;
  std::vector<int> converged;
  double seed = 0.0;
};

// Run 7 is padded to three digits, giving site007, while run -1 leaves the number out. The first
// call has no output record and still lists the CCF file.
TEST_F(Mf2kResultFile, ARunNamesItsOutputFilesWithTheRunNumber) {
  simulation.saveDrawdown = true;
  ASSERT_TRUE(mfWriteResultFile(simulation, base, 7, false));
  EXPECT_EQ(read("site007.mfr"),
            "KVX RESULT FILE\nHED \"site007.hed\"\nDRW \"site007.drw\"\nCCF \"site007.ccf\"\n");
  // The SAR line needs the sensitivity method and a nonzero array unit. Clearing saveCellByCell
  // drops the CCF line, and clearing saveDrawdown drops the DRW line.
  simulation.runMethod = 1;
  simulation.sensitivityArrayUnit = 60;
  simulation.saveDrawdown = false;
  mfPackages().output = std::make_unique<mfoutputrec>();
  mfPackages().output->saveCellByCell = 0;
  ASSERT_TRUE(mfWriteResultFile(simulation, base, -1, false));
  EXPECT_EQ(read("site.mfr"), "KVX RESULT FILE\nHED \"site.hed\"\nSAR \"site._sar1\"\n");
}

TEST_F(Mf2kResultFile, TheSummaryOfAStochasticRunListsItsRealisationsAndNoHeads) {
  simulation.runMethod = 3;
  simulation.sto1 = 0;  // parameter randomization
  simulation.sto2 = 0;  // random sampling
  // With random sampling this is the number of realisations, hence the three RSL lines below.
  simulation.sto3 = 3;
  ASSERT_TRUE(mfWriteResultFile(simulation, base, -1, false));
  EXPECT_EQ(read("site.mfr"),
            "KVX RESULT FILE\nRSL \"site001.mfr\"\nRSL \"site002.mfr\"\nRSL \"site003.mfr\"\nMFO \"site.mfo\"\n");
}

TEST_F(Mf2kResultFile, LatinHypercubeRunsTheProductOfTheRandomizedSegments) {
  simulation.sto1 = 0;
  simulation.sto2 = 1;
  simulation.runMethod = 3;
  EXPECT_EQ(mfStochasticRealisationCount(simulation), 0);  // no parameters
  const auto parameter = [](const char* name, int key, bool randomize, int segments) {
    EMf2kParam p(name, 0, key, 1.0);
    p.randomize = randomize;
    p.numSegments = segments;
    return p;
  };
  simulation.parameters = {parameter("a", 1, true, 3), parameter("b", 2, true, 4), parameter("c", 3, false, 5)};
  // Only randomized parameters count: 3 x 4 = 12, and the 5 segments of "c" are left out.
  EXPECT_EQ(mfStochasticRealisationCount(simulation), 12);
  // Method 4 gives a single realisation from the same parameters that gave 12 under method 3.
  simulation.runMethod = 4;
  EXPECT_EQ(mfStochasticRealisationCount(simulation), 1);
  simulation.sto1 = 1;  // material sets: none stored
  EXPECT_EQ(mfStochasticRealisationCount(simulation), 0);
  // Segment counts whose product passes the largest count are held there, not wrapped round.
  simulation.sto1 = 0;
  simulation.runMethod = 3;
  // 100000 x 100000 is 10,000,000,000, well past INT_MAX at 2,147,483,647.
  simulation.parameters = {parameter("a", 1, true, 100000), parameter("b", 2, true, 100000)};
  EXPECT_EQ(mfStochasticRealisationCount(simulation), INT_MAX);
}

// The package set writer names the files it could not write in one report; this one stays silent.
TEST_F(Mf2kResultFile, AnUncreatableFileFailsSilently) {
  // SetUp creates only the test's own folder, so the parent folders of this path do not exist and
  // the file cannot be opened.
  const std::string missing = path("no/such/folder/site");
  EXPECT_FALSE(mfWriteResultFile(simulation, missing, -1, false));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Mf2kResultFile, TheSummaryReadsTheRealisationsAndTheirConvergence) {
  write("site.mfr", "KVX RESULT FILE\nRSL \"site001.mfr\"\nRSL \"site002.mfr\"\nMFO \"site.mfo\"\n");
  // This realisation has carriage returns at its line ends, a GAGE block closed by ENDG and a SIM
  // card. The reader has to accept them all, though none adds an entry to the list of files.
  write("site001.mfr", "KVX RESULT FILE\r\nHED \"site001.hed\"\r\nGAGE\r\n\"site001_a.gag\"\r\nENDG\r\nSIM a\\b\r\n");
  write("site002.mfr", "KVX RESULT FILE\nHED \"site002.hed\"\n");
  // The keyword is in capitals here and in small letters in the failing cases below, and both are
  // recognised. The rows after "run status" give the flags: "Converged" becomes 1 and "failed"
  // becomes 0.
  write("site.mfo", "KVX STOCHASTIC RESULTS\nNUMSIMS 2\nseed 42.5\nelapsed 3\nrun status\n1 Converged\n2 failed\n");
  ASSERT_TRUE(readResults("site.mfr")) << message();
  EXPECT_EQ(files, (std::vector<std::string>{path("site001.mfr"), path("site002.mfr")}));
  EXPECT_EQ(converged, (std::vector<int>{1, 0}));
  EXPECT_EQ(seed, 42.5);
}

TEST_F(Mf2kResultFile, ABadFileSetFailsWithAMessageNamingTheFile) {
  // The failing file is the one the message must name, which need not be the one opened: a missing
  // realisation or a faulty site.mfo is named itself. The count of 2000000000 with one row behind
  // it must end in a message about the missing rows.
  const struct {
    const char* summary;
    const char* results;  // site.mfo
    const char* failing;
    const char* why;
  } cases[] = {
      {"KVX RESULT FILE\nRSL \"missing001.mfr\"\n", "", "missing001.mfr", "it does not open"},
      {"KVX RESULT FILE\nRSL \"site.mfr\"\n", "", "site.mfr", "it is named a second time"},
      {"KVX RESULT FILE\nWHAT \"x\"\n", "", "site.mfr", "the card \"WHAT\" is unknown"},
      {"not a result file\n", "", "site.mfr", "it is no result file"},
      {"KVX RESULT FILE\nMFO \"site.mfo\"\n", "KVX STOCHASTIC RESULTS\nnumsims 2000000000\ntotal 1\nheader\n1 converged\n",
       "site.mfo", "it holds fewer realisations than \"numsims\" says"},
      {"KVX RESULT FILE\nMFO \"site.mfo\"\n", "KVX STOCHASTIC RESULTS\nnumsims 1\nwhen 1\n", "site.mfo",
       "the line after \"numsims\" is unknown"},
      {"KVX RESULT FILE\nMFO \"site.mfo\"\n", "KVX STOCHASTIC RESULTS\ncount 1\n", "site.mfo",
       "the line \"numsims\" with the number of realisations is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Both files are rewritten for each case, so nothing from the case before can affect the
    // result. Cases without an MFO card leave site.mfo empty.
    write("site.mfr", c.summary);
    write("site.mfo", c.results);
    EXPECT_FALSE(readResults("site.mfr"));
    EXPECT_EQ(message(), "The file \"" + path(c.failing) + "\" could not be read: " + c.why + ".");
  }
}

TEST_F(Mf2kResultFile, RealisationsNestedTooDeepAreRefused) {
  // Each file names the next, r0 to r1 and so on up to r7 to r8. The chain ends in a valid file,
  // so depth is the only reason to refuse it.
  for (int i = 0; i < 8; ++i)
    write("r" + std::to_string(i) + ".mfr", "KVX RESULT FILE\nRSL \"r" + std::to_string(i + 1) + ".mfr\"\n");
  write("r8.mfr", "KVX RESULT FILE\n");
  EXPECT_FALSE(readResults("r0.mfr"));
  // The files r0 to r4 are accepted, and r5, the sixth in the chain, is the one refused.
  EXPECT_EQ(message(), "The file \"" + path("r5.mfr") + "\" could not be read: result files are nested too deep.");
}

}  // namespace
