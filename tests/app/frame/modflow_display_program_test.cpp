// MODFLOW drawing in the running program: the well symbols of a simulation show in the graphics
// window, an ortho layer shows only its own, MODFLOW > Display Options... switches them off, and the
// explorer's MODFLOW check box hides all MODFLOW drawing, the symbol legend with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "ModflowProgramFixture.h"
#include "core/commands/FrameGate.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "support/EventWaits.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/TabDialogZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kModflowDisplayOptions = 37478, kModflowDisplayProgramDisplayOptions = 37322, kWellsBox = 6, kCellFacesBox = 8;

class ModflowDisplayProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    orSetOrthoMode(0);
    gdModflowDisp = mfgriddisprec();
    mfDeleteSimulation(false);
    daDelete3DGridData(0);
    RunningProgramFixture::TearDown();
  }
  // A 10 x 10 x 3 simulation with the well package on and wells at the two cells.
  void wellsAt(std::initializer_list<std::array<int, 3>> cells) {
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({10, 10, 3, 100.0, 100.0, 30.0}));
    ASSERT_TRUE(mfNewSimulation());
    mfPackages().basic->iunit[mfIunitSlots().wel1] = 1;
    std::vector<int> ids;
    for (const auto& c : cells) ids.push_back(geGet3DCellId(c[0], c[1], c[2], kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder));
    BcCellSeries series(ids.size(), std::vector<double>(mfModelData()->GetNumStressPeriods(), -100.0));
    ASSERT_TRUE(mfModelData()->AddBcCells(kBcWell, ids, {}, {}, {}, {}, &series));
  }
  void redraw() {
    gdMarkModelDisplaysDirty();
    drRequestRedraw(0);
  }
  // The colours of the separate symbols in the settled picture: patches holding a solid 5 x 5 block
  // of one colour that is not the background's. Grid lines are one pixel wide, so only symbols qualify.
  std::vector<QRgb> symbolPatches() {
    // The window shows its picture opaque, while the framebuffer's alpha holds the drawing layer's
    // transparency byte (0 where something opaque was drawn): the colour channels as they stand.
    QImage picture = settledPicture();
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    const int w = picture.width(), h = picture.height(), n = 5;
    const QRgb background = picture.pixel(w - 2, 2);
    std::vector<char> core(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y + n <= h; ++y)
      for (int x = 0; x + n <= w; ++x) {
        const QRgb c = picture.pixel(x, y);
        bool solid = c != background;
        for (int dy = 0; solid && dy < n; ++dy)
          for (int dx = 0; solid && dx < n; ++dx) solid = picture.pixel(x + dx, y + dy) == c;
        core[y * w + x] = solid;
      }
    std::vector<QRgb> patches;
    for (int start = 0; start < w * h; ++start) {
      if (!core[start]) continue;
      patches.push_back(picture.pixel(start % w, start / w) & 0xFFFFFF);
      std::vector<int> stack{start};
      core[start] = 0;
      while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        for (const int q : {p - 1, p + 1, p - w, p + w})
          if (q >= 0 && q < w * h && core[q] && std::abs(q % w - p % w) <= 1) core[q] = 0, stack.push_back(q);
      }
    }
    return patches;
  }
  // MODFLOW > Display Options..., then the action on the MODFLOW page and OK.
  void onModflowPage(const std::function<void(QWidget*)>& action) { onPage(kModflowDisplayOptions, 1, action); }
  // The command's Display Options, then the action on the page of the 3D grid's tabs and OK.
  void onPage(int commandId, int pageIndex, const std::function<void(QWidget*)>& action) {
    static QPointer<CDlgDisplayOptions> shown;
    static bool acted;
    shown = nullptr;
    acted = false;
    whenReady(
        [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
          return !shown.isNull();
        },
        [action, pageIndex] {
          acted = true;
          CTabDialogZELT* tabs = shown->TabOf(" 3D Grid Data");
          ASSERT_NE(tabs, nullptr);
          tabs->setCurrentIndex(pageIndex);
          action(tabs->widget(pageIndex));
          qobject_cast<QAbstractButton*>(kitDialogItem(shown.data(), IDC_KIT_OK))->click();
        },
        "Display Options did not come up");
    tnSetCurrentModule(MODULE_3DGRID);
    ASSERT_TRUE(processUntil([this, commandId] {
      app->frame()->actions().updateCommands();
      return command(commandId)->isEnabled() && FrameAcceptsCommands();
    }));
    triggerWhenAccepted(commandId);
    ASSERT_TRUE(
        processUntil([] { return acted && !QApplication::activeModalWidget() && (!shown || !shown->isVisible()); }));
  }
};

