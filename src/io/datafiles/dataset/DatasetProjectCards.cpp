#include "io/datafiles/dataset/DatasetProjectCards.h"

#include <array>
#include <string>
#include <string_view>

#include "base/io/ProgramFolders.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/project/ProjectReader.h"

namespace {

struct SolutionSuffix {
  std::string_view suffix;
  int module;
};

// The name of a solution dataset file ends in the model or object that made it; object suffixes
// first, so that "2mgs" is not taken for a model's two letters.
constexpr std::array<SolutionSuffix, 11> kSolutionSuffixes{{
    {"2ggs", MK_GRID2D}, {"2mgs", MK_MESH2D}, {"3ggs", MK_GRID3D}, {"3mgs", MK_MESH3D}, {"mf", MK_GRID3D},
    {"mt", MK_GRID3D}, {"sm", MK_GRID3D}, {"rt", MK_GRID3D}, {"fw", MK_MESH3D}, {"wm", MK_MESH3D}, {"sp", MK_MESH2D},
}};

// Reads the file with the module its name's suffix names made current, from the file's folder.
void readSolutionDataset(const std::string& path) {
  std::string stem = utLowerCase(ouGetFileName(path));
  if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos) stem.resize(dot);
  int module = MK_NONE;
  for (const SolutionSuffix& entry : kSolutionSuffixes)
    if (stem.size() > entry.suffix.size() && stem.ends_with(entry.suffix)) {
      module = entry.module;
      break;
    }
  const std::string folder = ouGetCurrentDirectory();
  const int previous = tnGetCurrentModule();
  ouSetCurrentDirectory(ouGetFilePath(path));
  if (module != MK_NONE) tnSetCurrentModule(module);
  daReadDatasetFile(path, nullptr);
  if (module != MK_NONE) tnSetCurrentModule(previous);
  ouSetCurrentDirectory(folder);
}

}  // namespace

void daInstallDatasetProjectCards() {
  daSetProjectCardReader("data", [](const std::string& path, std::string&) { daReadDatasetFile(path, nullptr); });
  daSetProjectCardReader("matset", [](const std::string& path, std::string&) {
    daReadDatasetFile(path, ptCreateMaterialSetFolder());
  });
  daSetProjectCardReader("hufset", [](const std::string& path, std::string&) {
    ETreeItem* folder = ptGetHufDataFolder();
    daReadDatasetFile(path, folder ? folder : ptNewHufDataFolder());
  });
  daSetProjectCardReader("soldata", [](const std::string& path, std::string&) { readSolutionDataset(path); });
}
