// The MODFLOW-2000 import through its name file: the input stands in for one file of a small valid
// set (the first byte picks which, the name file included), so that every package reader meets it
// with the others intact. Any file may fail the import, none may crash it, hang it or make it take
// a size from the file.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>

#include "geom/grid/GridDeletion.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/import/mf2k/Mf2kSmallSet.h"
#include "models/modflow/import/mf2k/ModflowFileImport.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "platform/RecordingUserInterface.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool installed = (mfLoadModflowSettings(2), mfInstallModflowModel(), true);
  (void)installed;
  static const fs::path folder = fs::temp_directory_path() / ("zelt-fuzz-mf2k-" + std::to_string(getpid()));
  static const std::map<std::string, std::string> set = mf2kSmallSet();
  fs::create_directories(folder);
  auto replaced = std::next(set.begin(), static_cast<long>(data[0] % set.size()));
  for (const auto& [name, text] : set) {
    std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
    if (name == replaced->first)
      file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    else
      file << text;
  }
  RecordingUserInterface ui;
  mfImportModflowFile((folder / "m.mfn").string());
  mfFreeExternalArrayFiles();
  mfSetFreeFormat(0);
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
  return 0;
}
