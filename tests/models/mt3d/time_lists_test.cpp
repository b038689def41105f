// Generated time lists and their refusals, and the tidying of a typed list.
#include <gtest/gtest.h>

#include "base/Messages.h"
#include "models/mt3d/TransportTimeLists.h"

namespace {

struct GenerationCase {
  mttimegeneration settings;  // maxStep, maxTime, initialStep, bias
  std::vector<double> times;
};

TEST(TimeListTest, GenerationGrowsTheStepUpToTheMaximumAndEndsAtTheMaximumTime) {
  const GenerationCase cases[] = {
      {{4.0, 12.0, 1.0, 2.0}, {1, 3, 7, 11, 12}},
      {{1.0, 12.0, 1.0, 1.0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {{1.0, 2.0, 2.0, 1.0}, {2}},
      {{1.0, 0.5, 2.0, 1.0}, {2, 0.5}},  // a maximum time below t0 follows it
  };
  for (const GenerationCase& c : cases) {
    int type = 0;
    EXPECT_EQ(mtTimeGenerationRefusal(c.settings, type), nullptr);
    EXPECT_EQ(mtGenerateTimes(c.settings), c.times) << c.settings.maxTime;
  }
}

TEST(TimeListTest, SettingsThatGiveNoSoundListAreRefused) {
  constexpr const char* kTooMany =
      "This will result in over 100,000 timesteps. Please edit the values to result in fewer than 100,000 timesteps.";
  struct {
    mttimegeneration settings;
    const char* refusal;
    int type;
  } const cases[] = {
      {{1.0, 12.0, 0.0, 1.0}, "The initial time step must be greater than zero", MSG_ERROR},
      {{1.0, 12.0, 1.0, 0.5}, "Bias must be greater than or equal to 1", MSG_WARNING},
      {{0.0, 12.0, 1.0, 2.0}, "The maximum time step size must be greater than zero", MSG_ERROR},
      {{-1.0, 12.0, 1.0, 1.0}, "The maximum time step size must be greater than zero", MSG_ERROR},
      {{1.0, 99999.0, 1.0, 1.0}, nullptr, MSG_ERROR},
      {{1.0, 100000.0, 1.0, 1.0}, kTooMany, MSG_ERROR},
      {{1.0, 1e15, 1.0, 1.0}, kTooMany, MSG_ERROR},       // beyond any integer count
      {{1e-12, 1e15, 1e-12, 2.0}, kTooMany, MSG_ERROR},   // the same through the growth branch
      {{0.001, 0.001, 1.0, 2.0}, kTooMany, MSG_ERROR},    // a maximum step below t0 estimates negative
  };
  for (const auto& c : cases) {
    int type = -1;
    const char* refusal = mtTimeGenerationRefusal(c.settings, type);
    EXPECT_STREQ(refusal ? refusal : "", c.refusal ? c.refusal : "") << c.settings.maxTime;
    if (c.refusal) { EXPECT_EQ(type, c.type) << c.refusal; }
  }
  int type = 0;
  ASSERT_EQ(mtTimeGenerationRefusal({1.0, 99999.0, 1.0, 1.0}, type), nullptr);
  EXPECT_EQ(mtGenerateTimes({1.0, 99999.0, 1.0, 1.0}).size(), 99999u);
}

TEST(TimeListTest, TidyingDropsZeroTimesAndRepeatsAndSorts) {
  std::vector<double> times{5.0, 0.0, 3.0, 0.00005, 5.0, -0.0001, 0.0002};
  mtTidyTimes(times);
  EXPECT_EQ(times, (std::vector<double>{0.0002, 3.0, 5.0}));
  EXPECT_DOUBLE_EQ(mtTimeBefore({10.0}, 0), 5.0);
  EXPECT_DOUBLE_EQ(mtTimeBefore({2.0, 10.0}, 1), 6.0);
}

}  // namespace
