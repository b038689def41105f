// The grid pages of Display > Display Options in the running program: the 3D grid shows the pages of
// the models that exist; a mesh-centred 3D grid opens
// the "3D Grid" page with its faces coloured by material and the data choices disabled, and "Check All"
// on the "MODFLOW" page checks every one of its boxes. Data > Contour Options... of the 3D grid has the
// "Grid Layers" page, whose OK discards the layer-contour values made from the old choices. OK on the
// "3D Grid" page redraws the particle sets and marks the MODFLOW arrays out of date.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "core/commands/FrameGate.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/CurrentParticleSets.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/ui/CDlgGridLayersContours.h"
#include "support/EventWaits.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/PropertySheetZELT.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

// Opens Display Options and Contour Options on a small mesh-centred grid in the running program,
// and checks what the pages show and what their OK stores. The grid is built directly instead of
// through its dialog, and hooks decide which models seem to exist. withGridPages carries the
// Display Options tests: it waits for the dialog, hands its pages to an action that must close it,
// and returns once it is gone. The contour tests arm whenModal themselves before triggering the
// command. Display options and hooks are global, so what a test changes has to be put back.
constexpr int kDisplayOptions = 37322, kContourOptions = 37193;
constexpr int kFaces = 8, kFaceColouring = 1779, kShadingOptions = 59, kCheckAll = 2316;

class GridDisplayPagesTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt", "-dm", "3dgrid"});
    // The type is set on the record before the build, which is given only the numbers of cells.
    ge3DGrid().gridType = kMeshCentred;
    ASSERT_TRUE(fdiBuildUnit3DGrid(2, 2, 2));
  }
  void TearDown() override {
    daDelete3DGridData(0);
    gdExchange3DGridDispOpts(2);
    gdModflowDisp.Exchange(2);
    gdExchangeLayerContourOptions(2);
    RunningProgramFixture::TearDown();
  }
  // The grid models the display options take as existing; none of them holds data.
  static void setModelsShown(bool modflow, bool transport, bool utchem) {
    const struct {
      GridModel model;
      bool shown;
    } models[] = {{GridModel::Modflow, modflow}, {GridModel::Transport, transport}, {GridModel::Utchem, utchem}};
    // Every model is set on each call, absent ones with empty hooks, so nothing remains from the
    // case before.
    for (const auto& m : models)
      fdiSetGridModelHooks(m.model, m.shown ? GridModelHooks{[] { return true; }, [] {}} : GridModelHooks{});
  }
  // Opens Display Options on the 3D grid's entry and runs the action on its pages once shown.
  void withGridPages(std::function<void(CDlgDisplayOptions*, CTabDialogZELT*)> action) {
    // A QPointer turns null when its dialog is destroyed, so the final wait can ask about a dialog
    // that may already be deleted.
    static QPointer<CDlgDisplayOptions> shown;
    static bool acted;
    // Statics keep their values between calls. Without this reset a second call could take the
    // finished dialog of the first for its own and end its wait too early.
    shown = nullptr;
    acted = false;
    whenReady(
        [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
          return !shown.isNull();
        },
        [action] {
          // Set before the action runs, so the wait below does not hang on an action that returns
          // early; that wait still needs the dialog to be closed.
          acted = true;
          // The tabs may be null if the entry is not found, so the actions check them first.
          action(shown.data(), shown->TabOf(" 3D Grid Data"));
        },
        "Display Options did not come up");
    // The frame must accept commands as well as have this one enabled, or the trigger could come
    // too early.
    ASSERT_TRUE(processUntil([this] { return command(kDisplayOptions)->isEnabled() && FrameAcceptsCommands(); }));
    triggerWhenAccepted(kDisplayOptions);
    // The dialog is gone once closed: a closed one counts as well as a hidden one.
    ASSERT_TRUE(
        processUntil([] { return acted && !QApplication::activeModalWidget() && (!shown || !shown->isVisible()); }));
  }
};

TEST_F(GridDisplayPagesTest, TheGridShowsThePagesOfTheModelsThatExist) {
  // MODFLOW brings two pages, its own and "Particles", while MT3D and UTCHEM bring one each. "3D
  // Grid" comes first, even with no model at all.
  const struct {
    const char* what;
    bool modflow, transport, utchem;
    QStringList captions;
  } cases[] = {
      {"no model", false, false, false, {"3D Grid"}},
      {"MODFLOW", true, false, false, {"3D Grid", "MODFLOW", "Particles"}},
      {"MT3D and UTCHEM", false, true, true, {"3D Grid", "MT3D", "UTCHEM"}},
      {"every model", true, true, true, {"3D Grid", "MODFLOW", "Particles", "MT3D", "UTCHEM"}},
  };
  for (const auto& c : cases) {
    setModelsShown(c.modflow, c.transport, c.utchem);
    QStringList captions;
    withGridPages([&](CDlgDisplayOptions* dialog, CTabDialogZELT* tabs) {
      ASSERT_NE(tabs, nullptr);
      for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
      // Cancel closes the dialog without storing its pages, so the cases do not affect one
      // another.
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_CANCEL))->click();
    });
    EXPECT_EQ(captions, c.captions) << c.what;
  }
  setModelsShown(false, false, false);
}

