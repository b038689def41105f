// The project files in the running program: File > Open shows the program's Open dialog with the
// file types of File > Open, Save As dialogs offer the save options of their type, and files given
// after "-f" go through the open dispatcher to the reader of their kind.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "RunningProgramFixture.h"
#include "core/commands/CommandRouter.h"
#include "core/files/FileFilters.h"
#include "data/DataSet.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/Palettes.h"
#include "display/themes/DisplayTheme.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"
#include "io/project/ProjectWriter.h"
#include "io/project/kinds/FileDialogRequest.h"
#include "platform/process/FakeProgram.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kFileOpen = 37447, kEditFile = 37439, kFileSaveAs = 37451, kFileNew = 37445;
constexpr int kImportBox = 3041, kOptionsButton = 2302, kInProjectFolderBox = 2246, kModelList = 1783;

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
  triggerWhenAccepted(kFileOpen);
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
  ASSERT_EQ(types.size(), 13);
  EXPECT_EQ(types[7].toStdString(), "Material Files (*.mat)");
  EXPECT_EQ(types[8].toStdString(), "Map Files (*.map)");
  // kvj, bmp, jpg, png, tif, h5 have options; kvm, mat, map and the model super files have none.
  EXPECT_EQ(optionsEnabled,
            (std::vector<bool>{true, true, true, true, true, true, false, false, false, false, false, false, false}));
}

// The project's simulations are listed with their super files, shown for project files only; with
// "Save simulations in project folder using project filename" each takes the folder named after the
// typed project name and its model, and the choice comes back with the request.
TEST_F(ProjectFilesTest, SaveAsListsTheSimulationsAndTheirFoldersUnderTheTypedName) {
  start({"zelt"});
  EFileDialogRequest request;
  request.openMode = false;
  request.title = "Save As";
  request.dialogKind = FI_PROJECT_SAVE;
  request.folder = "/tmp/";
  request.modelNames = {"MODFLOW", "MT3DMS"};
  request.modelPaths = {"/old/flow.mfs", "/old/tran.mts"};
  std::vector<std::string> shown[3], picked;
  std::vector<std::vector<std::string>> folderTyped;
  std::vector<bool> listShown;
  int markedByClicks = -1;
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* box = qobject_cast<QCheckBox*>(kitDialogItem(dialog, kInProjectFolderBox));
    auto* list = qobject_cast<QTableWidget*>(kitDialogItem(dialog, kModelList));
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(box && list && name);
    EXPECT_EQ(box->text().toStdString(), "Save simulations in project folder using project filename");
    const auto rows = [list] {
      std::vector<std::string> texts;
      for (int row = 0; row < list->rowCount(); ++row)
        texts.push_back(list->item(row, 0)->text().toStdString() + " " + list->item(row, 1)->text().toStdString());
      return texts;
    };
    chooseType(dialog, 0);
    shown[0] = rows();
    // The list only shows: a click on a name or a path marks nothing.
    for (int column : {0, 1})
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, column)).center());
    markedByClicks = static_cast<int>(list->selectedItems().size());
    box->setChecked(true);
    name->setText("site.kvj");
    emit name->textEdited(name->text());
    shown[1] = rows();
    // The folder itself in the name box (with or without its separator), or the start of a network
    // path, names no project: the rows keep the names they have.
    for (const char* typed : {"/tmp", "/TMP/", "\\\\"}) {
      name->setText(typed);
      emit name->textEdited(name->text());
      folderTyped.push_back(rows());
    }
    // A project picked in the list of files (which takes the focus from the name box) names the
    // folders as a typed name does.
    name->clearFocus();
    dialog->selectFile("picked.kvj");
    picked = rows();
    box->setChecked(false);
    shown[2] = rows();
    for (int index : {0, 6}) {
      chooseType(dialog, index);
      listShown.push_back(list->isVisible() && box->isVisible());
    }
    chooseType(dialog, 0);
    box->setChecked(true);
    name->setText("site.kvj");
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_TRUE(request.DoModal());
  const std::vector<std::string> stored{"MODFLOW /old/flow.mfs", "MT3DMS /old/tran.mts"};
  EXPECT_EQ(shown[0], stored);
  EXPECT_EQ(markedByClicks, 0);
  EXPECT_EQ(shown[1], (std::vector<std::string>{"MODFLOW /tmp/site_MODFLOW/site.mfs", "MT3DMS /tmp/site_MT3DMS/site.mts"}));
  EXPECT_EQ(folderTyped, std::vector<std::vector<std::string>>(3, shown[1]));
  EXPECT_EQ(picked, (std::vector<std::string>{"MODFLOW /tmp/picked_MODFLOW/picked.mfs",
                                              "MT3DMS /tmp/picked_MT3DMS/picked.mts"}));
  EXPECT_EQ(shown[2], stored) << "unchecked, the simulations keep their files";
  EXPECT_EQ(listShown, (std::vector<bool>{true, false}));
  EXPECT_TRUE(request.saveModelsInProjectFolder);
}

