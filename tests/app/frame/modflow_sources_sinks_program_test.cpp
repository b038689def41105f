// "Sources/Sinks..." of the MODFLOW menu in the running program: two selected cells, New on the
// well page, OK, and the wells are in the store; a write that fails is reported and changes nothing.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "ModflowProgramFixture.h"
#include "base/io/TempFolder.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/packages/ui/CDlgMFSourceSinks.h"
#include "models/modflow/packages/ui/CDlgMFSourceSinksTab.h"

namespace {


class ModflowSourcesSinksProgramTest : public ModflowProgramFixture {
 protected:
  // New on the well page of the sheet, then OK; `beforeOk` runs just before OK.
  static void addWellsAndOk(std::function<void()> beforeOk = {}) {
    whenModal([beforeOk](QWidget* w) {
      auto* sheet = dynamic_cast<CDlgMFSourceSinks*>(w);
      ASSERT_NE(sheet, nullptr);
      for (QPushButton* b : sheet->Page(0)->findChildren<QPushButton*>())
        if (b->text() == "New") b->click();
      if (beforeOk) beforeOk();
      for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == "OK") b->click();
    });
  }
};

TEST_F(ModflowSourcesSinksProgramTest, NewWellsOnTheSelectedCellsReachTheStoreOnOk) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  seSelectGridCells({ge3DGrid().cells[0], ge3DGrid().cells[6]}, false);
  QAction* item = enabledModflowItem(modflowmenu::kSourcesSinks);
  ASSERT_TRUE(item);
  addWellsAndOk();
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && commandsAccepted(); }));
  std::vector<int> ids;
  ASSERT_TRUE(mfModelData()->GetBcCellIds(3, &ids));
  EXPECT_EQ(ids, (std::vector<int>{1, 7}));
  std::vector<std::string> names;
  mfModelData()->GetBcNames(3, &names);
  EXPECT_EQ(names, (std::vector<std::string>{"w0", "w1"}));
}

// The working copies cannot be made where temporary files go (a plain file stands in that folder's
// place): the user is told, the store keeps no wells and the project is not marked changed.
TEST_F(ModflowSourcesSinksProgramTest, AWriteThatFailsIsReportedAndChangesNothing) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  seSelectGridCells({ge3DGrid().cells[0], ge3DGrid().cells[6]}, false);
  setProjectModifiedFlags(PM_ALL, 0);
  QAction* item = enabledModflowItem(modflowmenu::kSourcesSinks);
  ASSERT_TRUE(item);
  const std::string folder = ioGetTempFolder();
  const std::string notAFolder = folder + "not-a-folder";
  std::ofstream(notAFolder) << "a file";
  std::vector<std::string> messages;
  addWellsAndOk([&] {
    ioSetTempFolderSource([notAFolder] { return notAFolder + "/"; });
    whenModal([&messages](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      messages.push_back(message ? message->text().toStdString() : "not a message box");
      static_cast<QDialog*>(box)->accept();
    });
  });
  item->trigger();
  const bool closed = processUntil([&] { return !messages.empty() && !QApplication::activeModalWidget() && commandsAccepted(); });
  ioSetTempFolderSource([folder] { return folder; });
  std::filesystem::remove(notAFolder);
  ASSERT_TRUE(closed);
  EXPECT_EQ(messages, (std::vector<std::string>{"The boundary conditions could not be written to the model's working file."}));
  std::vector<int> ids;
  mfModelData()->GetBcCellIds(3, &ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0);
}

}  // namespace
