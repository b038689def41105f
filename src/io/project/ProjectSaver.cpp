#include "io/project/ProjectSaver.h"

#include <map>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/files/FileFilters.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectFileFlags.h"
#include "core/project/ProjectState.h"
#include "io/project/FileSavingDefaults.h"
#include "io/project/MapLinkSaveQuestion.h"
#include "io/project/ProjectWriter.h"
#include "io/project/kinds/FileDialogRequest.h"
#include "io/project/kinds/FileKinds.h"
#include "wingui/output/RecentFiles.h"

namespace {

std::map<int, SaveAsWriter>& saveAsWriters() {
  static std::map<int, SaveAsWriter> writers;
  return writers;
}

SavedModelLister& savedModelLister() {
  static SavedModelLister lister;
  return lister;
}

SavedModelChooser& savedModelChooser() {
  static SavedModelChooser chooser;
  return chooser;
}

// The Save As dialog; false on Cancel, else the chosen path, kind and "Model subfolders".
bool askSaveAs(std::string& path, int& kind, bool& modelSubfolders) {
  EFileDialogRequest request;
  request.openMode = false;
  request.title = "Save As";
  request.dialogKind = FI_PROJECT_SAVE;
  request.folder = daGetProjectFolder();
  request.files = {daGetProjectFileName()};
  request.saveModelsInProjectFolder = daGetModelSubfolders();
  if (savedModelLister()) savedModelLister()(request.modelNames, request.modelPaths);
  const std::vector<std::string> listed = request.modelPaths;
  if (!request.DoModal() || request.files.empty() || request.files.front().empty()) return false;
  path = request.folder + request.files.front();
  modelSubfolders = request.saveModelsInProjectFolder;
  // Only the rows the user browsed name a new place; the others follow the project as before.
  std::vector<std::string> names, chosen;
  for (std::size_t row = 0; !modelSubfolders && row < request.modelPaths.size() && row < listed.size(); ++row)
    if (request.modelPaths[row] != listed[row]) {
      names.push_back(request.modelNames[row]);
      chosen.push_back(request.modelPaths[row]);
    }
  if (savedModelChooser()) savedModelChooser()(names, chosen);
  const std::vector<int> codes = fiGetFilterCodes(FI_PROJECT_SAVE);
  kind = request.filterIndex >= 0 && request.filterIndex < static_cast<int>(codes.size())
             ? codes[static_cast<std::size_t>(request.filterIndex)]
             : FK_PROJECT;
  return true;
}

}  // namespace

void daSetSaveAsWriter(int kind, SaveAsWriter writer) {
  if (writer)
    saveAsWriters()[kind] = std::move(writer);
  else
    saveAsWriters().erase(kind);
}

void daResetSaveAsWriters() { saveAsWriters().clear(); }

void daSetSavedModelLister(SavedModelLister lister) { savedModelLister() = std::move(lister); }

void daSetSavedModelChooser(SavedModelChooser chooser) { savedModelChooser() = std::move(chooser); }

bool daiSaveProjectAs(const std::string& path, int mode) {
  if (mode == PW_PROJECT) daSetProjectPath(path);
  EProgress progress;
  progress.Begin("Saving File(s)");
  // A failed write leaves the project marked modified and out of the recent files.
  if (!daiWriteHdf5Project(path, GetCompressionFactor(), mode)) return false;
  ouAddRecentFile(path);
  setProjectModifiedFlags(PM_ALL, 0);
  // A template is not the project's own file: the one it had before, if any, stays its file, and a
  // project that had none is still asked where it goes by the next Save, not written as untitled.
  if (mode == PW_PROJECT) daSetProjectHasFile(true);
  if (mode == PW_PROJECT || daGetProjectHasFile()) daSetProjectLoaded(true);
  return true;
}

bool daiSaveProject(bool saveAs) {
  if (!daiOfferMapToModflowBeforeSave()) return false;
  if (!saveAs && daIsProjectLoaded()) return daiSaveProjectAs(daGetProjectPath(), PW_PROJECT);
  std::string path;
  int kind = FK_PROJECT;
  bool modelSubfolders = true;
  if (!askSaveAs(path, kind, modelSubfolders)) return false;
  if (kind == FK_PROJECT || kind == FK_TEMPLATE) {
    daSetModelSubfolders(modelSubfolders);
    return daiSaveProjectAs(path, kind == FK_PROJECT ? PW_PROJECT : PW_TEMPLATE);
  }
  const auto writer = saveAsWriters().find(kind);
  if (writer == saveAsWriters().end()) {
    utMessage(MSG_ERROR, "KVX cannot save files of this type yet.");
    return false;
  }
  return writer->second(path);
}

void daInstallProjectSaver() {
  daSetProjectSaver(daiSaveProject);
  daSetSaveAsWriter(FK_ZOPA, [](const std::string& path) {
    return daiWriteHdf5Project(path, GetCompressionFactor(), PW_ZOPA);
  });
}
