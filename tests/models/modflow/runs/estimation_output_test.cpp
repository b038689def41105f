// What the estimation run dialogs read from the consoles of MODFLOW-2000 and PEST.
#include <gtest/gtest.h>

#include "models/modflow/runs/EstimationOutput.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A total line also counts as a line with a trailing real, but not the other way round: "Starting
// phi" gives 12.5 only through ReadTrailingReal. A line that does not end in a number gives
// neither.
TEST(EstimationOutputTest, ObjectiveValuesComeFromTheirLinesAndOddLinesGiveNone) {
  struct Case {
    const char* line;
    bool total, trailing;
    double value;
  } cases[] = {
      {"TOTAL SUM OF SQUARED WEIGHTED RESIDUALS: 7.25", true, true, 7.25},
      {"TOTAL SUM OF SQUARED WEIGHTED RESIDUALS", false, false, 0.0},
      {"Starting phi for this iteration:     12.5", false, true, 12.5},
      {"   Sum of squared weighted residuals (ie phi) = 3.0E+02", false, true, 300.0},
      {"", false, false, 0.0},
      {"value of measurement objective function = none", false, false, 0.0},
  };
  for (const Case& c : cases) {
    // The value starts at -1, which no case expects, so a reader that returns true without setting
    // it is caught.
    double value = -1.0;
    EXPECT_EQ(MfEstimationOutput::ReadTotalSum(c.line, value), c.total) << c.line;
    if (c.total) { EXPECT_DOUBLE_EQ(value, c.value) << c.line; }
    value = -1.0;
    EXPECT_EQ(MfEstimationOutput::ReadTrailingReal(c.line, value), c.trailing) << c.line;
    if (c.trailing) { EXPECT_DOUBLE_EQ(value, c.value) << c.line; }
  }
}

// Names are matched without regard to case and shown in lower case. StartValueReading opens row 2,
// whose error stays empty because no objective was set for it.
TEST(EstimationOutputTest, UpdatedEstimatesAreReadOnceEveryNameWasSeenAndPilotPointWordsAreNoValues) {
  MfEstimationOutput output({"HK_1", "sc4v1"}, "Iteration", "Error");
  output.AddValueRow({1.0, 2.0});
  EXPECT_TRUE(output.SetObjective(9.0));
  output.StartValueReading();
  output.ReadValueWords(" 0.5 before the names");  // no value until every name was read
  output.ReadValueWords(" PARAMETER:  HK_1  SC4V1");
  // The word sc4v1x is not a number and is passed over, so 1.5 and 2.5 fill the two columns. With
  // as many values as names, reading ends by itself.
  output.ReadValueWords(" sc4v1x 1.5E+00 2.5");
  EXPECT_FALSE(output.ReadingValues());
  output.ReadValueWords(" 8.0");  // reading is over
  EXPECT_EQ(output.Table().header, (std::vector<std::string>{"Iteration", "Error", "hk_1", "sc4v1"}));
  EXPECT_EQ(output.Table().rows, (Rows{{"1", "9.0", "1.0", "2.0"}, {"2", "", "1.5", "2.5"}}));
  EXPECT_EQ(output.CurrentLabel(), "2");
  EXPECT_EQ(output.CurrentValues(), (std::vector<std::string>{"1.5", "2.5"}));
}

// Each values line opens a new row, even when nothing can be filled in.
TEST(EstimationOutputTest, PestValuesFillTheirNamedColumnsOnlyWhenTheCountsAgree) {
  MfEstimationOutput output({"HK_1", "RIV_1"}, "Iter", "Residual");
  EXPECT_FALSE(output.SetObjective(1.0)) << "no row yet";
  EXPECT_EQ(output.CurrentLabel(), "Iter");
  output.ReadParameterNames("Parameter names riv_1 other");
  // Two names meet two values: 4.0 goes to the riv_1 column, while 5.0 belongs to "other", which
  // has no column, and is dropped.
  output.ReadNewParameterValues("New parameter values 4.0 5.0");
  // One value against two names does not agree, so row 2 stays blank.
  output.ReadNewParameterValues("New parameter values 4.0");
  output.ReadParameterNames("Parameter names");
  output.ReadNewParameterValues("New parameter values");
  EXPECT_EQ(output.Table().rows, (Rows{{"1", "", "", "4.0"}, {"2", "", "", ""}, {"3", "", "", ""}}));
  output.ClearRows();
  EXPECT_EQ(output.CurrentRow(), 0);
  EXPECT_TRUE(output.Table().rows.empty());
}

// With no names to wait for, StartValueReading still adds its row but reading is over at once, so
// the words that follow change nothing.
TEST(EstimationOutputTest, WithoutEstimatedValuesNothingIsReadWordByWord) {
  MfEstimationOutput output({}, "Iteration", "Error");
  output.StartValueReading();
  EXPECT_FALSE(output.ReadingValues());
  output.ReadValueWords("1.0 2.0");
  EXPECT_EQ(output.Table().rows, (Rows{{"1", ""}}));
}

}  // namespace
