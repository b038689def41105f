// The progress bar of the run dialogs as their tracker steps it.
#include <gtest/gtest.h>

#include <QProgressBar>

#include "RunningProgramFixture.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"

namespace {

enum { kElapsedTimer = 901, kRemainingTimer = 902 };

class BarRun : public CDlgMfChainRun {
 public:
  BarRun() : CDlgMfChainRun(0, true, nullptr) {}
  void OnModelMessage(int, ERedirectEvent) override {}
  using CDlgMfChainRun::m_bar;
  using CDlgMfChainRun::m_progress;
  using CDlgMfChainRun::StartProgress;
};

// The program's application, as the other window tests of this suite have it.
using ChainRunBar = RunningProgramFixture;

TEST_F(ChainRunBar, EachFinishedStepMovesTheBarOneStepUpToItsEnd) {
  BarRun dialog;
  dialog.StartProgress(kElapsedTimer, kRemainingTimer, 3);
  // Regression: the bar started below its range, so the first step showed none and it lagged behind.
  for (int expected : {1, 2, 3, 3}) {
    dialog.m_progress.Step(1);
    EXPECT_EQ(dialog.m_bar->value(), expected);
  }
}

}  // namespace
