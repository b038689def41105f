// The material card file in the running program: File > Save As of the kind "Material Files" writes the
// project's materials, and after File > New, File > Open of that file brings them back, as Edit >
// Materials... shows them with their names and colours.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTreeWidget>
#include <filesystem>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "platform/process/FakeProgram.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kFileNew = 37445, kFileOpen = 37447, kFileSaveAs = 37451, kEditMaterials = 37357;
// A zero-based index into the dialog's nameFilters(), so 7 picks the eighth entry. Inserting or
// reordering filters before it changes the kind this test saves.
constexpr int kMaterialFilesType = 7;  // in the Save As dialog's type list

// Types the path into the dialog's name box, as the user does, after choosing the type when asked.
void chooseFile(QWidget* modal, const std::string& path, int type = -1) {
  // The ASSERT checks below return from this helper only. The test itself goes on and then fails
  // at its own wait for the file or the material.
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  ASSERT_NE(dialog, nullptr);
  if (type >= 0) {
    const QString filter = dialog->nameFilters()[type];
    dialog->selectNameFilter(filter);
    // Qt emits filterSelected when the user picks a filter, not when selectNameFilter() is called,
    // so the signal is sent by hand for listeners that follow the type.
    emit dialog->filterSelected(filter);
  }
  // "fileNameEdit" is the object name inside Qt's own widget dialog. A native file dialog has no
  // such child, and the check below would fail.
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  name->setText(QString::fromStdString(path));
  // QFileDialog makes accept() protected. Calling it through the QDialog base is allowed and,
  // being virtual, still runs the file dialog's version.
  static_cast<QDialog*>(dialog)->accept();
}

// One material as the test compares it. The defaulted equality covers name and colour, which lets
// whole vectors be compared, order included.
struct Shown {
  std::string name;
  uint32_t color;
  bool operator==(const Shown&) const = default;
};

class MaterialFilesProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    RunningProgramFixture::TearDown();
    // The material list is reached through free functions and not owned by the fixture, so it is
    // emptied here to keep materials from reaching the next test.
    mlDeleteAllMaterials();
  }
  void waitForCommands() {
    ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  }
};

TEST_F(MaterialFilesProgramTest, SavedMaterialsOpenBackIntoTheMaterialsEditor) {
  start({"zelt"});
  mlDeleteAllMaterials();
  const std::vector<Shown> made = {{"sand", 0x00C8A050}, {"silty clay", 0x00506478}, {"gravel", 0x00202020}};
  for (std::size_t i = 0; i < made.size(); ++i) {
    // The ids become 4, 5 and 6. The waits below use 5 to see the list emptied and 6, the last one
    // made, to see it filled again.
    materialrec* material = mlAddMaterial(static_cast<int>(i) + 4);
    material->name = made[i].name;
    drSetColorFromRGB(&material->color, made[i].color);
  }
  FakeProgramFolder dir;
  const std::string path = dir.folder() + "soils.mat";
  waitForCommands();
  whenModal([&](QWidget* modal) { chooseFile(modal, path, kMaterialFilesType); });
  triggerWhenAccepted(kFileSaveAs);
  // A file can exist before its content is written, so the wait also asks for a size above zero.
  ASSERT_TRUE(processUntil([&] { return std::filesystem::exists(path) && std::filesystem::file_size(path) > 0; }));

  setProjectModifiedFlags(PM_ALL, 0);
  waitForCommands();
  triggerWhenAccepted(kFileNew);
  // This wait must come before the Open: while the old materials are still listed, the later
  // search for id 6 would succeed without the file being read.
  ASSERT_TRUE(processUntil([] { return mlFindMaterialById(5) == nullptr; }));

  waitForCommands();
  whenModal([&](QWidget* modal) { chooseFile(modal, path); });
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([] { return mlFindMaterialById(6) != nullptr; }));

  std::vector<Shown> shown;
  waitForCommands();
  whenModal([&](QWidget* modal) {
    auto* editor = dynamic_cast<CDlgMaterialsEditor*>(modal);
    ASSERT_NE(editor, nullptr);
    auto* rows = qobject_cast<QTreeWidget*>(kitDialogItem(editor, IDC_MATERIALS_LIST));
    auto* color = dynamic_cast<CColorButton*>(kitDialogItem(editor, IDC_MATERIAL_COLOR));
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(color, nullptr);
    for (int row = 0; row < rows->topLevelItemCount(); ++row) {
      // One colour button serves all rows, so a row has to be made current before its colour is
      // read.
      rows->setCurrentItem(rows->topLevelItem(row));
      const std::string name = rows->topLevelItem(row)->text(0).toStdString();
      if (name == "sand" || name == "silty clay" || name == "gravel") shown.push_back({name, color->GetColor()});
    }
    static_cast<QDialog*>(editor)->reject();
  });
  triggerWhenAccepted(kEditMaterials);
  // A filled list alone is not enough: the handler fills it while the editor is still open, so the
  // wait also asks that no modal dialog is left.
  ASSERT_TRUE(processUntil([&] { return !shown.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(shown, made);
}

}  // namespace
