// The test programs' main. Each CTest test runs one whole suite; when every test the filter selected
// was skipped (a simulator that is not there), the exit code says so, and CTest shows the suite skipped.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  const testing::UnitTest& run = *testing::UnitTest::GetInstance();
  const bool allSkipped = run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count();
  return result == 0 && allSkipped ? 77 : result;
}
