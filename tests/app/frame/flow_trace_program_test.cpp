// The flow trace in the running program: a horizontal cut through a 3D grid whose vectors run along x
// shows gray streaks while the 3D grid's "Flow trace" box of the cross-section options is ticked, and
// its "Options..." button opens the flow-trace options.
#include <QAbstractButton>
#include <QLineEdit>

#include "RunningProgramFixture.h"
#include "core/geometry/TriList.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/TreeKinds.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/animation/AnimationSettings.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/xsect/XSectCoordAxis.h"
#include "geom/xsect/XSectDisplay.h"
#include "geom/xsect/XSectDisplayOptions.h"
#include "geom/xsect/records/XSection.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

constexpr int kCrossSectionOptions = 37827, kFrameImage = 37315;
// The first two are controls of the cross-section page; the last is an edit field in the dialog
// that the second one opens.
constexpr int kGridFlowTrace = 17, kGridFlowTraceOptions = 18, kVelocityScale = 16;

// Pixels that are gray (not black) in after where before differs.
int newGrayPixels(const QImage& before, const QImage& after) {
  // Both pictures must have the same size, because before is read at the coordinates of after.
  int count = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) {
      const QRgb p = after.pixel(x, y);
      if (p == before.pixel(x, y)) continue;
      // Only equal channels above 20 count: a changed pixel of 90, 90, 90 is counted, while 90,
      // 90, 91 and 20, 20, 20 are not. Changes to other colours therefore do not disturb the
      // result.
      if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 20) ++count;
    }
  return count;
}

class FlowTraceProgramTest : public RunningProgramFixture {
 protected:
  // The sections are deleted while the grid they were cut from still exists, and all of this
  // happens before the base fixture ends the program.
  void TearDown() override {
    xsDeleteAllXSections();
    daDelete3DGridData(0);
    flExchangeFlowTraceOptions(2);
    RunningProgramFixture::TearDown();
  }
  // Opens the cross-section options, runs action on the page, then presses OK.
  void onCrossSectionPage(std::function<void(QWidget* page)> action) {
    // Static because the lambdas below capture nothing and run later from the event loop.
    static CDlgDisplayOptions* shown = nullptr;
    static std::function<void(QWidget*)> act;
    static bool pressed = false;
    // The test calls this twice, so the state is reset each time; otherwise the pointer and the
    // flag of the first dialog would pass for those of the second.
    shown = nullptr, act = std::move(action), pressed = false;
    whenReady(
        [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
          return shown != nullptr;
        },
        [] {
          // The action gets the current tab's widget within the page being shown, and it runs
          // before OK so that its changes are part of what OK accepts.
          act(shown->TabOf(shown->ShownText())->currentWidget());
          qobject_cast<QAbstractButton*>(kitDialogItem(shown, IDC_KIT_OK))->click();
          pressed = true;
        },
        "the Display Options dialog did not come up");
    triggerWhenAccepted(kCrossSectionOptions);
    // Without the flag the wait could end at once, before the dialog has opened, since no modal
    // widget is active then either.
    ASSERT_TRUE(processUntil([] { return pressed && !QApplication::activeModalWidget(); }));
  }
  static void click(QWidget* page, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(page, id))->click(); }
};

TEST_F(FlowTraceProgramTest, TheFlowTraceBoxShowsStreaksAndItsOptionsOpen) {
  startAndShowGraphics();
  ASSERT_TRUE(fdiBuildUnit3DGrid(12, 12, 2));
  VectorSteps steps;
  steps.name = "Flow";
  // One time step with the same vector in each cell: values holds a single array of NumCells
  // entries, and the other three lists hold one entry each.
  steps.values = {std::vector<EVector3f>(static_cast<std::size_t>(ge3DGrid().NumCells()), EVector3f{3, 1, 0})};
  steps.times = {0.0};
  steps.minima = {3.0f};
  steps.maxima = {3.0f};
  ASSERT_NE(fnNewFunctionToVectorList(&ge3DGrid().vectorData, kGridModule3D, steps, nullptr, nullptr, nullptr), nullptr);
  gd3DGridDisp.cells.SetOn(0);
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  xsComputeCoordAxisGridXSection(0.5, 2);
  ASSERT_EQ(xsGetXSectionCount(), 1);
  xsectrec* section = xsGetFirstXSection();
  ASSERT_NE(section->layers, nullptr);
  ASSERT_FALSE(section->layers->sectionList->pointVectors.empty()) << "the cut carries the grid's vectors";
  tnSetCurrentModule(MK_GRID3D);
  triggerWhenAccepted(kFrameImage);
  // The reference for both later comparisons, taken before the box is ticked.
  const QImage plain = settledPicture();
  const std::string listName = xsDisplayListName(*section, "FlowTrace");

  onCrossSectionPage([](QWidget* page) { click(page, kGridFlowTrace); });
  ASSERT_TRUE(xsDisplayOptions().gridFlowTrace.IsOn());
  const trilistrec* layer = section->layers->sectionList;
  // The trails are ready only some time after OK, so the display list and the trail data are
  // awaited rather than checked once.
  ASSERT_TRUE(processUntil([&] { return displayListShown(listName.c_str()) && !layer->trailRings.empty(); }))
      << "the section's trails traced";
  const QImage traced = settledPicture();
  EXPECT_GT(newGrayPixels(plain, traced), 50) << "gray streaks along the flow";

  // Static so that the nested lambdas can fill them without captures, and cleared so that a
  // repeated run in the same process starts empty.
  static std::string title, scale;
  title.clear(), scale.clear();
  onCrossSectionPage([](QWidget* page) {
    // Has to be registered before the button is clicked, because the options dialog opens modally
    // and this handler is what closes it again.
    whenModal([](QWidget* dialog) {
      title = dialog->windowTitle().toStdString();
      scale = qobject_cast<QLineEdit*>(kitDialogItem(dialog, kVelocityScale))->text().toStdString();
      qobject_cast<QDialog*>(dialog)->reject();
    });
    click(page, kGridFlowTraceOptions);
    // The box is still ticked from the first visit, so this click clears it.
    click(page, kGridFlowTrace);
  });
  EXPECT_EQ(title, "Flow Trace Options");
  EXPECT_EQ(scale, "0.906308");
  EXPECT_FALSE(xsDisplayOptions().gridFlowTrace.IsOn());
  ASSERT_TRUE(processUntil([&] { return !displayListShown(listName.c_str()); }));
  // Compared with the first picture, not with the traced one, so streaks that remained would be
  // counted as new gray pixels.
  EXPECT_EQ(newGrayPixels(plain, settledPicture()), 0) << "no streaks once the box is cleared";
}

}  // namespace
