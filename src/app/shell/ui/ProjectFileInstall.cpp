/*
 * Connects the project-file commands to the code that carries them out. The installer registers
 * readers, the saver and the dialogs, binds command ids to handlers and gives the model runner its
 * hooks for saving and for removing old solutions. File dialogs are reached through one registered
 * runner, which moves to the GUI thread and picks the open or the save dialog from the request.
 * The request also carries the user's choices back, so a caller needs no dialog class.
 */
#include "app/shell/ui/ProjectFileInstall.h"

#include <QApplication>

#include "app/shell/NewProject.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/files/FileFilters.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/gisgrids/AsciiGridImport.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "io/datafiles/dem/import/ui/DemFileOpening.h"
#include "io/datafiles/image/ImageOpening.h"
#include "io/datafiles/map/MapFileInstall.h"
#include "io/datafiles/material/MaterialFileInstall.h"
#include "io/project/CadFileReader.h"
#include "io/project/OpenFile.h"
#include "io/project/PasteText.h"
#include "io/project/ProjectCommands.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectSaver.h"
#include "io/project/groups/ProjectCardReaders.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "io/project/kinds/FileDialogRequest.h"
#include "io/project/ui/CDlgKVXOpenDialog.h"
#include "io/project/ui/CDlgKVXSaveDialog.h"
#include "io/dbimport/ui/CDatabaseImportWizard.h"
#include "io/textimport/ui/CTextImportWiz.h"
#include "models/seep2d/Seep2dSolution.h"
#include "models/wash123d/WashSolution.h"
#include "platform/BusyLift.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr int kFileOpen = 37447, kFileOpenButton = 32849, kEditFile = 37439, kFileSave = 37450, kFileSaveAs = 37451,
              kFileNew = 37445, kFileNewButton = 32848, kFileSaveButton = 32850, kPasteText = 37868;

bool runOpenDialog(EFileDialogRequest& request, const std::string& filter) {
  CDlgKVXOpenDialog dialog(request.title, filter, &request.filterIndex, &request.folder, &request.files,
                           request.multipleSelection, QApplication::activeWindow());
  // The dialog works on the filter index, folder and files by address, but keeps the import choice
  // in its own member. That one has to be copied out, which happens only after answer 1.
  if (dialog.DoModal() != 1) return false;
  request.importIntoProject = dialog.m_bImport != 0;
  return true;
}

bool runSaveDialog(EFileDialogRequest& request, const std::string& filter) {
  // The model choices travel in a struct of their own. The folder choice and the paths are written
  // back only after answer 1; the names are not written back.
  SaveDialogModels models{request.saveModelsInProjectFolder, request.modelNames, request.modelPaths};
  CDlgKVXSaveDialog dialog(request.title, filter, &request.filterIndex, &request.folder, &request.files, &models,
                           QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  request.saveModelsInProjectFolder = models.inProjectFolder;
  request.modelPaths = models.paths;
  return true;
}

bool runFileDialog(EFileDialogRequest& request, const std::string& filter) {
  // The lambda holds request and filter by reference, so it must have finished before this
  // function returns. Its true arrives as 1, and any other answer counts as a cancelled dialog.
  return ouCallInGuiThread([&] {
           // Declared ahead of the return expression so that it outlives the dialog, which is
           // created and closed inside that expression.
           BusyLift idle;
           return request.openMode ? runOpenDialog(request, filter) : runSaveDialog(request, filter);
         }) == 1;
}

}  // namespace

void daInstallProjectFiles() {
  fiInitFilterPatterns();
  fiSetFileDialogRunner(runFileDialog);
  daInstallFileOpener();
  daInstallProjectReader();
  daInstallProjectCardReaders();
  daInstallCADFileReader();
  daInstallProjectSaver();
  daInstallProjectGroups();
  daInstallMaterialFiles();
  daInstallMapFiles();
  daInstallImageFiles();
  daInstallDatasetFiles();
  wsSetDatasetFileReader([](const std::string& path, ETreeItem* folder) { return daReadDatasetFile(path, folder); });
  spSetSolutionReaders({[](const std::string& path, ETreeItem* folder) { return daReadDatasetFile(path, folder); },
                        daRead2DMeshData});
  dmInstallDEMFiles();
  // The hook passes the format before the path and the importer takes the path first, so the
  // lambda swaps them.
  giSetGIS2DGridReader([](int format, const std::string& path) { return giReadGIS2DGrid(path, format); });
  tiInstallTextImport();
  odInstallDatabaseImport();
  for (int id : {kFileOpen, kFileOpenButton}) cmSetCommandHandler(id, [] { OpenAnyFile(std::nullopt); });
  cmSetCommandHandler(kEditFile, [] { ptEditTextFile(""); });
  cmSetCommandHandler(kPasteText, daPasteText);
  // An empty clipboard is pasted too: the import then says that it found no lines.
  cmSetEnableRule(kPasteText, [] { return true; });
  for (int id : {kFileNew, kFileNewButton}) cmSetCommandHandler(id, [] { NewProject(true, true); });
  for (int id : {kFileSave, kFileSaveButton}) cmSetCommandHandler(id, [] { SaveProjectCommand(false); });
  // The flag is all that separates this from Save: true here, false for the two Save ids and for
  // the save before a model run.
  cmSetCommandHandler(kFileSaveAs, [] { SaveProjectCommand(true); });
  // A model run asks to save first, so that the simulator reads the files of the project as it stands.
  ModelRunHooks runHooks;
  runHooks.projectModified = [] { return testProjectModifiedFlags(PM_ALL) != 0; };
  runHooks.saveProject = [] { SaveProjectCommand(false); };
  // A run that has started replaces the solution folders of its name and model, wherever they lie.
  runHooks.removeSolution = [](int code, const std::string& name) {
    // The run names its model by code while the folder search takes a solution model, so the code
    // is translated once before the walk over the root slots. A slot without a root is passed
    // over.
    const int model = fnGetSolutionModelFromModelCode(code);
    for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot)
      if (ETreeItem* root = ptGetRootItem(slot)) fnDeleteMatchingSolutionFolders(root, name, model);
  };
  lnSetModelRunHooks(std::move(runHooks));
  // The rule looks at no state, so saving stays available for an unmodified project too.
  for (int id : {kFileSave, kFileSaveButton, kFileSaveAs}) cmSetEnableRule(id, [] { return true; });
}
