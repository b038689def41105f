// The files written for a small model run in ModAEM 1.8 to its end without an input error.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ModaemModel.h"
#include "support/Simulators.h"

namespace {

using ModaemRun = ModaemModel;

TEST_F(ModaemRun, OneWellAndOneSpecifiedHeadArcRunToTheEnd) {
  const std::string modaem = testModaemPath();
  if (modaem.empty()) GTEST_SKIP() << "ModAEM 1.8 is not installed (ZELT_MODAEM): the script is not run";
  coveragerec* c = coverage({"Wells", "Specified Head"});
  point(c, 500.0, 500.0, "well", {{"Flow rate", 50.0}, {"Radius", 0.1}});
  arc(c, 100.0, 0.0, 100.0, 1000.0, "spec. head", {{"Node1 Head", 20.0}, {"Node2 Head", 20.0}});
  script();
  const std::string folder = ouGetTempDirectory();
  const std::string command = "cd '" + folder + "' && '" + modaem + "' </dev/null >run.out 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  const std::vector<std::string> output = lines(folder + "run.out");
  EXPECT_TRUE(std::any_of(output.begin(), output.end(), [](const std::string& l) {
    return l.find("EOD Encountered -- Job complete") != std::string::npos;
  }));
  for (const std::string& line : lines(folder + "modaem.err"))
    EXPECT_EQ(line.find("Assertion failed:"), std::string::npos) << line;
}

}  // namespace
