// The MODPATH menu in the running program: particles generated in the selected cells are drawn, and
// the display options open on the particle page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSlider>

#include "ModflowProgramFixture.h"
#include "core/commands/FrameGate.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/ui/CDlgDispOptsParticles.h"
#include "models/modpath/particles/Particles.h"
#include "support/EventWaits.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/TabDialogZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kGenerateAtCells = 37527, kModpathDisplayOptions = 37526;

class ModpathProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    mpModflowParticles().Clear();
    ModflowProgramFixture::TearDown();
  }
  void simulationWithTwoSelectedCells() {
    start({"zelt", "-dm", "3dgrid"});
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 20.0}));
    ASSERT_TRUE(mfNewSimulation());
    seSelectGridCells({geGet3DCell(1, 1, 1), geGet3DCell(2, 3, 2)}, false);
  }
  // The item of the 3D Grid module's MODPATH menu, brought up to date as opening the menu does, once
  // it is enabled and the program takes commands; null when it never is.
  QAction* enabledModpathItem(int id) {
    tnSetCurrentModule(MODULE_3DGRID);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "MODPATH") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && item->isEnabled() && commandsAccepted();
    });
    return item && item->isEnabled() ? item : nullptr;
  }
  bool listShown(const std::string& name) {
    const drDisplayList* list = app->frame()->graphicsWindow()->graphics().record().lists.find(name);
    return list && list->shown;
  }
};

TEST_F(ModpathProgramTest, ParticlesGeneratedAtTheSelectedCellsAreDrawn) {
  simulationWithTwoSelectedCells();
  static QString count;
  count.clear();
  whenModal([](QWidget* d) {
    qobject_cast<QComboBox*>(kitDialogItem(d, 2222))->setCurrentIndex(0);
    qobject_cast<QSlider*>(kitDialogItem(d, 2180))->setValue(4);
    count = qobject_cast<QLabel*>(kitDialogItem(d, 2182))->text();
    qobject_cast<QAbstractButton*>(kitDialogItem(d, IDC_KIT_OK))->click();
  });
  QAction* item = enabledModpathItem(kGenerateAtCells);
  ASSERT_TRUE(item) << "MODPATH > Generate Particles at Selected Cells";
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !count.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(count, "8");
  EParticles& particles = mpModflowParticles();
  ASSERT_EQ(particles.GetNumParticles(), 16);
  EXPECT_NE(testProjectModifiedFlags(PM_MODPATH), 0u);
  const std::string starts = particles.GetSet(-1).ListName("starts");
  EXPECT_TRUE(processUntil([&] { return listShown(starts); })) << "the redraw draws the starting points";
  EXPECT_EQ(particles.GetSet(-1).dirty & kSetDirtyStarts, 0);
}

TEST_F(ModpathProgramTest, DisplayOptionsOpenOnTheParticlePage) {
  simulationWithTwoSelectedCells();
  static QPointer<CDlgDisplayOptions> shown;
  static bool particlePage = false;
  shown = nullptr;
  particlePage = false;
  whenReady(
      [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
        return !shown.isNull();
      },
      [] {
        CTabDialogZELT* tabs = shown->TabOf(" 3D Grid Data");
        particlePage = tabs && dynamic_cast<CDlgDispOptsParticles*>(tabs->currentWidget()) != nullptr;
        qobject_cast<QAbstractButton*>(kitDialogItem(shown.data(), IDC_KIT_OK))->click();
      },
      "Display Options did not come up");
  QAction* item = enabledModpathItem(kModpathDisplayOptions);
  ASSERT_TRUE(item) << "MODPATH > Display Options...";
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && (!shown || !shown->isVisible()); }));
  EXPECT_TRUE(particlePage);
}

}  // namespace
