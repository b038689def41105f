// "Sources/Sinks..." of the MODFLOW menu in the running program: two selected cells, New on the
// well page, OK, and the wells are in the store.
#include <gtest/gtest.h>

#include <QPushButton>

#include "ModflowProgramFixture.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/packages/ui/CDlgMFSourceSinks.h"
#include "models/modflow/packages/ui/CDlgMFSourceSinksTab.h"

namespace {


class ModflowSourcesSinksProgramTest : public ModflowProgramFixture {};

TEST_F(ModflowSourcesSinksProgramTest, NewWellsOnTheSelectedCellsReachTheStoreOnOk) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  seSelectGridCells({ge3DGrid().cells[0], ge3DGrid().cells[6]}, false);
  QAction* item = enabledModflowItem(modflowmenu::kSourcesSinks);
  ASSERT_TRUE(item);
  whenModal([](QWidget* w) {
    auto* sheet = dynamic_cast<CDlgMFSourceSinks*>(w);
    ASSERT_NE(sheet, nullptr);
    for (QPushButton* b : sheet->Page(0)->findChildren<QPushButton*>())
      if (b->text() == "New") b->click();
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == "OK") b->click();
  });
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && commandsAccepted(); }));
  std::vector<int> ids;
  ASSERT_TRUE(mfModelData()->GetBcCellIds(3, &ids));
  EXPECT_EQ(ids, (std::vector<int>{1, 7}));
  std::vector<std::string> names;
  mfModelData()->GetBcNames(3, &names);
  EXPECT_EQ(names, (std::vector<std::string>{"w0", "w1"}));
}

}  // namespace
