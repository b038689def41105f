#include "io/project/groups/ModelFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/RelativePaths.h"
#include "base/io/UniqueFileName.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/tools/SolutionList.h"
#include "io/project/ExternalFiles.h"
#include "io/project/GroupItems.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectWriter.h"
#include "io/project/SaveTempFiles.h"
#include "io/project/SaveTransaction.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQOpaqueData.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kListName = "Model Files";

struct ModelName {
  int kind;
  const char* name;
  const char* extension;
};
// In the order the models are written and listed.
constexpr std::array<ModelName, 10> kModels{{
    {MK_MODFLOW, "MODFLOW", "mfs"},
    {MK_MT3DMS, "MT3DMS", "mts"},
    {MK_RT3D, "RT3D", "rts"},
    {MK_SEAM3D, "SEAM3D", "viz"},
    {MK_SEEP2D, "SEEP2D", "sps"},
    {MK_FEMWATER, "FEMWATER", "fws"},
    {MK_WASH123D, "WASH123", "wss"},
    {MK_ADH, "ADH", "ads"},
    {MK_UTCHEM, "UTCHEM", "uts"},
    {MK_ART3D, "ART3D", "art"},
}};

const ModelName& modelOfKind(int kind) {
  return *std::find_if(kModels.begin(), kModels.end(), [kind](const ModelName& m) { return m.kind == kind; });
}

std::map<int, ModelFileWriter>& modelWriters() {
  static std::map<int, ModelFileWriter> writers;
  return writers;
}

// Without model subfolders a simulation saved with its project keeps its super file (keepFolder); one
// the project takes to a new place (Save As), one of another project, a bare name (an import's) or
// none goes beside the project under its file name, never into the program's current folder.
std::string besideProject(const ModelFileWriter& writer, const ModelName& model, bool keepFolder) {
  const fs::path current(writer.superFileName());
  if (keepFolder && current.is_absolute()) return current.string();
  const std::string name = current.filename().empty()
                               ? fs::path(daGetProjectFileName()).stem().string() + "." + model.extension
                               : current.filename().string();
  return daGetProjectFolder() + name;
}

bool isPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

// The names of the datasets directly in the group; other members are left out.
std::vector<std::string> datasetNames(hid_t group) {
  std::vector<std::string> names;
  H5G_info_t info{};
  if (H5Gget_info(group, &info) < 0) throw ZQFileError();
  for (hsize_t i = 0; i < info.nlinks; ++i) {
    const ssize_t length = H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, nullptr, 0, H5P_DEFAULT);
    if (length < 0) throw ZQFileError();
    std::string name(static_cast<std::size_t>(length) + 1, '\0');
    H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, name.data(), name.size(), H5P_DEFAULT);
    name.resize(static_cast<std::size_t>(length));
    H5O_info_t object{};
    if (H5Oget_info_by_name2(group, name.c_str(), &object, H5O_INFO_BASIC, H5P_DEFAULT) >= 0 &&
        object.type == H5O_TYPE_DATASET)
      names.push_back(name);
  }
  return names;
}

// The files whose lists are being followed, outermost first: a list that names one of them, the
// file itself among them, would open it again without end.
std::vector<std::filesystem::path>& filesBeingRead() {
  static std::vector<std::filesystem::path> files;
  return files;
}

std::filesystem::path identity(const std::string& path) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  return error ? std::filesystem::path(path).lexically_normal() : canonical;
}

bool isBeingRead(const std::string& path) {
  const std::vector<std::filesystem::path>& files = filesBeingRead();
  return std::find(files.begin(), files.end(), identity(path)) != files.end();
}

class FollowingList {
 public:
  explicit FollowingList(const std::string& path) { filesBeingRead().push_back(identity(path)); }
  ~FollowingList() { filesBeingRead().pop_back(); }
  FollowingList(const FollowingList&) = delete;
  FollowingList& operator=(const FollowingList&) = delete;
};

