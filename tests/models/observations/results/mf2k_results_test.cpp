// The MODFLOW-2000 observation results: the four output files tied to features by the comments of
// the observation input files, the "._obs" file beside the heads, the global table of the active
// heads, and the calibration statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/text/GuidText.h"
#include "models/modflow/observations/FlowObsFeatures.h"
#include "models/observations/ObservationFixture.h"
#include "models/observations/results/Mf2kObservationResults.h"

namespace {

// Writes by hand the files a MODFLOW-2000 run would leave and checks what is made of them. The
// comments in the observation input files map an observation name to a feature key and a time, and
// the four output files give the numbers under that name. Reading joins the two into the "._obs"
// text beside the heads, and from there come the table of the active heads and the calibration
// statistics. The tests therefore call writeRun first, then the reader, and then look at the text,
// the table or the statistics.
class Mf2kResults : public ObservationFixture {
 protected:
  void SetUp() override {
    ObservationFixture::SetUp();
    // The process id in the folder name keeps test processes that run at the same time apart.
    folder = std::filesystem::temp_directory_path() / ("obsresults_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    coverage = observingCoverage({"Head"});
    point = pointAt(coverage, {35.0, 55.0, 15.0});
    // The first time is 0.1 + 0.2, which as a double is not exactly 0.3. It must still be written
    // as "0.3" and be found again when 0.3 is asked for.
    heads = dataset(solution(base() + ".hed", 1), "Head", 8, {{1}, {2}}, {0.1 + 0.2, 2.0});
    ASSERT_NE(heads, nullptr);
    ASSERT_FALSE(heads->GetFilePath().empty());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    // Removing a file that does not exist is no error here, so this also holds for a test that
    // wrote no results.
    std::filesystem::remove(heads->GetFilePath() + "._obs");
    ObservationFixture::TearDown();
  }
  std::string base() const { return (folder / "site").string(); }
  void write(const std::string& extension, const std::string& text) const {
    std::ofstream(base() + extension) << text;
  }
  // Gives the whole results file as one string, or an empty string if it cannot be opened.
  std::string readResults() const {
    std::ifstream in(heads->GetFilePath() + "._obs");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string guid() const { return utGuidToText(coverage->guid); }
  std::string pointKey() const { return mfFeatureMapId(*coverage, "POINT", point->info->id, point->x, point->y); }
  // hed1 observes the point, no_hed2 asks only for its simulated head, drnf0 observes an arc's flow.
  void writeRun(bool withFlow = true) const {
    const std::string id = std::to_string(point->info->id);
    // The number after ts_ is a time step counted from 0: ts_0 stands for the first time of the
    // heads, written as 0.3, and ts_1 for 2.0.
    write(".hob", "# head observations\n#KVXCOMMENT " + guid() + " POINT " + id + ", 35.0, 55.0 ts_0 hed1\n#KVXCOMMENT " +
                      guid() + " POINT " + id + ", 35.0, 55.0 ts_1 no_hed2\n1 0 0\n");
    if (withFlow) write(".drob", "#KVXCOMMENT " + guid() + " ARC 4 50.0 45.0 ts_0 drnf0\n");
    std::string os = "\"SIMULATED EQUIVALENT\" \"OBSERVED VALUE\" \"PLOT SYMBOL\" \"OBSERVATION NAME\"\n"
                     " 16.25 16.5 1 hed1\n 15.75 0.0 1 no_hed2\n";
    std::string ww = "\"WEIGHTED SIMULATED EQUIVALENT\" \"WEIGHTED OBSERVED VALUE\" \"PLOT SYMBOL\" \"OBSERVATION "
                     "NAME\"\n 162.5 165.0 1 hed1\n 0.0 0.0 1 no_hed2\n";
    std::string r = "\"RESIDUAL\" \"PLOT SYMBOL\" \"OBSERVATION NAME\"\n 0.25 1 hed1\n -15.75 1 no_hed2\n";
    std::string w = "\"WEIGHTED RESIDUAL\" \"PLOT SYMBOL\" \"OBSERVATION NAME\"\n 2.5 1 hed1\n 0.0 1 no_hed2\n";
    if (withFlow) os += " -2.0 -2.5 2 drnf0\n", ww += " -20.0 -25.0 2 drnf0\n", r += " -0.5 2 drnf0\n", w += " -5.0 2 drnf0\n";
    write("._os", os), write("._ww", ww), write("._r", r), write("._w", w);
  }

  std::filesystem::path folder;
  coveragerec* coverage = nullptr;
  fpointrec* point = nullptr;
  functionrec* heads = nullptr;
};

TEST_F(Mf2kResults, TheOutputFilesGiveOneLinePerObservationAndTimeBesideTheHeads) {
  writeRun();
  ASSERT_TRUE(obReadMf2kObservationResults(base() + ".hed", heads));
  const std::string key = pointKey();
  // Each line holds key, time, simulated value, weighted simulated value, residual and weighted
  // residual. The arc comes first although the run lists it last, as "ARC" sorts before "POINT".
  // For no_hed2 the weighted residual becomes -9999999.0, although the ._w file gives 0.0.
  EXPECT_EQ(readResults(), guid() + " ARC 4 50.0 45.0 0.3 -2.0 -20.0 -0.5 -5.0\n" +
                               key + " 0.3 16.25 162.5 0.25 2.5\n" +
                               key + " 2.0 15.75 0.0 -15.75 -9999999.0\n");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Mf2kResults, ARunWithoutItsWeightedFileKeepsTheOldResults) {
  writeRun();
  ASSERT_TRUE(obReadMf2kObservationResults(base() + ".hed", heads));
  const std::string old = readResults();
  // The new value 99.0 would show up in the results if they were rewritten before the missing ._ww
  // file is noticed.
  write("._os", " 99.0 16.5 1 hed1\n");
  std::filesystem::remove(base() + "._ww");
  EXPECT_FALSE(obReadMf2kObservationResults(base() + ".hed", heads));
  EXPECT_EQ(readResults(), old);
}

// A number that does not parse must not leave an entry with another line's value.
TEST_F(Mf2kResults, AMappedLineWithoutANumberIsSkippedAndNamedInOneWarning) {
  writeRun(false);
  write("._os", " 16.25 16.5 1 hed1\n x15.75 0.0 1 no_hed2\n");
  write("._r", " 0.25 1 hed1\n ? 1 no_hed2\n");
  ASSERT_TRUE(obReadMf2kObservationResults(base() + ".hed", heads));
  // The bad simulated value and residual of the second line become 0.0 and not 16.25 or 0.25 from
  // the line before.
  EXPECT_EQ(readResults(), pointKey() + " 0.3 16.25 162.5 0.25 2.5\n" + pointKey() + " 2.0 0.0 0.0 0.0 -9999999.0\n");
  // There is one warning for each file with bad lines, in the order ._os, ._r.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, base() + "._os: the lines 2 hold no number and were skipped.");
  EXPECT_EQ(ui.messages[1].text, base() + "._r: the lines 2 hold no number and were skipped.");
}

TEST_F(Mf2kResults, TheActiveHeadsResultsAreFoundByTheTextOfTheirTime) {
  writeRun();
  ASSERT_TRUE(obReadMf2kObservationResults(base() + ".hed", heads));
  ASSERT_TRUE(heads->IsActive());
  obLoadActiveModflowResults(heads);
  double value = 0.0;
  EXPECT_TRUE(obGetModflowFlowResult(pointKey(), 0.3, value));
  EXPECT_EQ(value, 16.25);
  EXPECT_TRUE(obGetModflowFlowResult(pointKey(), 2.0, value));
  EXPECT_EQ(value, 15.75);
  // No step has the time 1.0, so the call fails and also overwrites the value with -9999999.0.
  EXPECT_FALSE(obGetModflowFlowResult(pointKey(), 1.0, value));
  EXPECT_EQ(value, -9999999.0);
  EObsTimeTable times;
  // Copies all times of one key; the arc was observed at the first step alone.
  EXPECT_TRUE(obCopyModflowResults(guid() + " ARC 4 50.0 45.0", times));
  EXPECT_EQ(times.size(), 1u);
  // Another dataset without results empties the table when it becomes active.
  functionrec* other = dataset(solution("other.hed", 1), "Head", 9);
  ge3DGrid().scalarData.SetActive(other);
  obLoadActiveModflowResults(other);
  EXPECT_TRUE(obModflowResults().empty());
}

TEST_F(Mf2kResults, StatisticsLeaveOutWhatIsOnlySimulatedAndSplitPointsFromFlows) {
  struct statcase {
    bool withFlow;
    std::vector<double> expected;
  };
  // The ten values are mean, mean absolute and root mean square residual of the points, the same
  // three of the flows, then those three and the sum of squares of the weighted residuals. With
  // 2.5 and -5.0 these last are -1.25, 3.75, sqrt(31.25 / 2) and 31.25. Counting no_hed2 would
  // turn the point mean of 0.25 into (0.25 - 15.75) / 2 = -7.75.
  for (const statcase& c : {statcase{true, {0.25, 0.25, 0.25, -0.5, 0.5, 0.5, -1.25, 3.75, std::sqrt(15.625), 31.25}},
                            statcase{false, {0.25, 0.25, 0.25, 0.0, 0.0, 0.0, 2.5, 2.5, 2.5, 6.25}}}) {
    // The round with the flow leaves its .drob file behind, and writeRun(false) does not remove
    // it.
    std::filesystem::remove(base() + ".drob");
    writeRun(c.withFlow);
    ASSERT_TRUE(obReadMf2kObservationResults(base() + ".hed", heads));
    // The value already in the list must stay: the statistics are appended, which gives 11 entries
    // and the offset of one below.
    std::vector<double> statistics{42.0};
    obComputeCalibrationStatistics(heads, statistics);
    ASSERT_EQ(statistics.size(), 11u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(statistics[i + 1], c.expected[i]) << c.withFlow << " " << i;
  }
}

}  // namespace