TEST_F(GridDisplayPagesTest, AMeshCentredGridShowsMaterialFacesAndCheckAllChecksEveryModflowBox) {
  setModelsShown(true, false, false);
  gd3DGridDisp.faces.SetOn(1);
  // Colouring by data is set on purpose: material in the combo box and in the stored options can
  // then come only from the page's rule for mesh-centred grids.
  gd3DGridDisp.cellFaceColoring = kFacesByData;
  QStringList captions;
  // These start out different from what is expected, so a callback that never runs makes the test
  // fail.
  int faceColouring = -1, checked = 0, boxes = 0;
  bool colouringEnabled = true, shadingEnabled = true, facesEnabled = false;
  withGridPages([&](CDlgDisplayOptions* dialog, CTabDialogZELT* tabs) {
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
    QWidget* grid = tabs->widget(0);
    // The entries of the combo box are in the order of the colouring constants, so its index is
    // compared with one directly.
    faceColouring = qobject_cast<QComboBox*>(kitDialogItem(grid, kFaceColouring))->currentIndex();
    colouringEnabled = kitDialogItem(grid, kFaceColouring)->isEnabled();
    shadingEnabled = kitDialogItem(grid, kShadingOptions)->isEnabled();
    facesEnabled = kitDialogItem(grid, kFaces)->isEnabled();
    // The user opens the MODFLOW page before ticking its boxes: a page never shown keeps what it holds.
    tabs->setCurrentIndex(1);
    QWidget* modflow = tabs->widget(1);
    qobject_cast<QAbstractButton*>(kitDialogItem(modflow, kCheckAll))->click();
    // The boxes are counted along with the checked ones; two equal counts of 15 show that none was
    // missed and that the page has the expected number.
    for (QCheckBox* box : modflow->findChildren<QCheckBox*>()) {
      ++boxes;
      checked += box->isChecked() ? 1 : 0;
    }
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  setModelsShown(false, false, false);
  EXPECT_EQ(captions, (QStringList{"3D Grid", "MODFLOW", "Particles"}));
  EXPECT_EQ(faceColouring, kFacesByMaterial);
  EXPECT_FALSE(colouringEnabled);
  EXPECT_FALSE(shadingEnabled);
  EXPECT_TRUE(facesEnabled);
  EXPECT_EQ(boxes, 15);
  EXPECT_EQ(checked, 15);
  // OK stores the pages: the MODFLOW legend and units are on, and the faces show materials.
  EXPECT_EQ(gdModflowDisp.symbolLegend.IsOn(), 1);
  EXPECT_EQ(gdModflowDisp.hydrogeologicUnits.IsOn(), 1);
  EXPECT_EQ(gd3DGridDisp.cellFaceColoring, kFacesByMaterial);
}

TEST_F(GridDisplayPagesTest, OkOnThe3DGridPageRedrawsTheParticleSetsAndTheModflowArrays) {
  int particleRedraws = 0;
  std::vector<int> invalidated;
  // Both callbacks hold references to this test's locals, so they have to be removed again before
  // it ends.
  gdSetParticleContainer(gdParticleKind::Modpath, {nullptr, nullptr, [&] { ++particleRedraws; }});
  ptSetModflowArrayInvalidation([&](int arrayId) { invalidated.push_back(arrayId); });
  withGridPages([&](CDlgDisplayOptions* dialog, CTabDialogZELT* tabs) {
    ASSERT_NE(tabs, nullptr);
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  EXPECT_EQ(particleRedraws, 1);
  // One call with -1 is expected, not a call for each array.
  EXPECT_EQ(invalidated, std::vector<int>{-1});
  gdSetParticleContainer(gdParticleKind::Modpath, {});
  ptSetModflowArrayInvalidation(nullptr);
}

TEST_F(GridDisplayPagesTest, GridLayersSwitchesBetweenTruncationAndInterpolationAndOkDiscardsTheValues) {
  // The flag is set by hand, so no contours have to be built; OK must bring it back to 0.
  ge3DGrid().layerContoursBuilt = 1;
  QString pageTitle;
  bool truncateEnabled = true, interpolationEnabled = false;
  whenModal([&](QWidget* sheet) {
    // "Grid Layers" is the second page, and it is brought up before its controls are used.
    static_cast<CPropertySheetZELT*>(sheet)->SetActivePage(1);
    QWidget* layers = nullptr;
    // The page is recognised by its title together with a control it holds, so another widget of
    // the sheet that merely contains the control is not taken for it.
    for (QWidget* w : sheet->findChildren<QWidget*>())
      if (kitDialogItem(w, CDlgGridLayersContours::IDC_AUTO_INTERPOLATE) && w->windowTitle() == "Grid Layers")
        layers = w;
    ASSERT_NE(layers, nullptr);
    pageTitle = layers->windowTitle();
    auto* automatic =
        qobject_cast<QAbstractButton*>(kitDialogItem(layers, CDlgGridLayersContours::IDC_AUTO_INTERPOLATE));
    ASSERT_TRUE(automatic->isChecked());
    // The box starts checked, so this click turns automatic interpolation off. Truncation is then
    // no longer offered and the interpolation button becomes available.
    automatic->click();
    truncateEnabled = kitDialogItem(layers, CDlgGridLayersContours::IDC_TRUNCATE)->isEnabled();
    interpolationEnabled = kitDialogItem(layers, CDlgGridLayersContours::IDC_INTERPOLATION)->isEnabled();
    qobject_cast<QAbstractButton*>(kitDialogItem(sheet, IDC_KIT_OK))->click();
  });
  ASSERT_TRUE(processUntil([this] { return command(kContourOptions)->isEnabled() && FrameAcceptsCommands(); }));
  triggerWhenAccepted(kContourOptions);
  // The stored choice turning to 0 shows that OK has taken effect, so the results can be checked.
  ASSERT_TRUE(processUntil([] { return gdLayerContourOpts.autoInterpolate == 0; }));
  EXPECT_EQ(pageTitle, "Grid Layers");
  EXPECT_FALSE(truncateEnabled);
  EXPECT_TRUE(interpolationEnabled);
  EXPECT_EQ(ge3DGrid().layerContoursBuilt, 0);
}

TEST_F(GridDisplayPagesTest, GridLayersInterpolationOptionsWithholdKriging) {
  constexpr int kKriging = 94, kKrigingOptions = 14, kInverseDistance = 91;
  // The starting values are the opposite of those expected, so options that never open cannot
  // pass.
  bool shown = false, krigingEnabled = true, krigingOptionsEnabled = true, idwEnabled = false;
  whenModal([&](QWidget* sheet) {
    static_cast<CPropertySheetZELT*>(sheet)->SetActivePage(1);
    QWidget* layers = nullptr;
    for (QWidget* w : sheet->findChildren<QWidget*>())
      if (kitDialogItem(w, CDlgGridLayersContours::IDC_AUTO_INTERPOLATE) && w->windowTitle() == "Grid Layers")
        layers = w;
    ASSERT_NE(layers, nullptr);
    // The interpolation button works only with automatic interpolation off, so the box is cleared
    // first.
    qobject_cast<QAbstractButton*>(kitDialogItem(layers, CDlgGridLayersContours::IDC_AUTO_INTERPOLATE))->click();
    // Armed before the button is clicked further down, since that click opens the options and
    // returns only when they are closed.
    whenModal([&](QWidget* options) {
      shown = true;
      krigingEnabled = kitDialogItem(options, kKriging)->isEnabled();
      krigingOptionsEnabled = kitDialogItem(options, kKrigingOptions)->isEnabled();
      idwEnabled = kitDialogItem(options, kInverseDistance)->isEnabled();
      // Closing the options lets the click return, after which the sheet itself can be cancelled.
      qobject_cast<QDialog*>(options)->reject();
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(layers, CDlgGridLayersContours::IDC_INTERPOLATION))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(sheet, IDC_KIT_CANCEL))->click();
  });
  ASSERT_TRUE(processUntil([this] { return command(kContourOptions)->isEnabled() && FrameAcceptsCommands(); }));
  triggerWhenAccepted(kContourOptions);
  // The flag is set while the options are still open, so the wait also needs every modal window to
  // be gone.
  ASSERT_TRUE(processUntil([&] { return shown && !QApplication::activeModalWidget(); }));
  // Both the kriging method and its options button must be disabled, while inverse distance can
  // still be chosen.
  EXPECT_FALSE(krigingEnabled);
  EXPECT_FALSE(krigingOptionsEnabled);
  EXPECT_TRUE(idwEnabled);
}

}  // namespace