// Where a model's files were last saved or opened, for the project they belong to.
struct ModelPlace {
  std::string project;
  fs::path folder;
};
// By model kind, while the model's simulation existed at the last save or open.
std::map<int, ModelPlace>& modelPlaces() {
  static std::map<int, ModelPlace> places;
  return places;
}

// The super files the models take in the save being written, by model kind; empty between saves.
std::map<int, std::string>& namesBeingSaved() {
  static std::map<int, std::string> names;
  return names;
}

// The super files the Save As dialog chose for the next save, by model kind.
std::map<int, std::string>& namesChosen() {
  static std::map<int, std::string> names;
  return names;
}

class SavingNames {
 public:
  explicit SavingNames(const std::string& projectPath) {
    for (const ModelName& model : kModels) {
      const auto found = modelWriters().find(model.kind);
      if (found == modelWriters().end() || !found->second.exists()) continue;
      const auto place = modelPlaces().find(model.kind);
      const bool withThisProject =
          place != modelPlaces().end() && identity(place->second.project) == identity(projectPath);
      const auto chosen = namesChosen().find(model.kind);
      if (daGetModelSubfolders())
        namesBeingSaved()[model.kind] = daGetModelSuperFileName(model.kind);
      else if (chosen != namesChosen().end())
        namesBeingSaved()[model.kind] = chosen->second;
      else
        namesBeingSaved()[model.kind] = besideProject(found->second, model, withThisProject);
    }
  }
  ~SavingNames() {
    namesBeingSaved().clear();
    namesChosen().clear();
  }
  SavingNames(const SavingNames&) = delete;
  SavingNames& operator=(const SavingNames&) = delete;
};

fs::path normalFolder(const std::string& path) { return fs::path(path).parent_path().lexically_normal(); }

bool holdsSolution(const fs::path& folder, const std::string& projectFolder) {
  for (const SolutionListEntry& entry : ptGetSolutionList(projectFolder)) {
    std::string file = entry.file;
    ioMakeFullPath(projectFolder, file);
    const fs::path inside = fs::path(file).lexically_normal().lexically_relative(folder);
    if (!inside.empty() && *inside.begin() != "..") return true;
  }
  return false;
}

// The folder goes only when it is the model's own beside the same project and holds no solution.
void removeDeletedModelFolder(const ModelName& model, const ModelPlace& place, const std::string& projectPath) {
  if (identity(place.project) != identity(projectPath)) return;
  const std::string stem = fs::path(projectPath).stem().string();
  if (place.folder.filename() != stem + "_" + model.name || place.folder.parent_path() != normalFolder(projectPath))
    return;
  if (holdsSolution(place.folder, ouGetFilePath(projectPath))) return;
  std::error_code ignored;
  fs::remove_all(place.folder, ignored);
}

}  // namespace

void daSetModelFileWriter(int kind, ModelFileWriter writer) {
  if (writer.exists)
    modelWriters()[kind] = std::move(writer);
  else
    modelWriters().erase(kind);
}

void daResetModelFileWriters() { modelWriters().clear(); }

bool daAnyModelSimulationExists() {
  for (const auto& [kind, writer] : modelWriters())
    if (writer.exists()) return true;
  return false;
}

bool daSaveModelFilesAs(int kind, const std::string& path, const std::string& nothing) {
  const auto found = modelWriters().find(kind);
  if (found == modelWriters().end() || !found->second.exists()) {
    utMessage(MSG_ERROR, nothing);
    return false;
  }
  const ModelFileWriter& writer = found->second;
  std::string notWritten;
  if (!writer.write(path, path, notWritten)) {
    utMessage(MSG_ERROR, notWritten.empty()
                             ? std::string("The ") + modelOfKind(kind).name + " files could not be written."
                             : notWritten);
    return false;
  }
  writer.setSuperFileName(path);
  daSetModelSubfolders(false);
  return true;
}

std::string daGetModelSuperFileName(int kind) {
  for (const ModelName& model : kModels)
    if (model.kind == kind)
      return daModelSubfolderPath(daGetProjectFolder(), daGetProjectFileName(), model.name,
                                  std::string("model.") + model.extension);
  return {};
}

