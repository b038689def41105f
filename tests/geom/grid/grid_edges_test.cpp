// The two cell-edge rules and the bias check.
#include <gtest/gtest.h>

#include <vector>

#include "geom/grid/GridCreate.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The size check is an ASSERT because the loop indexes actual up to expected.size(). It returns
// from this helper only, so the calling test goes on with its next check.
void expectEdges(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "edge " << i;
}

struct BaseLimitCase {
  const char* name;
  double length, base, bias, limit;
  std::vector<double> edges;
  double baseAfter;
};

// In the growing case the widths 10, 15 and 22.5 each grow by 1.5, and the 52.5 left over, being
// above the limit of 50, becomes two cells of 26.25. With bias 1, a base of 30 does not divide
// 100, so four cells of 25 result and the base becomes 25.
TEST(GridEdges, BaseAndLimitFollowTheProgressionAndItsTail) {
  const BaseLimitCase cases[] = {
      {"growing, tail of two", 100, 10, 1.5, 50, {0, 10, 25, 47.5, 73.75, 100}, 10},
      {"shrinking, equal tail", 100, 50, 0.5, 10, {0, 50, 75, 87.5, 93.75, 100}, 50},
      {"bias 1 becomes equal cells", 100, 30, 1, 50, {0, 25, 50, 75, 100}, 25},
      {"bias 1 fits exactly", 100, 10, 1, 50, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 10},
      {"nothing fits after the base", 20, 10, 1.2, 50, {0, 10, 20}, 10},
      {"base beyond the length", 10, 30, 1.2, 50, {0, 10}, 30},
  };
  for (const BaseLimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The function takes pointers and may rewrite the base, so it works on copies and the const
    // table stays intact. It returns the number of edges, one more than the cells.
    double length = c.length, base = c.base, bias = c.bias, limit = c.limit;
    std::vector<double> edges;
    EXPECT_EQ(fdiBaseLimitEdges(&length, &base, &bias, &limit, edges), static_cast<int>(c.edges.size()));
    expectEdges(edges, c.edges);
    EXPECT_DOUBLE_EQ(base, c.baseAfter);
  }
}

// With bias 2 and three cells the widths are in the ratio 1:2:4, so 70 / 7 gives 10, 20 and 40.
// The second call reuses the filled vector, which must be replaced and not appended to.
TEST(GridEdges, FixedCountSpreadsTheLengthByTheBias) {
  std::vector<double> edges;
  fdiBiasedEdges(70, 2, 3, edges);
  expectEdges(edges, {0, 10, 30, 70});
  fdiBiasedEdges(100, 1, 10, edges);
  expectEdges(edges, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
}

struct BiasCase {
  const char* name;
  double length, bias, base, limit;
  std::vector<std::string> warnings;
};

// Warnings come in a fixed order, one for each broken rule. A base of 51 against a length of 100
// and a limit of 50 breaks both growing rules, while 50 against 50 passes.
TEST(GridEdges, BiasCheckWarnsAboutEveryBrokenRule) {
  const std::string half = "For a bias in the Y-dimension of 1.0 or greater, the base cell size must be smaller than "
                           "half the overall length.";
  const std::string limit = "For a bias in the Y-dimension of 1.0 or greater, the base cell size must be smaller "
                            "than the limit cell size.";
  const std::string overall = "For a bias in the Y-dimension less than 1.0, the base cell size must be smaller than "
                              "the overall length.";
  const std::string larger = "For a bias in the Y-dimension less than 1.0, the base cell size must be larger than "
                             "the limit cell size.";
  const BiasCase cases[] = {
      {"equalities pass", 100, 1.0, 50, 50, {}},
      {"base above half", 100, 1.0, 51, 60, {half}},
      {"base above half and limit", 100, 1.0, 51, 50, {half, limit}},
      {"shrinking: base above the length and below the limit", 100, 0.5, 120, 200, {overall, larger}},
      {"shrinking: fine", 100, 0.5, 50, 10, {}},
  };
  for (const BiasCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recorder for each case starts with no messages, so the count below belongs to this
    // case alone.
    RecordingUserInterface ui;
    EXPECT_EQ(fdiCheckBias(c.length, c.bias, c.base, c.limit, 'Y'), c.warnings.empty());
    ASSERT_EQ(ui.messages.size(), c.warnings.size());
    for (size_t i = 0; i < c.warnings.size(); ++i) EXPECT_EQ(ui.messages[i].text, c.warnings[i]);
  }
}

}  // namespace