// A path too long for its column keeps its start and its file name and loses its middle; the request
// still gets the whole path.
TEST_F(ProjectFilesTest, SaveAsShortensALongSimulationPathInItsMiddle) {
  start({"zelt"});
  FakeProgramFolder dir;
  std::string deep = dir.folder();
  for (int level = 0; level < 30; ++level) deep += "a_folder_with_a_rather_long_name_" + std::to_string(level) + "/";
  std::filesystem::create_directories(deep);
  EFileDialogRequest request;
  request.openMode = false;
  request.title = "Save As";
  request.dialogKind = FI_PROJECT_SAVE;
  request.folder = deep;
  request.modelNames = {"MODFLOW"};
  request.modelPaths = {"/old/flow.mfs"};
  request.saveModelsInProjectFolder = true;
  std::string shown;
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* list = qobject_cast<QTableWidget*>(kitDialogItem(dialog, kModelList));
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(list && name);
    chooseType(dialog, 0);
    name->setText("site.kvj");
    emit name->textEdited(name->text());
    shown = list->item(0, 1)->text().toStdString();
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_TRUE(request.DoModal());
  const std::string full = deep + "site_MODFLOW/site.mfs";
  ASSERT_EQ(request.modelPaths, std::vector<std::string>{full});
  EXPECT_LT(shown.size(), full.size()) << shown;
  EXPECT_NE(shown.find("..."), std::string::npos) << shown;
  EXPECT_TRUE(shown.ends_with("/site.mfs")) << shown;
}

// Each simulation's "Browse..." asks for its super file in a save dialog of the model's file types,
// starting in the nearest folder of the old path that still exists; it is greyed while the project
// folder decides the paths, and the chosen path comes back with the request.
TEST_F(ProjectFilesTest, SaveAsBrowseChoosesASimulationsFileWhileTheProjectFolderDoesNotDecide) {
  start({"zelt"});
  FakeProgramFolder dir;
  EFileDialogRequest request;
  request.openMode = false;
  request.title = "Save As";
  request.dialogKind = FI_PROJECT_SAVE;
  request.folder = dir.folder();
  request.modelNames = {"MT3DMS"};
  request.modelPaths = {dir.folder() + "gone/deeper/tran.mts"};
  std::vector<bool> browseEnabled;
  std::string title, startFolder, startName, shown;
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* box = qobject_cast<QCheckBox*>(kitDialogItem(dialog, kInProjectFolderBox));
    auto* list = qobject_cast<QTableWidget*>(kitDialogItem(dialog, kModelList));
    ASSERT_TRUE(box && list);
    chooseType(dialog, 0);
    auto* browse = qobject_cast<QPushButton*>(list->cellWidget(0, 2));
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->text(), "Browse...");
    for (bool checked : {true, false}) {
      box->setChecked(checked);
      browseEnabled.push_back(browse->isEnabled());
    }
    whenModal([&](QWidget* inner) {
      auto* save = qobject_cast<QFileDialog*>(inner);
      ASSERT_NE(save, nullptr);
      title = save->windowTitle().toStdString();
      startFolder = save->directory().absolutePath().toStdString() + "/";
      auto* name = save->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      startName = name->text().toStdString();
      EXPECT_TRUE(save->nameFilters().join(" ").contains("(*.mts)")) << save->nameFilters().join(", ").toStdString();
      name->setText("new.mts");
      static_cast<QDialog*>(save)->accept();
    });
    browse->click();
    shown = list->item(0, 1)->text().toStdString();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText("proj.kvj");
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_TRUE(request.DoModal());
  EXPECT_EQ(browseEnabled, (std::vector<bool>{false, true}));
  EXPECT_EQ(title, "Save");
  EXPECT_EQ(startFolder, dir.folder()) << "the nearest folder that exists";
  EXPECT_EQ(startName, "tran.mts");
  EXPECT_EQ(shown, dir.folder() + "new.mts");
  EXPECT_EQ(request.modelPaths, std::vector<std::string>{dir.folder() + "new.mts"});
  EXPECT_FALSE(request.saveModelsInProjectFolder);
}