std::string daModelSubfolderPath(std::string folder, std::string name, const std::string& model,
                                 const std::string& path) {
  if (!folder.empty() && !isPathSeparator(folder.back())) folder += PATH_SEPARATOR;
  if (name.empty()) name = path;
  ioStripFilePath(name);
  ioRemoveExtension(name);
  std::string extension = path;
  ioGetExtension(extension);
  return folder + name + "_" + model + PATH_SEPARATOR + name + "." + extension;
}

void daGetModelFileList(std::vector<std::string>& names, std::vector<std::string>& paths) {
  // The Save As dialog lists the transport model after MODFLOW, then UTCHEM and ART3D, then the
  // mesh models.
  static constexpr int kListOrder[] = {MK_MODFLOW, MK_MT3DMS,   MK_RT3D,     MK_SEAM3D, MK_UTCHEM,
                                       MK_ART3D,   MK_SEEP2D,   MK_FEMWATER, MK_WASH123D, MK_ADH};
  names.clear(), paths.clear();
  for (int kind : kListOrder) {
    const ModelName& model = modelOfKind(kind);
    const auto found = modelWriters().find(model.kind);
    if (found == modelWriters().end() || !found->second.exists()) continue;
    const std::string path = found->second.superFileName();
    names.push_back(model.name);
    paths.push_back(path.empty() ? daGetModelSuperFileName(model.kind) : path);
  }
}

void daChooseModelSuperFiles(const std::vector<std::string>& names, const std::vector<std::string>& paths) {
  namesChosen().clear();
  for (std::size_t i = 0; i < names.size() && i < paths.size(); ++i)
    for (const ModelName& model : kModels)
      if (names[i] == model.name && !paths[i].empty()) namesChosen()[model.kind] = paths[i];
}

std::string daGetModelSuperFilePath(int kind) {
  if (const auto saving = namesBeingSaved().find(kind); saving != namesBeingSaved().end()) return saving->second;
  const auto found = modelWriters().find(kind);
  return found != modelWriters().end() && found->second.exists() ? found->second.superFileName() : std::string();
}

void daiRemoveDeletedModelFolders() {
  for (const ModelName& model : kModels) {
    const auto found = modelWriters().find(model.kind);
    if (found != modelWriters().end() && found->second.exists()) continue;
    if (const auto place = modelPlaces().find(model.kind); place != modelPlaces().end())
      daiOnProjectFileRenamed([model, place = place->second](const std::string& projectPath) {
        removeDeletedModelFolder(model, place, projectPath);
        modelPlaces().erase(model.kind);
      });
  }
}

bool daiWriteHdf5ModelFiles(hid_t group, ESaveTransaction& transaction) {
  std::vector<std::string> list;
  const SavingNames saving(transaction.ProjectPath());
  for (const ModelName& model : kModels) {
    const auto found = modelWriters().find(model.kind);
    if (found == modelWriters().end() || !found->second.exists()) continue;
    const ModelFileWriter& writer = found->second;
    const std::string name = namesBeingSaved()[model.kind];
    const fs::path final(name);
    const std::string folder = final.parent_path().empty() ? "." : final.parent_path().string();
    const std::string staging = transaction.StagingFolder(folder);
    if (staging.empty()) return false;
    std::string notWritten;
    if (!writer.write(staging + "/" + final.filename().string(), name, notWritten)) {
      // The files are named where they were to go, not in the save's own folder.
      for (std::size_t at; (at = notWritten.find(staging)) != std::string::npos;)
        notWritten.replace(at, staging.size(), folder);
      transaction.Fail(notWritten.empty() ? std::string("The ") + model.name + " files could not be written."
                                          : notWritten);
      return false;
    }
    daiOnProjectFileRenamed([setSuperFileName = writer.setSuperFileName, name, kind = model.kind](
                                const std::string& projectPath) {
      setSuperFileName(name);
      modelPlaces()[kind] = {projectPath, normalFolder(name)};
    });
    std::string entry = name;
    ioMakeRelativePath(ouGetFilePath(transaction.ProjectPath()), entry);
    list.push_back(entry);
  }
  zqWriteStringListChecked(group, kListName, list);
  return true;
}

