// A change made in Display Options shows as soon as the dialog closes with OK, without Display >
// Refresh: the lists the option feeds are rebuilt by the redraw that follows.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <filesystem>
#include <string>

#include "support/EventWaits.h"
#include "RunningProgramFixture.h"
#include "data/tree/TreeKinds.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/Flat2DGrid.h"
#include "support/LatticeMeshFile.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kDisplayOptionsRedrawProgramDisplayOptions = 37322;

// A null `file` means the test builds a grid itself once the program is up. `option` is a
// function, so the attribute is looked up when called, with the program running, and not while the
// static table is being set up.
struct RedrawCase {
  const char* name;
  void (*file)(const std::filesystem::path&);  // the object's file, else a grid built in place
  int moduleKind;
  const char* tab;  // part of the dialog's list text
  int checkId;
  EDispAtt& (*option)();
};

const RedrawCase kCases[] = {
    {"Grid2DCells", nullptr, MK_GRID2D, "2D Grid", 2185, []() -> EDispAtt& { return gd2DGridDisp.cell; }},
    {"Mesh2DEdges", writeLatticeMeshFile, MK_MESH2D, "2D Mesh", 2754,
     []() -> EDispAtt& { return mdGet2DMeshDispOpts().meshElement; }},
};

class DisplayOptionsRedrawProgramTest : public RunningProgramFixture, public ::testing::WithParamInterface<RedrawCase> {
 protected:
  // The object is deleted before the base class takes the program down. In the grid case no file
  // was written, and std::filesystem::remove simply returns false for a missing path.
  void TearDown() override {
    daDelete2DGridData();
    daDelete2DMeshData();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-display-redraw-" + std::to_string(QCoreApplication::applicationPid()) + ".2dm");
  // Opens Display Options, clicks the check box on the tab whose list text holds the kind's name, OK.
  void toggleInDialog(const char* kindText, int checkId) {
    // Static, so that the captureless lambdas below can use them and they outlive this call. They
    // keep their values between calls, hence the reset before the wait begins: a pointer left from
    // an earlier dialog would satisfy the readiness test at once.
    static CDlgDisplayOptions* shown = nullptr;
    static std::string kind;
    static int check = 0;
    shown = nullptr, kind = kindText, check = checkId;
    whenReady(
        [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
          return shown != nullptr;
        },
        [] {
          std::string tab;
          for (const std::string& text : shown->ListTexts())
            if (text.find(kind) != std::string::npos) tab = text;
          ASSERT_FALSE(tab.empty());
          QWidget* page = shown->TabOf(tab)->currentWidget();
          qobject_cast<QAbstractButton*>(kitDialogItem(page, check))->click();
          qobject_cast<QAbstractButton*>(kitDialogItem(shown, IDC_KIT_OK))->click();
        },
        "the Display Options dialog did not come up");
    triggerWhenAccepted(kDisplayOptionsRedrawProgramDisplayOptions);
  }
};

TEST_P(DisplayOptionsRedrawProgramTest, TurningAnOptionOffShowsAtOnce) {
  const RedrawCase& c = GetParam();
  // The mesh file must exist before start(), as its path is on the command line, while the grid is
  // built in the program already started.
  if (c.file) {
    c.file(file);
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return me2DMesh().nodes.numNodes == 16; }));
  } else {
    start({"zelt"});
    ASSERT_TRUE(buildFlat2DGrid(10, 10, 100.0, 100.0));
  }
  tnSetCurrentModule(c.moduleKind);
  // The click toggles the box, so the option has to be on beforehand. If it were off, the click
  // would turn it on and the wait for IsOn() == 0 below would fail.
  c.option().SetOn(1);
  drRequestRedraw(0);
  const QImage with = settledPicture();
  toggleInDialog(c.tab, c.checkId);
  // The second picture is taken once the option is off; taken earlier it could still equal the
  // first.
  ASSERT_TRUE(processUntil([&] { return c.option().IsOn() == 0; }));
  EXPECT_NE(settledPicture(), with) << "the option turned off stayed in the picture";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DisplayOptionsRedrawProgramTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
