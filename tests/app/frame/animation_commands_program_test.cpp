// Display > Play Animation... in the running program plays the film of the last recording in the
// player window.
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "RunningProgramFixture.h"
#include "plots/animation/AnimationState.h"
#include "wingui/output/AviWriter.h"
#include "wingui/output/ui/FilmPlayerWindow.h"

namespace {

constexpr int kPlayAnimation = 37820;

class AnimationCommandsTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    if (QMdiSubWindow* player = drFilmPlayerSubWindow()) player->close();
    flResetAnimationState();
    RunningProgramFixture::TearDown();
  }
};

TEST_F(AnimationCommandsTest, PlayAnimationPlaysTheLastFilm) {
  start({"zelt"});
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  flFilmFileName = folder.filePath("kvx.avi").toStdString();
  AviWriter writer;
  ASSERT_TRUE(writer.create(flFilmFileName, {24, 16, 2, 10, 10000, "test"}));
  for (uint32_t colour : {0x00FF0000u, 0x0000FF00u})
    ASSERT_TRUE(writer.writeFrame({24, 16, std::vector<uint32_t>(24 * 16, colour)}));
  ASSERT_TRUE(writer.close());

  ASSERT_TRUE(processUntil([this] { return command(kPlayAnimation)->isEnabled(); }));
  triggerWhenAccepted(kPlayAnimation);
  EXPECT_TRUE(processUntil([] { return drFilmPlayerSubWindow() && drFilmPlayerSubWindow()->isVisible(); }))
      << "the player window shows the film";
}

}  // namespace
