// Edit > Materials... in the running program: the editor opens on the placeholder of an empty list,
// and a material made there is offered by the TIN's material chooser.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTreeWidget>
#include <algorithm>

#include "RunningProgramFixture.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "geom/tin/Tin.h"
#include "geom/tin/items/TinProperties.h"

namespace {

constexpr int kMaterialsCommandEditMaterials = 37357;

class MaterialsCommandTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt", "-dm", "tin"});
    // Emptying the list after the start gives the editor its empty-list state whatever the start
    // put there.
    mlDeleteAllMaterials();
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    mlDeleteAllMaterials();
  }
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
};

TEST_F(MaterialsCommandTest, NewNamedMaterialReachesTheTinMaterialChooser) {
  app->frame()->actions().updateCommands();
  ASSERT_TRUE(command(kMaterialsCommandEditMaterials)->isEnabled());
  // Filled before New is clicked, since a new material can change which buttons are enabled. The
  // values are checked after the dialog has closed.
  std::map<int, bool> enabledAtOpening;
  bool editorSeen = false;
  whenModal([&](QWidget* modal) {
    auto* editor = dynamic_cast<CDlgMaterialsEditor*>(modal);
    ASSERT_NE(editor, nullptr);
    editorSeen = true;
    for (int id : {IDC_MATERIAL_DELETE, IDC_MATERIAL_COPY, IDC_MATERIAL_TABS, IDC_MATERIAL_NEW})
      enabledAtOpening[id] = item(editor, id)->isEnabled();
    qobject_cast<QAbstractButton*>(item(editor, IDC_MATERIAL_NEW))->click();
    // With the list empty before, the material just made is expected in the first row. Its name is
    // edited in column 0.
    qobject_cast<QTreeWidget*>(item(editor, IDC_MATERIALS_LIST))->topLevelItem(0)->setText(0, "gravel");
    qobject_cast<QAbstractButton*>(item(editor, 1))->click();
  });
  triggerWhenAccepted(kMaterialsCommandEditMaterials);
  // Without editorSeen the wait could end before the editor has opened, when there is no modal
  // dialog yet.
  ASSERT_TRUE(processUntil([&] { return editorSeen && !QApplication::activeModalWidget(); }));
  EXPECT_FALSE(enabledAtOpening[IDC_MATERIAL_DELETE]);
  EXPECT_FALSE(enabledAtOpening[IDC_MATERIAL_COPY]);
  EXPECT_FALSE(enabledAtOpening[IDC_MATERIAL_TABS]);
  EXPECT_TRUE(enabledAtOpening[IDC_MATERIAL_NEW]);

  tinrec tin;
  const std::vector<PropertyItem> rows = tnGetTinPropertyRows(tin);
  // A reference into rows, which must therefore stay alive while the choices are searched. at(1)
  // throws if the second property row is missing, so a changed row order shows up here.
  const std::vector<std::string>& offered = rows.at(1).choices;
  EXPECT_NE(std::find(offered.begin(), offered.end(), "gravel"), offered.end());
  // Making the material in the editor must also mark the project's data as modified.
  EXPECT_GT(testProjectModifiedFlags(PM_DATA), 0);
}

}  // namespace