// The rows carry the names the save list gives the simulations; each row's "Browse..." offers the
// file types of its own model.
TEST_F(ProjectFilesTest, SaveAsBrowseOffersTheFileTypesOfEachRowsModel) {
  start({"zelt"});
  FakeProgramFolder dir;
  struct Case {
    const char* model;
    const char* file;
    const char* type;
  };
  const Case cases[] = {
      {"MODFLOW", "flow.mfs", "(*.mfs)"}, {"MT3DMS", "tran.mts", "(*.mts)"}, {"WASH123", "site.wss", "(*.wss)"}};
  EFileDialogRequest request;
  request.openMode = false;
  request.title = "Save As";
  request.dialogKind = FI_PROJECT_SAVE;
  request.folder = dir.folder();
  for (const Case& c : cases) {
    request.modelNames.push_back(c.model);
    request.modelPaths.push_back(dir.folder() + c.file);
  }
  std::vector<QString> offered;
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* box = qobject_cast<QCheckBox*>(kitDialogItem(dialog, kInProjectFolderBox));
    auto* list = qobject_cast<QTableWidget*>(kitDialogItem(dialog, kModelList));
    ASSERT_TRUE(box && list);
    chooseType(dialog, 0);
    box->setChecked(false);
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
      whenModal([&](QWidget* inner) {
        auto* save = qobject_cast<QFileDialog*>(inner);
        ASSERT_NE(save, nullptr);
        offered.push_back(save->nameFilters().join(", "));
        static_cast<QDialog*>(save)->reject();
      });
      auto* browse = qobject_cast<QPushButton*>(list->cellWidget(row, 2));
      ASSERT_NE(browse, nullptr);
      browse->click();
    }
    static_cast<QDialog*>(dialog)->reject();
  });
  EXPECT_FALSE(request.DoModal());
  ASSERT_EQ(offered.size(), std::size(cases));
  for (std::size_t i = 0; i < offered.size(); ++i)
    EXPECT_TRUE(offered[i].contains(cases[i].type)) << cases[i].model << ": " << offered[i].toStdString();
}

TEST_F(ProjectFilesTest, TinFileAfterDashFOpensThroughTheDispatcherAndNamesTheProject) {
  FakeProgramFolder dir;
  const std::string path = dir.folder() + "hills.tin";
  std::ofstream(path) << "TIN\nBEGT\nTNAM \"hills\"\nENDT\n";
  start({"zelt", "-f", path});
  EXPECT_EQ(tnGetTinCount(), 1);
  EXPECT_EQ(daGetProjectFileName(), "hills.kvj");
}

// The child of parent with that tree kind and name, or null.
ETreeItem* childNamed(const ETreeItem* parent, int kind, const std::string& name) {
  for (ETreeItem* child = ptGetFirstChildItem(parent); child; child = ptGetNextSiblingItem(child))
    if (child->GetKind() == kind && child->GetName() == name) return child;
  return nullptr;
}

