// The convergence keyword file: MINTHICK only while cell drying is prevented.
#include <gtest/gtest.h>

#include "Mf2kFileFixture.h"
#include "models/modflow/mf2kfiles/ConvergenceFile.h"
#include "models/modflow/solvers/ConvergenceOptions.h"

namespace {

class Mf2kConvergenceFile : public Mf2kFileFixture {
 protected:
  void TearDown() override {
    mfConvergence() = {};
    Mf2kFileFixture::TearDown();
  }
};

TEST_F(Mf2kConvergenceFile, KeywordsFollowTheOptions) {
  struct Case {
    bool noStop, bottom, prevent;
    const char* text;
  } cases[] = {
      {false, false, false, "NOSTOP 0\nMINTHICK 0.0\nHDRYBOT 0\nLIMOP 1\n"},
      {true, true, true, "NOSTOP 1\nMINTHICK 2.5\nHDRYBOT 1\nLIMOP 1\n"},
  };
  for (const Case& c : cases) {
    mfConvergence() = {c.noStop, c.bottom, c.prevent, 2.5};
    ASSERT_TRUE(mfWriteConvergenceOptionsFile(path("model.alt")));
    EXPECT_EQ(read("model.alt"), c.text);
  }
  EXPECT_FALSE(mfWriteConvergenceOptionsFile(path("missing/model.alt")));
}

// A disk that takes none of the lines fails the file at its close: the PEST set-up must not count
// it as written.
TEST_F(Mf2kConvergenceFile, AFileTheDiskRefusesIsNotWritten) {
  mfConvergence() = {true, true, true, 2.5};
  EXPECT_FALSE(mfWriteConvergenceOptionsFile("/dev/full"));
}

}  // namespace
