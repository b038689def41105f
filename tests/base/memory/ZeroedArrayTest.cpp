#include "base/memory/ZeroedArray.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <utility>

namespace {

// The process's resident kilobytes, from /proc/self/status; -1 where it cannot be read.
long residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

TEST(ZeroedArray, StartsAtZeroKeepsWhatIsWrittenAndMovesItsStorage) {
  ZeroedArray<float> values(1000);
  ASSERT_EQ(values.size(), 1000u);
  for (std::size_t n = 0; n < values.size(); ++n) ASSERT_EQ(values[n], 0.0f) << n;
  values[0] = 1.5f, values[999] = -2.0f;
  ZeroedArray<float> moved(std::move(values));
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(moved.size(), 1000u);
  EXPECT_EQ(moved[0], 1.5f);
  EXPECT_EQ(moved[999], -2.0f);
  moved = ZeroedArray<float>();
  EXPECT_TRUE(moved.empty());
  EXPECT_TRUE(ZeroedArray<double>(0).empty());
}

// What the array is for: a buffer of a 4000 x 4000 grid's cells that nobody writes costs no memory.
TEST(ZeroedArray, AnUntouchedLargeArrayIsNotResident) {
  const long before = residentKb();
  if (before < 0) GTEST_SKIP() << "no /proc/self/status";
  ZeroedArray<double> values(std::size_t{64} << 20);  // 512 MB
  values[values.size() / 2] = 1.0;
  EXPECT_LT(residentKb() - before, 64 * 1024);
  EXPECT_EQ(values[0], 0.0);
  EXPECT_EQ(values[values.size() - 1], 0.0);
}

}  // namespace