// File > Save As writes the project file the dialog names; the program, quit and started again with
// "-f" and that file, finds the TINs (a hidden one, one with a second dataset read on demand), the
// material, the palette, the theme and the user folder again under the project's name; File > New
// empties the project.
TEST_F(ProjectFilesTest, SaveAsWritesTheProjectThatDashFRestores) {
  FakeProgramFolder dir;
  const std::string path = dir.folder() + "p.kvj";
  start({"zelt"});
  for (const char* name : {"hills", "valley"}) {
    tinrec* tin = tnNewTin(true, nullptr, name);
    vertexrec* v[3] = {};
    for (int i = 0; i < 3; ++i) {
      vrAddVertex(tin->vertices, v[i], true);
      v[i]->x = i == 1 ? 10 : 0, v[i]->y = i == 2 ? 10 : 0, v[i]->z = i;
      v[i]->scalarValue = static_cast<float>(10 * i);
    }
    tintrianglerec* triangle = nullptr;
    trNewTriangle(tin->triangles, triangle);
    for (int k = 0; k < 3; ++k) triangle->corner[k] = v[k];
    trLinkTriangleToVertices(triangle);
    vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
  }
  tinrec* valley = tnGetTinByIndex(0);
  vrBuildFuncFromScalars(valley->vertices, "head", 0, valley->treeItem);
  tnSetTinVisible(tnGetTinByIndex(1), false, true);
  mlAddMaterial(12)->name = "gravel";
  auto sunset = std::make_unique<paletterec>();
  sunset->name = "Sunset";
  sunset->colors = {drColor{}, drColor{}};
  sunset->values = {0.0, 1.0};
  paAddPalette(std::move(sunset));
  dpSetDisplayThemeEditor([](std::string& name, EDisplayThemeData&) {
    name = "Plan";
    return true;
  });
  ASSERT_NE(dpNewDisplayTheme(), nullptr);
  ptNewFolder(ptGetModuleRoot(0), false)->SetName("wells");
  // The dialog starts at the project's folder and name, which the user accepts.
  daSetProjectName(dir.folder(), "p");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Save As");
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kFileSaveAs);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(daWindowTitle(), "p.kvj");
  stop();
  paDeleteAllPalettes();
  ASSERT_EQ(mlFindMaterialById(12), nullptr);

  start({"zelt", "-f", path});
  ASSERT_EQ(tnGetTinCount(), 2);
  // The list keeps its order, newest first.
  EXPECT_EQ(tnGetTinByIndex(0)->name, "valley");
  EXPECT_EQ(tnGetTinByIndex(1)->name, "hills");
  EXPECT_FALSE(tnGetTinByIndex(1)->flags & TIN_VISIBLE);
  EXPECT_EQ(tnGetTinByIndex(0)->triangles.count, 1);
  const functionlisttype& scalars = tnGetTinByIndex(0)->vertices.scalars;
  EXPECT_EQ(scalars.count(), 2);
  const functionrec* head = scalars.head();
  while (head && head->GetName() != "head") head = head->next.get();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->loadMode, LOAD_ZOPA_BACKED);
  ASSERT_NE(mlFindMaterialById(12), nullptr);
  EXPECT_EQ(mlFindMaterialById(12)->name, "gravel");
  EXPECT_NE(paFindPalette("Sunset"), -1);
  const std::vector<EDisplayTheme*> themes = dpGetDisplayThemes();
  ASSERT_EQ(themes.size(), 1u);
  EXPECT_EQ(themes[0]->GetName(), "Plan");
  EXPECT_NE(childNamed(ptGetModuleRoot(0), TI_FOLDER, "wells"), nullptr);
  EXPECT_EQ(daWindowTitle(), "p.kvj");

  triggerWhenAccepted(kFileNew);
  ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 0; }));
  EXPECT_EQ(daGetProjectFileName(), "untitled.kvj");
}

// A display theme read from a project keeps the project's path; File > New deletes the theme, and
// once deleted a project saved as .h5 with it.
TEST_F(ProjectFilesTest, FileNewAfterOpeningAProjectSavedAsH5LeavesTheFile) {
  FakeProgramFolder dir;
  const std::string path = dir.folder() + "model.h5";
  start({"zelt"});
  dpSetDisplayThemeEditor([](std::string& name, EDisplayThemeData&) {
    name = "Plan";
    return true;
  });
  ASSERT_NE(dpNewDisplayTheme(), nullptr);
  ASSERT_TRUE(daiWriteHdf5Project(path, -1, PW_PROJECT));
  stop();

  start({"zelt", "-f", path});
  ASSERT_EQ(dpGetDisplayThemes().size(), 1u);
  QAction* fileNew = findMenuItem(app->frame()->menuBar(), kFileNew);
  ASSERT_NE(fileNew, nullptr);
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  fileNew->trigger();
  ASSERT_TRUE(processUntil([] { return dpGetDisplayThemes().empty(); }));
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
