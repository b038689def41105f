// "Create Borehole Cross Sections" with the mouse in the running program: clicking B1, B2 and B3 and
// double-clicking B3 makes the sections B1-B2 and B2-B3.
#include <filesystem>
#include <fstream>

#include "core/view/ViewRecord.h"
#include "edit/tools/ui/ToolGestureFixture.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSect.h"

namespace {

constexpr int kCreateSections = 0x8206, kFrontView = 37716;

// Drives the whole program with posted mouse events. The boreholes come from a card file that the
// test writes and the fixture removes.
class XSectChainProgramTest : public ToolGestureFixture {
 protected:
  void TearDown() override {
    ToolGestureFixture::TearDown();
    std::filesystem::remove(file);
  }
  // A double click is posted as Qt delivers a real one: press, release, double click, release. The
  // second press is replaced by the double-click event.
  void click(QPoint at, bool twice = false) {
    post(QEvent::MouseButtonPress, at, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, at, Qt::NoButton);
    if (!twice) return;
    post(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-xsect-chain-" + std::to_string(QCoreApplication::applicationPid()) + ".bor");
};

TEST_F(XSectChainProgramTest, ClickedBoreholesBecomeAChainOfSections) {
  std::ofstream(file) << "BHOLE\n"
                         "BEGH\nBNAM \"B1\"\nCONT 2\n  0\t0\t10\t1\t1\t1\n  0\t0\t0\t2\t2\t0\nENDH\n"
                         "BEGH\nBNAM \"B2\"\nCONT 2\n  50\t0\t10\t1\t1\t1\n  50\t0\t0\t2\t2\t0\nENDH\n"
                         "BEGH\nBNAM \"B3\"\nCONT 2\n  100\t0\t10\t1\t1\t1\n  100\t0\t0\t2\t2\t0\nENDH\n";
  start({"zelt", "-f", file.string()});
  // The file is loaded while events are processed, so the test waits for its three boreholes
  // before going on.
  ASSERT_TRUE(processUntil([] { return bhCountBoreholes(bhGetBoreholeList()) == 3; }));
  // Positions on screen are worked out from the view, so the surface must have its OpenGL record
  // and a real size first.
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  triggerWhenAccepted(kFrontView);
  ASSERT_TRUE(processUntil([] { return maGetViewMode() == kViewFront; }));
  settle();
  chooseModuleTool(MODULE_BOREHOLE, kCreateSections);
  // Armed before the clicks: a tool loop that never ends would otherwise hang the test, and this
  // ends it after 20 seconds.
  QTimer deadline;
  endToolLoopsAfter(deadline, std::chrono::seconds(20));
  // The holes run from z = 0 to z = 10, so z = 5 hits each of them halfway down in the front view.
  click(onScreen(0, 0, 5));
  click(onScreen(50, 0, 5));
  // The double click both adds B3 and ends the chain.
  click(onScreen(100, 0, 5), true);
  ASSERT_TRUE(processUntil([] { return bxGetXSectList().size() == 2; }, std::chrono::seconds(20)));
  std::vector<std::string> names;
  for (const bhxsectrec& r : bxGetXSectList()) names.push_back(r.name);
  EXPECT_EQ(names, (std::vector<std::string>{"B1-B2", "B2-B3"}));
}

}  // namespace
