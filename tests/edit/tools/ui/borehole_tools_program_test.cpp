// The borehole select tools with the mouse in the running program: a "Select Boreholes" box takes a
// borehole only when it holds both its top and its bottom.
#include <filesystem>
#include <fstream>

#include "ToolGestureFixture.h"
#include "core/view/ViewRecord.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/TinSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"

namespace {

constexpr int kSelectBoreholes = 0x8200, kFrontView = 37716;

class BoreholeToolsProgramTest : public ToolGestureFixture {
 protected:
  void SetUp() override {
    ToolGestureFixture::SetUp();
    std::ofstream(file) << "BHOLE\nBEGH\nBNAM \"north\"\nCONT 2\n  0\t0\t10\t1\t3\t0\n  0\t0\t0\t2\t4\t0\nENDH\n"
                           "BEGH\nBNAM \"south\"\nCONT 2\n  50\t0\t8\t1\t1\t0\n  50\t0\t-2\t2\t2\t0\nENDH\n";
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return bhCountBoreholes(bhGetBoreholeList()) == 2; }));
    ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  }
  void TearDown() override {
    seUnselectAll(true);
    ToolGestureFixture::TearDown();
    std::filesystem::remove(file);
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-borehole-tools-" + std::to_string(QCoreApplication::applicationPid()) + ".bor");
};

TEST_F(BoreholeToolsProgramTest, ABoxTakesABoreholeOnlyWithItsTopAndItsBottom) {
  triggerWhenAccepted(kFrontView);
  ASSERT_TRUE(processUntil([] { return maGetViewMode() == kViewFront; }));
  settle();
  chooseTool(kSelectBoreholes);
  const boreholerec* north = bhGetBoreholeList();
  const QPoint top = onScreen(0, 0, 10), bottom = onScreen(0, 0, 0);
  // The box starts clear of the borehole's band, which is twice its marker wide.
  const int clear = static_cast<int>(2 * bhGetDisplayOptions().width * maGetScaleX()) + 10;
  const QPoint from(top.x() - clear, top.y() - 5);

  leftGesture(from, QPoint(top.x() + clear, (top.y() + bottom.y()) / 2));
  settle();
  EXPECT_TRUE(seSelectedBoreholeRecords().empty()) << "the box holds the top only";

  leftGesture(from, QPoint(top.x() + clear, bottom.y() + 5));
  ASSERT_TRUE(processUntil([] { return !seSelectedBoreholeRecords().empty(); }));
  EXPECT_EQ(seSelectedBoreholeRecords(), std::vector<boreholerec*>{const_cast<boreholerec*>(north)});
}

}  // namespace