namespace {

// The simulations' groups of a project file of the older generation, which kept every file of a
// simulation inside itself: each group's model and name.
constexpr std::array<std::pair<int, const char*>, 7> kEmbeddedModelGroups{{
    {MK_MODFLOW, "MODFLOW"},
    {MK_MT3DMS, "MT3DMS"},
    {MK_SEEP2D, "SEEP2D"},
    {MK_FEMWATER, "FEMWATER"},
    {MK_WASH123D, "WASH123"},
    {MK_UTCHEM, "UTCHEM"},
    {MK_ART3D, "ART3D"},
}};

// The super file among the extracted files: the one named after the project, else the only one of
// the model's extension (a project renamed since kept its simulation's old names).
std::string embeddedSuperFile(const fs::path& folder, const std::string& projectBase, const std::string& extension) {
  const fs::path named = folder / (projectBase + "." + extension);
  if (fs::exists(named)) return named.string();
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == "." + extension) found.push_back(entry.path());
  return found.size() == 1 ? found.front().string() : std::string();
}

// Each simulation's files are written into a temporary folder of their own and its super file is
// read from there, with that folder current; the files go afterwards.
void readEmbeddedSimulations(hid_t group, const std::string& reading) {
  const std::string projectBase = fs::path(reading.empty() ? daGetProjectFileName() : reading).stem().string();
  for (const auto& [kind, name] : kEmbeddedModelGroups) {
    const char* extension = modelOfKind(kind).extension;
    if (!daiHasItem(group, name)) continue;
    const H5Handle models = h5OpenGroup(group, name);
    if (!models.valid()) continue;
    const fs::path folder = ioUniqueFileName();
    std::error_code error;
    if (!fs::create_directories(folder, error)) continue;
    daiExtractGroupFiles(models.get(), folder.string());
    const std::string superFile = embeddedSuperFile(folder, projectBase, extension);
    if (!superFile.empty()) {
      const fs::path current = fs::current_path(error);
      fs::current_path(folder, error);
      daOpenFile(superFile, true);
      if (!current.empty()) fs::current_path(current, error);
    }
    fs::remove_all(folder, error);
  }
}

}  // namespace

bool daiReadModelFiles(hid_t group, bool& askAgain) {
  if (!daiHasItem(group, kListName)) {
    readEmbeddedSimulations(group, xfiFileName(group));
    return true;
  }
  std::vector<std::string> list;
  zqReadStringList(group, kListName, &list);
  // Entries are relative to the file that lists them, which need not be the project.
  const std::string reading = xfiFileName(group);
  const std::string folder = reading.empty() ? daGetProjectFolder() : ouGetFilePath(reading);
  const FollowingList following(reading);
  for (std::string path : list) {
    ioMakeFullPath(folder, path);
    if (isBeingRead(path)) {
      utMessage(MSG_ERROR, "The model files of " + reading + " name " + path +
                               ", which is already being opened; it was not opened again.");
      continue;
    }
    if (!daFindExternalFile(askAgain, path)) continue;
    // A save killed while writing the model's files left them in a folder of its own there.
    daRemoveStaleSaveFiles(ouGetFilePath(path));
    daOpenFile(path, true);
  }
  for (const ModelName& model : kModels) {
    const auto found = modelWriters().find(model.kind);
    if (found != modelWriters().end() && found->second.exists())
      modelPlaces()[model.kind] = {reading, normalFolder(found->second.superFileName())};
  }
  return true;
}

bool daiExtractGroupFiles(hid_t group, const std::string& folder) {
  bool all = true;
  const std::vector<std::string> names = datasetNames(group);
  for (const std::string& name : names) {
    if (!isPlainFileName(name)) {
      all = false;
      continue;
    }
    const std::string path = (std::filesystem::path(folder) / name).string();
    all = zqExportOpaqueData(path.c_str(), group, name.c_str()) >= 0 && all;
  }
  return all;
}
