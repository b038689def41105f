// Every kind of dialog, opened once in the running program on a 1280 x 800 screen, blocks the other
// windows, fits the screen's free area and shows its OK and Cancel (a wizard its Cancel): none of them
// off the screen, cut off by the dialog's edge or scrolled out of sight.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/ModflowProgramFixture.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/TreeLookups.h"
#include "geom/grid/GridDeletion.h"
#include "map/conmod/ui/CDlgCovSetup.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "support/Flat2DGrid.h"
#include "support/EventWaits.h"
#include "wingui/dialogs/UserQuestions.h"

namespace {

constexpr int kDisplayOptions = 37322, kPreferences = 37348, kUnits = 37361, kCoordinateSystem = 37354,
              kPlotWizard = 37321;

QAbstractButton* buttonNamed(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->isVisibleTo(dialog) && button->text().remove('&') == text) return button;
  return nullptr;
}

QDialog* shownDialog() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

QRect globalRect(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

void expectFitsAndShows(QWidget* dialog, const std::vector<QString>& buttons, const std::string& what) {
  const QRect free = dialog->screen()->availableGeometry();
  EXPECT_TRUE(free.contains(dialog->frameGeometry()))
      << what << ": " << dialog->frameGeometry().width() << " x " << dialog->frameGeometry().height();
  for (const QString& text : buttons) {
    QAbstractButton* button = buttonNamed(dialog, text);
    ASSERT_NE(button, nullptr) << what << ": " << text.toStdString();
    const QRect place = globalRect(button);
    EXPECT_TRUE(free.contains(place)) << what << ": " << text.toStdString() << " is off the screen";
    EXPECT_TRUE(globalRect(dialog).contains(place)) << what << ": " << text.toStdString() << " is cut off";
    for (QWidget* up = button->parentWidget(); up && up != dialog; up = up->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(up)) {
        EXPECT_TRUE(globalRect(area->viewport()).contains(place)) << what << ": " << text.toStdString() << " scrolls";
      }
  }
}

using DialogFitProgramTest = ModflowProgramFixture;

TEST_F(DialogFitProgramTest, EveryKindOfDialogFitsTheScreenAndShowsItsButtons) {
  start({"zelt"});
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800)) << "the test's screen";
  // Objects of several kinds, so that Display Options lists their pages.
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({6, 6, 3, 60.0, 60.0, 30.0}));
  ASSERT_TRUE(buildFlat2DGrid(4, 4, 40.0, 40.0));
  ASSERT_TRUE(mfNewSimulation());
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
  ASSERT_NE(coverage, nullptr);

  struct dialogkind {
    const char* name;
    std::function<void()> open;
    std::vector<QString> buttons;
  };
  const auto command = [this](int module, int id) {
    return [this, module, id] { runInModule(module, id); };
  };
  const dialogkind kinds[] = {
      {"Display Options", command(MODULE_3DGRID, kDisplayOptions), {"OK", "Cancel"}},
      {"Preferences", command(MODULE_3DGRID, kPreferences), {"OK", "Cancel"}},
      {"Units", command(MODULE_3DGRID, kUnits), {"OK", "Cancel"}},
      {"Coordinate System", command(MODULE_3DGRID, kCoordinateSystem), {"OK", "Cancel"}},
      {"Plot Wizard", command(MODULE_3DGRID, kPlotWizard), {"Cancel"}},
      {"Coverage Setup",
       [coverage] {
         QTimer::singleShot(0, [coverage] {
           CDlgCovSetup setup(coverage);
           setup.DoModal();
         });
       },
       {"OK", "Cancel"}},
      {"Constant value",
       [] {
         QTimer::singleShot(0, [] {
           double value = 0.0;
           utAskDouble(value, -1e20, 1e20, "Constant value for grid:", "Grid Value");
         });
       },
       {"OK", "Cancel"}},
  };
  for (const dialogkind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    bool checked = false;
    // The dialog is looked for among the top-level windows, so that one that blocks no other window is
    // found too.
    whenReady([] { return shownDialog() != nullptr; },
              [&] {
                QDialog* dialog = shownDialog();
                expectFitsAndShows(dialog, kind.buttons, kind.name);
                EXPECT_EQ(QApplication::activeModalWidget(), dialog) << kind.name << " blocks the other windows";
                checked = true;
                if (QAbstractButton* cancel = buttonNamed(dialog, "Cancel")) cancel->click();
              },
              "the dialog did not come up");
    kind.open();
    ASSERT_TRUE(processUntil([&] { return checked && !shownDialog() && commandsAccepted(); }));
  }
  daDelete2DGridData();
}

}  // namespace
