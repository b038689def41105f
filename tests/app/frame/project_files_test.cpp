// The project files in the running program: File > Open shows the program's Open dialog with the
// file types of File > Open, Save As dialogs offer the save options of their type, and files given
// after "-f" go through the open dispatcher to the reader of their kind.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/commands/CommandRouter.h"
#include "geom/tin/Tin.h"
#include "io/project/kinds/FileDialogRequest.h"
#include "io/project/kinds/FileFilters.h"
#include "platform/process/FakeProgram.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kFileOpen = 37447, kEditFile = 37439;
constexpr int kImportBox = 3041, kOptionsButton = 2302;

// Picks the dialog's file type as the user's choice in its type list does.
void chooseType(QFileDialog* dialog, int index) {
  const QString type = dialog->nameFilters()[index];
  dialog->selectNameFilter(type);
  emit dialog->filterSelected(type);
}

class ProjectFilesTest : public RunningProgramFixture {};

TEST_F(ProjectFilesTest, FileOpenOffersImportOnlyForProjectFiles) {
  start({"zelt"});
  app->frame()->actions().updateCommands();
  ASSERT_TRUE(command(kFileOpen)->isEnabled());
  std::vector<bool> importShown;
  QStringList types;
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Open");
    types = dialog->nameFilters();
    QWidget* import = kitDialogItem(dialog, kImportBox);
    ASSERT_NE(import, nullptr);
    for (int index : {0, 1, 2, 13}) {
      chooseType(dialog, index);
      importShown.push_back(import->isVisible());
    }
    dialog->reject();
  });
  command(kFileOpen)->trigger();
  ASSERT_EQ(types.size(), 14);
  EXPECT_EQ(types[1].toStdString(), "Project Files (*.kvj)");
  EXPECT_EQ(importShown, (std::vector<bool>{false, true, false, false}));
  EXPECT_TRUE(cmHasCommandHandler(kEditFile));
}

TEST_F(ProjectFilesTest, SaveAsOffersOptionsForProjectZopaAndImageFiles) {
  start({"zelt"});
  EFileDialogRequest request;
  request.openMode = false;
  request.title = "Save As";
  request.dialogKind = FI_PROJECT_SAVE;
  QStringList types;
  std::vector<bool> optionsEnabled;
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    types = dialog->nameFilters();
    QWidget* options = kitDialogItem(dialog, kOptionsButton);
    ASSERT_NE(options, nullptr);
    for (int index = 0; index < types.size(); ++index) {
      chooseType(dialog, index);
      optionsEnabled.push_back(options->isEnabled());
    }
    dialog->reject();
  });
  EXPECT_FALSE(request.DoModal());
  ASSERT_EQ(types.size(), 12);
  EXPECT_EQ(types[7].toStdString(), "Material Files (*.mat)");
  // kvj, bmp, jpg, png, tif, h5 have options; kvm, mat and the model super files have none.
  EXPECT_EQ(optionsEnabled,
            (std::vector<bool>{true, true, true, true, true, true, false, false, false, false, false, false}));
}

TEST_F(ProjectFilesTest, TinFileAfterDashFOpensThroughTheDispatcherAndNamesTheProject) {
  FakeProgramFolder dir;
  const std::string path = dir.folder() + "hills.tin";
  std::ofstream(path) << "TIN\nBEGT\nTNAM \"hills\"\nENDT\n";
  start({"zelt", "-f", path});
  EXPECT_EQ(tnGetTinCount(), 1);
  EXPECT_EQ(daGetProjectFileName(), "hills.kvj");
}

}  // namespace
