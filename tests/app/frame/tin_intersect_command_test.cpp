// Intersect TINs in the running program: a plane and a tilted TIN read from a file.
#include <QImage>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "app/view/ViewTransform.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"

namespace {

// Checks the Intersect TINs command by pictures: two TINs are read from a file and selected, the
// scene is grabbed, the command is triggered, and the pixels that changed must reach both ends of
// the crossing line. A further redraw must then change the picture again, so the order of grabs
// and redraws carries the test.
constexpr int kIntersectTins = 37945;

class TinIntersectCommandTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  // An empty box means equal colours; alpha is masked out.
  static QRect differingPixels(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
  }
  static QPoint onScreen(const Point3d& p) {
    double x = 0, y = 0;
    maWorldToScreen(p, &x, &y);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  }
  // Named after the process id, so test processes running side by side do not share a file.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-crossing-" + std::to_string(QCoreApplication::applicationPid()) + ".tin");
};

TEST_F(TinIntersectCommandTest, TheCrossingLineIsDrawnAtOnceAndTheNextRedrawRemovesIt) {
  // z = x and z = 100 - x over the same square cross along x = 50.
  std::ofstream(file) << "TIN\nBEGT\nTNAM \"plane\"\nMAT 1\nVERT 4\n0 0 0 0\n100 0 100 0\n100 100 100 0\n0 100 0 0\n"
                      << "TRI 2\n1 2 3\n1 3 4\nENDT\nBEGT\nTNAM \"tilted\"\nMAT 1\nVERT 4\n0 0 100 0\n100 0 0 0\n"
                      << "100 100 0 0\n0 100 100 0\nTRI 2\n1 2 3\n1 3 4\nENDT\n";
  start({"zelt", "-f", file.string()});
  ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 2; }));
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  // The command works on the selected TINs, so both are selected before its enabled state is
  // updated and checked.
  for (tinrec* tin : tnGetTins()) seInsertTinIntoSelectedTins(tin, false, false);
  app->frame()->actions().updateCommands();
  ASSERT_TRUE(command(kIntersectTins)->isEnabled());
  graphics.redrawNow();
  // The condition is never met, so this simply processes events for 300 ms, letting pending
  // drawing finish before the baseline is grabbed.
  processUntil([] { return false; }, std::chrono::milliseconds(300));
  const QImage scene = graphics.grabPicture();

  command(kIntersectTins)->trigger();
  const QImage withLine = graphics.grabPicture();
  EXPECT_TRUE(seSelectedTins().empty());
  const QRect line = differingPixels(scene, withLine);
  ASSERT_FALSE(line.isEmpty()) << "the line is drawn at once";
  // The line ends at (50, 0, 50) and (50, 100, 50), where z = x equals z = 100 - x; 3 pixels allow
  // for rounding.
  EXPECT_TRUE(line.adjusted(-3, -3, 3, 3).contains(onScreen({50, 0, 50})));
  EXPECT_TRUE(line.adjusted(-3, -3, 3, 3).contains(onScreen({50, 100, 50})));

  graphics.redrawNow();
  EXPECT_TRUE(processUntil([&] { return !differingPixels(graphics.grabPicture(), withLine).isEmpty(); }))
      << "the next redraw removes it";
}

}  // namespace
