// The STR1 file: reaches by segment, the order check, the FLOW field and the budget units.
#include <gtest/gtest.h>

#include <string>

#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/StreamImport.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "ImportFixture.h"

class StreamImport : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    newSimulation(3, 2, 1);
    mfInitializeStream();
  }
  int import(const std::string& text, bool freeFormat) {
    write("m.str", text);
    return freeFormat ? mfiImportFreeFormattedStream(path("m.str"), *mfPackages().stream)
                      : mfiImportFormattedStream(path("m.str"), *mfPackages().stream);
  }
};

TEST_F(StreamImport, ReachesFlowAndUnits) {
  // Fixed: the FLOW columns of reach 2 hold text and are skipped.
  const std::string text =
      "         3         2         0         0         0     1.486        50         0\n"
      "         3\n"
      "    1    1    1    1    1          10.0       5.0       1.0       4.0       4.5\n"
      "    1    1    2    1    2          text       6.0       1.0       4.0       4.5\n"
      "    1    2    1    2    1          20.0       7.0       1.0       4.0       4.5\n";
  ASSERT_EQ(import(text, false), 1) << messages();
  EXPECT_EQ(mfModelData()->GetNumBcs(4), 3);
  EXPECT_EQ(mfPackages().stream->fileUnit, 50);
  EXPECT_EQ(mfPackages().stream->cellByCellOption, 0);
  EXPECT_EQ(mfPackages().stream->outOfReachFlowOption, 1);  // ISTCB2 0
  EXPECT_FALSE(mfPackages().stream->computeStage);
}

TEST_F(StreamImport, OrderAndFreeFlowFailures) {
  struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"3 1 0 0 0 1.0 0 0\n2\n1 1 1 1 1 10 5 1 4 4.5\n1 1 2 1 3 10 5 1 4 4.5\n",
       "Error reading m.str at line 4. The ordering of the reaches on segment 1 is not in sequential order between "
       "reaches 3 and 1."},
      {"3 1 0 0 0 1.0 0 0\n2\n1 1 1 1 1 10 5 1 4 4.5\n1 1 2 1 2 5 1 4 4.5\n",
       "Error reading m.str at line 4. Failed reading stop."},
      {"3 1 0 0 0 1.0 0 0\n1\n1 3 1 1 1 10 5 1 4 4.5\n",
       "The stream package has data that does not correspond to the current simulation."},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    mfInitializeStream();
    EXPECT_EQ(import(c.text, true), 0) << c.text;
    EXPECT_EQ(messages(), std::string(c.message) + "\n") << c.text;
  }
}

// The first period's tributaries are the ones kept, later periods' lines are read past, and a period
// that repeats the previous one reads no channel, tributary or diversion lines.
TEST_F(StreamImport, TributariesOfTheFirstPeriodAndARepeatedPeriod) {
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(3);
  const std::string reaches = "2\n1 1 1 1 1 10 5 1 4 4.5\n1 1 2 2 1 20 5 1 4 4.5\n1.0 0.01 0.03\n2.0 0.02 0.03\n";
  const std::string text = "3 2 1 1 1 1.0 0 0\n" + reaches + "0\n1\n0\n1\n" + reaches + "2\n2\n0\n1\n-1\n";
  ASSERT_EQ(import(text, true), 1) << messages();
  EXPECT_EQ(messages(), "");
  std::vector<int> segments, upstream;
  std::vector<std::vector<double>> flows;
  std::vector<std::vector<int>> tributaries;
  ASSERT_TRUE(mfModelData()->GetStreamSegments(&segments, &flows, &tributaries, &upstream));
  EXPECT_EQ(tributaries, (std::vector<std::vector<int>>{{}, {1}}));
  EXPECT_EQ(upstream, (std::vector<int>{0, 1}));
  EXPECT_TRUE(mfModelData()->GetBcUseLast(2, 4));
}

// NSS only counts the tributary and diversion lines: a file that declares more segments than its
// short last period could hold is read when neither follows, and when they are missing the message
// names the lines that are.
TEST_F(StreamImport, TheSegmentCountStepsOnlyTheLinesItCounts) {
  struct {
    const char* text;
    int result;
    const char* message;
  } cases[] = {
      {"1 40 0 0 0 1.0 0 0\n1\n1 1 1 1 1 10 5 1 4 4.5\n", 1, ""},
      {"1 40 1 0 0 1.0 0 0\n1\n1 1 1 1 1 10 5 1 4 4.5\n",
       0, "Error reading m.str. Premature end of file. Cannot read line containing itrib.\n"},
      {"1 40 0 1 0 1.0 0 0\n1\n1 1 1 1 1 10 5 1 4 4.5\n",
       0, "Error reading m.str. Premature end of file. Cannot read line containing iupseg.\n"},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    mfInitializeStream();
    EXPECT_EQ(import(c.text, true), c.result) << c.text;
    EXPECT_EQ(messages(), c.message) << c.text;
  }
}
