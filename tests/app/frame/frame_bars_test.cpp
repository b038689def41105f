#include <gtest/gtest.h>

#include <QDockWidget>
#include <QLabel>
#include <QSpinBox>
#include <future>

#include "RunningProgramFixture.h"
#include "app/frame/ui/MiniGrid.h"
#include "app/shell/FrameBars.h"

namespace {

class FrameBarsTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    SetMiniGridSource({});
    RunningProgramFixture::TearDown();
  }
};

TEST_F(FrameBarsTest, TheMiniGridFollowsTheOrthoSliceAndShowsOnRequest) {
  start({"zelt"});
  CMiniGrid* bar = app->frame()->miniGrid();
  EXPECT_FALSE(bar->field()->isEnabled()) << "no 3D grid";
  EXPECT_EQ(bar->label()->text(), "Lay (k):");

  SetMiniGridSource([] { return MiniGridSlice{"Row (i):", 12, 4}; });
  // From the application thread's side, as the grid code sends it.
  auto refresh = std::async(std::launch::async, [] { SendRefreshMiniGrid(); });
  ASSERT_TRUE(processUntil([&] { return refresh.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_TRUE(bar->field()->isEnabled());
  EXPECT_EQ(bar->label()->text(), "Row (i):");
  EXPECT_EQ(bar->field()->maximum(), 12);
  EXPECT_EQ(bar->field()->value(), 4);

  SendShowPane(true, 0);
  EXPECT_FALSE(app->frame()->miniGridPane()->isHidden());
  SendShowPane(true, kTimeStepPane);
  EXPECT_FALSE(app->frame()->timeStepPane()->isHidden());
  SendShowPane(false, 0);
  EXPECT_TRUE(app->frame()->miniGridPane()->isHidden());
}

}  // namespace
