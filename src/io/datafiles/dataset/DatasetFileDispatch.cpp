#include "io/datafiles/dataset/DatasetFileDispatch.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/text/PathParts.h"
#include "data/DataSetImport.h"
#include "data/DataSetOwner.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/MaterialSetScatterFile.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "io/datafiles/dataset/DatasetProjectCards.h"
#include "io/datafiles/dataset/DatasetsReadFollowUp.h"
#include "io/datafiles/dataset/OlderAsciiFiles.h"
#include "io/datafiles/dataset/OlderBinaryFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/kinds/FileKinds.h"
#include "platform/MessageBoxes.h"

namespace {

// Kinds that only the dataset readers tell: the older ASCII scalar and vector files.
enum : int { KIND_OLD_ASCII_SCALAR = 62, KIND_OLD_ASCII_VECTOR = 63 };
constexpr std::uint32_t kDatasetFileBinaryVersion = 3000, kDatasetFileMaterialSetVersion = 4000;

// The kind by the version at the start of the file, else by its first token or extension.
int datasetFileKind(const std::string& path, bool& opened) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  opened = file != nullptr;
  if (!file) return FK_CANNOT_OPEN;
  const int kind = daReadVersionInfo(file);
  std::fclose(file);
  return kind != 0 ? kind : daGetFileKind(path);
}

// The own list of the HUF data folder, which the end of a project read sorts into the folder's sets. The
// material-set folder shows only sets that have nodes of their own, so its datasets keep theirs.
functionlisttype* gridFolderList(const ETreeItem* item) {
  if (!item || item->GetKind() != TI_HUFDATAFOLDER) return nullptr;
  const auto* folder = dynamic_cast<const ETreeItemKVX*>(item);
  return folder ? static_cast<functionlisttype*>(folder->GetObject()) : nullptr;
}

// A target that the file names, its new nodes made here and shown under the item or their module's root.
bool readNamedTarget(bool (*reader)(const std::string&, const DataSetImportTarget&), const std::string& path,
                     ETreeItem* item, functionrec* fill = nullptr) {
  bool read = false;
  {
    EDataSetNodePool pool;
    DataSetImportTarget target;
    target.parent = item;
    target.fill = fill;
    target.makeNode = pool.Maker();
    target.moduleItem = ptGetModuleRoot;
    target.folderList = gridFolderList(item);
    read = reader(path, target);
  }
  // A read that stopped keeps the datasets read before the stop, and one of them may now be the shown
  // dataset of an object that showed none: the objects show their active datasets again, as the callers
  // of a read that ended well have them do.
  if (!read) fnRefreshAllActiveFunctions();
  return read;
}

// The older files, which go to the object of the current module.
bool readOlder(bool (*reader)(std::FILE*, const std::string&, ETreeItem*), const std::string& path,
               const std::string& fileName, ETreeItem* item) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  ioSetLineNumber(file, 0);
  const bool read = reader(file, fileName, item);
  std::fclose(file);
  return read;
}

// A binary data file by its version: a dataset file (3000) or a material set file of the 3D grid
// (4000). Other versions are read only when asked for (the open dispatcher's binary data kind),
// by the dataset reader, which names what it cannot read.
bool readBinaryData(const std::string& path, bool anyVersion) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const std::optional<std::uint32_t> read = daReadVersionWord(file);
  std::fclose(file);
  // A file cut after its record marker has been named by the version reader.
  if (!read) return false;
  const std::uint32_t version = *read;
  if (version == kDatasetFileMaterialSetVersion) return mlReadMaterialSetScatterFile(path);
  if (version != kDatasetFileBinaryVersion && !anyVersion) return false;
  return readNamedTarget(fnReadBinaryDataSetFile, path, nullptr);
}

std::string withoutExtension(const std::string& path) {
  std::filesystem::path p(path);
  return (p.parent_path() / p.stem()).string();
}

const char* companionSuffix(int objectType) {
  switch (objectType) {
    case OBJECT_TIN: return "tn";
    case OBJECT_MESH2D: return "2m";
    case OBJECT_GRID2D: return "2g";
    case OBJECT_SCAT2D: return "2s";
    case OBJECT_MESH3D: return "3m";
    case OBJECT_GRID3D: return "3g";
    case OBJECT_SCAT3D: return "3s";
    default: return nullptr;
  }
}

}  // namespace

bool daReadDatasetFile(const std::string& path, ETreeItem* item, functionrec* fill) {
  const std::string fileName = ouGetFileName(path);
  bool opened = false;
  const int kind = datasetFileKind(path, opened);
  if (!opened) {
    ouBeep();
    utMessage(MSG_ERROR, "Error: the file " + fileName + " does not exist");
    return false;
  }
  switch (kind) {
    case FK_BINARY_DATASET: return readNamedTarget(fnReadBinaryDataSetFile, path, item, fill);
    case FK_OLD_BINARY_SCALAR: return readOlder(daReadBinaryScalarFile, path, fileName, item);
    case FK_OLD_BINARY_VECTOR: return readOlder(daReadBinaryVectorFile, path, fileName, item);
    case FK_ASCII_DATASET: return readNamedTarget(daReadAsciiDatasetFile, path, item, fill);
    case KIND_OLD_ASCII_SCALAR: return readOlder(daReadAsciiScalarFile, path, fileName, item);
    case KIND_OLD_ASCII_VECTOR: return readOlder(daReadAsciiVectorFile, path, fileName, item);
    case FK_CANNOT_OPEN: return false;
    default:
      ouBeep();
      utMessage(MSG_ERROR, "Error: " + fileName + " not a KVX scalar or vector file");
      return false;
  }
}

void daReadCompanionDatasetFile(const std::string& objectPath, int objectType) {
  const char* suffix = companionSuffix(objectType);
  if (!suffix) return;
  const std::string path = withoutExtension(objectPath) + suffix + ".dat";
  readBinaryData(path, false);
}

void daInstallDatasetFiles() {
  fnSetDataSetFileFollowUp(daFollowDatasetsRead);
  daSetFileReader(FK_BINARY_DATA, [](const FileReadRequest& request) {
    // Too short for even its version: none of the program's files.
    std::error_code error;
    if (const auto size = std::filesystem::file_size(request.fullPath, error); error || size < sizeof(std::uint32_t)) {
      daReportNotRecognizable(request.fileName);
      return false;
    }
    return readBinaryData(request.fullPath, true);
  });
  daSetFileReader(FK_ASCII_DATASET, [](const FileReadRequest& request) {
    return readNamedTarget(daReadAsciiDatasetFile, request.fullPath, nullptr);
  });
  daSetFileReader(KIND_OLD_ASCII_SCALAR, [](const FileReadRequest&) {
    utMessage(MSG_WARNING, "Scalar datasets must be read in through dataset browser.");
    return false;
  });
  daSetFileReader(KIND_OLD_ASCII_VECTOR, [](const FileReadRequest&) {
    utMessage(MSG_WARNING, "Vector datasets must be read in through dataset browser.");
    return false;
  });
  daInstallDatasetProjectCards();
}
