// Arc(s) -> Cross Section in the running program: with only solids "Solids" starts on and the other
// kinds are disabled, without a selection only "All arcs" can be chosen, each arc cut through the
// solids adds a cross section, and Cancel cuts nothing.
#include <QAbstractButton>
#include <QApplication>

#include "app/frame/RunningProgramFixture.h"
#include "core/view/DataExtents.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/records/XSection.h"
#include "map/commands/ui/CDlgPolylineToCrossSection.h"
#include "map/edit/ArcCreation.h"
#include "map/features/CoverageBuilder.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kArcsToCrossSection = 37388;
// Control ids that kitDialogItem takes to find the dialog's buttons.
constexpr int IDC_SELECTED_ARCS = 8, IDC_ALL_ARCS = 9, IDC_SOLIDS = 10, IDC_3D_MESH = 11, IDC_3D_GRID = 12;

class ArcsToCrossSectionsTest : public RunningProgramFixture {
 protected:
  // The coverage stands in the global feCoverageList, so the list is emptied here and the base
  // fixture then does its own teardown.
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
  }
  // Needs coverage to be set first: the member starts null and the test body fills it.
  fpointrec* node(double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(coverage, &p, 'n', &at);
    return p;
  }
  coveragerec* coverage = nullptr;
};

TEST_F(ArcsToCrossSectionsTest, EveryArcCutThroughTheOnlySolidAddsASection) {
  startAndShowGraphics();
  solidrec* solid = soNewSolid(true, "", "", nullptr);
  soSetSolidTriList(solid, sgTestBox({}, 100, 100, 100));
  feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
  feSetActiveCoverage(coverage, false);
  // Both arcs run from -10 to 110, 10 past each end of a 100-long side, one along y = 50 and one
  // along x = 50.
  feCreateArcBetweenNodes(coverage, node(-10, 50), node(110, 50));
  feCreateArcBetweenNodes(coverage, node(50, -10), node(50, 110));
  FrameAllData(0, 0);

  // Each start value is the opposite of what the test expects, so a look at the dialog that did
  // not happen cannot pass.
  struct Shown {
    bool solidsOn = false, solidsEnabled = false, meshEnabled = true, gridEnabled = true, selectedEnabled = true;
    bool allChecked = false;
  } shown;
  auto look = [&shown](QWidget* dialog) {
    auto button = [dialog](int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); };
    shown = {button(IDC_SOLIDS)->isChecked(), button(IDC_SOLIDS)->isEnabled(), button(IDC_3D_MESH)->isEnabled(),
             button(IDC_3D_GRID)->isEnabled(), button(IDC_SELECTED_ARCS)->isEnabled(), button(IDC_ALL_ARCS)->isChecked()};
  };
  whenModal([&](QWidget* dialog) {
    look(dialog);
    // Queued, so the handler returns before the dialog starts to close.
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
  });
  runInModule(MODULE_MAP, kArcsToCrossSection);
  // allChecked turns true while the dialog is still open, so the wait also needs the modal widget
  // gone before the sections are counted.
  ASSERT_TRUE(processUntil([&] { return shown.allChecked && !QApplication::activeModalWidget(); }));
  EXPECT_TRUE(shown.solidsOn);
  EXPECT_TRUE(shown.solidsEnabled);
  EXPECT_FALSE(shown.meshEnabled);
  EXPECT_FALSE(shown.gridEnabled);
  EXPECT_FALSE(shown.selectedEnabled);
  EXPECT_EQ(xsGetXSectionCount(), 0) << "Cancel cuts nothing";

  // Accepts the dialog without touching a button, so two arcs have to give two sections.
  whenModal([](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); });
  triggerWhenAccepted(kArcsToCrossSection);
  EXPECT_TRUE(processUntil([] { return xsGetXSectionCount() == 2 && !QApplication::activeModalWidget(); }));
}

}  // namespace