TEST_F(ModflowDisplayProgramTest, WellSymbolsFollowTheSliceTheOptionsAndTheModflowCheckBox) {
  start({"zelt", "-dm", "3dgrid"});
  wellsAt({{{2, 2, 2}}, {{8, 8, 1}}});
  orSetOrthoMode(1);
  orSetViewDirection(1);
  orSetCurrentSlice(1);
  redraw();
  ASSERT_TRUE(processUntil([this] { return displayListShown("mf_Wells"); }));
  // In plan view of layer 1 only the layer's well shows, over the slice, in the wells' colour: unlit,
  // at full strength, however the scene's faces are lit.
  const QRgb wellColour = qRgb(255, 204, 0) & 0xFFFFFF;
  using Colours = std::vector<QRgb>;
  EXPECT_EQ(symbolPatches(), Colours{wellColour});
  orSetCurrentSlice(2);
  redraw();
  EXPECT_EQ(symbolPatches(), Colours{wellColour});
  orSetOrthoMode(0);
  redraw();
  EXPECT_EQ(symbolPatches(), Colours(2, wellColour)) << "both wells outside ortho view";

  // The MODFLOW page names its wells box; unticking it removes the symbols.
  bool wasTicked = false;
  onModflowPage([&wasTicked](QWidget* page) {
    auto* wells = qobject_cast<QAbstractButton*>(kitDialogItem(page, kWellsBox));
    ASSERT_NE(wells, nullptr);
    wasTicked = wells->isChecked();
    wells->click();
  });
  EXPECT_TRUE(wasTicked);
  EXPECT_FALSE(gdModflowDisp.wells.IsOn());
  ASSERT_TRUE(processUntil([this] { return !displayListShown("mf_Wells"); }));
  EXPECT_TRUE(symbolPatches().empty());

  // Back on, then the MODFLOW item's check box off hides every MODFLOW list.
  gdModflowDisp.wells.SetOn(1);
  gdModflowDisp.symbolLegend.SetOn(1);
  redraw();
  ASSERT_TRUE(processUntil([this] { return displayListShown("mf_Wells") && displayListShown("Legend_Modflow"); }));
  ETreeItem* modflow = ptFindDescendantOfKind(ptGetModuleRoot(MK_GRID3D), TI_MODFLOW, false);
  ASSERT_NE(modflow, nullptr);
  modflow->SetVisible(0, true);
  ASSERT_TRUE(processUntil([this] { return !displayListShown("mf_Wells"); }));
  EXPECT_TRUE(symbolPatches().empty());
  EXPECT_FALSE(displayListShown("mf_consthead"));
  EXPECT_FALSE(displayListShown("Legend_Modflow"));
}

TEST_F(ModflowDisplayProgramTest, AnOkOnTheGridPageKeepsTheSymbolsAndTheParticleOptionsOfThePagesNotShown) {
  start({"zelt", "-dm", "3dgrid"});
  wellsAt({{{2, 2, 2}}, {{8, 8, 1}}});
  redraw();
  ASSERT_TRUE(processUntil([this] { return displayListShown("mf_Wells"); }));
  const std::size_t symbols = symbolPatches().size();
  ASSERT_EQ(symbols, 2u);
  const ptdisprec particles = gdParticleDisp;
  // Cell faces on, then off again, then an OK that changes nothing: the MODFLOW and particle pages are
  // never shown, and what they hold stays as it was.
  for (int clicks : {1, 1, 0}) {
    SCOPED_TRACE(clicks);
    ASSERT_NO_FATAL_FAILURE(onPage(kModflowDisplayProgramDisplayOptions, 0, [clicks](QWidget* page) {
      auto* faces = qobject_cast<QAbstractButton*>(kitDialogItem(page, kCellFacesBox));
      ASSERT_NE(faces, nullptr);
      for (int n = 0; n < clicks; ++n) faces->click();
    }));
    EXPECT_TRUE(gdModflowDisp.wells.IsOn());
    EXPECT_TRUE(gdModflowDisp.rivers.IsOn());
    using Kept = std::pair<const EDispAtt*, const EDispAtt*>;
    for (const auto& [now, before] : {Kept{&gdParticleDisp.pathlines, &particles.pathlines},
                                       Kept{&gdParticleDisp.startingLocations, &particles.startingLocations},
                                       Kept{&gdParticleDisp.endingLocations, &particles.endingLocations}})
      EXPECT_EQ(now->IsOn(), before->IsOn());
    ASSERT_TRUE(processUntil([this] { return displayListShown("mf_Wells"); }));
    // Drawn faces are solid patches too: the symbols are counted on the bare grid.
    if (!gd3DGridDisp.faces.IsOn()) {
      EXPECT_EQ(symbolPatches().size(), symbols) << "every well symbol is still drawn";
    }
  }
}

}  // namespace
