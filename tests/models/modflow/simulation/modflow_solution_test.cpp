// Reading a run's solution: the head file beside the super file.
#include <gtest/gtest.h>

#include "ModflowFixture.h"
#include "models/modflow/simulation/ModflowSolution.h"

namespace {

class ModflowSolutionTest : public ModflowFixture {};

TEST_F(ModflowSolutionTest, AMissingHeadFileIsReportedByItsPath) {
  build3D(2, 2, 1);
  EXPECT_FALSE(mfReadSolution("/no/such/folder/site.mfs"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Could not open /no/such/folder/site.hed for reading!");
}

}  // namespace
