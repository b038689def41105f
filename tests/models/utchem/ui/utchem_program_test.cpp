// The UTCHEM menu in the running program: New Simulation on a cell-centred 3D grid opens General
// Options, whose Define Species shows the used components; without a simulation only New is enabled.
// File > Save writes the simulation's files into the model folder beside the project.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "UtchemProgramFixture.h"
#include "core/project/ProjectState.h"
#include "io/project/FileSavingDefaults.h"
#include "platform/process/FakeProgram.h"
#include "models/utchem/UtchemMenu.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/CDlgUTInjections.h"
#include "models/utchem/ui/UtInjectionTimeLine.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kDefineSpecies = 17, kNames = 2257, kFileSave = 37450;

TEST_F(UtchemProgramTest, NewSimulationOpensGeneralOptionsWithTheUsedComponents) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 2, 30.0, 20.0, 20.0}));
  for (int id : chMenuCommands()) {
    QAction* item = utchemItem(id);
    ASSERT_TRUE(item) << id;
    EXPECT_EQ(item->isEnabled(), id == CH_CMD_NEW_SIMULATION) << id;
  }
  static QString title, speciesTitle;
  static std::vector<std::string> names;
  title.clear(), speciesTitle.clear(), names.clear();
  whenModal([](QWidget* general) {
    title = general->windowTitle();
    whenModal([](QWidget* species) {
      speciesTitle = species->windowTitle();
      auto* sheet = static_cast<CSpreadSheetZELT*>(kitDialogItem(species, kNames));
      for (int r = 0; r < sheet->GetRowCount(); ++r) names.push_back(sheet->GetItemText(r, 0));
      qobject_cast<QAbstractButton*>(kitDialogItem(species, IDC_KIT_CANCEL))->click();
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(general, kDefineSpecies))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(general, IDC_KIT_CANCEL))->click();
  });
  QAction* item = utchemItem(CH_CMD_NEW_SIMULATION);
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "General Options");
  EXPECT_EQ(speciesTitle, "Define Species");
  EXPECT_EQ(names, (std::vector<std::string>{"Names", "water", "oil", "surfact", "chloride", "calcium", "alcohol1",
                                             "alcohol2"}));
  ASSERT_TRUE(chSimulationExists()) << "cancelling General Options keeps the new simulation";
  EXPECT_FALSE(chGetSimulation()->reservoir.POR.empty());
  EXPECT_TRUE(utchemItem(CH_CMD_OUTPUT_CONTROL)->isEnabled());
  EXPECT_TRUE(utchemItem(CH_CMD_CONVERGENCE_OPTIONS)->isEnabled());
  EXPECT_TRUE(utchemItem(CH_CMD_GENERAL_OPTIONS)->isEnabled());
  QAction* remove = utchemItem(CH_CMD_DELETE_SIMULATION);
  ASSERT_TRUE(remove->isEnabled());
  remove->trigger();
  EXPECT_TRUE(processUntil([] { return !chSimulationExists(); }));
}

TEST_F(UtchemProgramTest, FileSaveWritesTheFileSetIntoTheModelFolder) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  ASSERT_TRUE(chNewSimulation(true));
  daSetProjectName(dir.folder(), "site");
  daSetModelSubfolders(true);
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(kFileSave);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::filesystem::path model = std::filesystem::path(dir.folder()) / "site_UTCHEM";
  for (const char* name : {"site.uts", "site.hdd", "site.utc"})
    EXPECT_TRUE(std::filesystem::exists(model / name)) << name;
  EXPECT_EQ(chGetSuperFilePath(), (model / "site.uts").string());
  EXPECT_EQ(std::filesystem::file_size(model / "site.hdd"), 85u) << "the nine lines of the 3 x 2 x 1 grid";
}

TEST_F(UtchemProgramTest, WellsTimeOptionsAndBoundariesOpenFromTheMenu) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  ASSERT_TRUE(chNewSimulation(true));
  chGetSimulation()->time.periods.assign(3, chinjperiodrec{});
  static std::vector<std::string> headers;
  static QString boundsTitle;
  static std::size_t ticks = 0;
  static std::vector<int> selected;
  headers.clear(), boundsTitle.clear(), ticks = 0, selected.clear();
  whenModal([](QWidget* wells) {
    auto* grid = static_cast<CSpreadSheetZELT*>(kitDialogItem(wells, 1783));
    for (int c = 0; c < grid->GetColumnCount(); ++c) headers.push_back(grid->GetItemText(0, c));
    qobject_cast<QAbstractButton*>(kitDialogItem(wells, IDC_KIT_CANCEL))->click();
  });
  QAction* wells = utchemItem(CH_CMD_WELLS);
  ASSERT_TRUE(wells && wells->isEnabled());
  wells->trigger();
  ASSERT_TRUE(processUntil([] { return !headers.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(headers, (std::vector<std::string>{"ID", "Name", "Type", "Row", "Col", "Start layer", "End layer",
                                               "Pressure", "Radius", "Skin factor"}));
  whenModal([](QWidget* options) {
    whenModal([](QWidget* periods) {
      auto* line = static_cast<CDlgUTInjections*>(periods)->TimeLine();
      const std::vector<int> x = line->TickPositions();
      ticks = x.size();
      QTest::mouseClick(line, Qt::LeftButton, {}, QPoint((x[1] + x[2]) / 2, line->height() / 2));
      selected = static_cast<CDlgUTInjections*>(periods)->SelectedPeriods();
      qobject_cast<QAbstractButton*>(kitDialogItem(periods, IDC_KIT_CANCEL))->click();
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(options, 13))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(options, IDC_KIT_CANCEL))->click();
  });
  utchemItem(CH_CMD_TIME_OPTIONS)->trigger();
  ASSERT_TRUE(processUntil([] { return ticks > 0 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(ticks, 4u) << "one tick per period boundary";
  EXPECT_EQ(selected, std::vector<int>{1});
  whenModal([](QWidget* bounds) {
    boundsTitle = bounds->windowTitle();
    qobject_cast<QAbstractButton*>(kitDialogItem(bounds, IDC_KIT_CANCEL))->click();
  });
  utchemItem(CH_CMD_BOUNDARIES)->trigger();
  ASSERT_TRUE(processUntil([] { return !boundsTitle.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(boundsTitle, "Boundaries");
}

}  // namespace
