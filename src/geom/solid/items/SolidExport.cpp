#include "geom/solid/items/SolidExport.h"

#include <filesystem>

#include "io/datafiles/solid/SolidCardFile.h"
#include "io/project/kinds/FileDialogs.h"
#include "io/project/kinds/FileFilters.h"

void soExportSolids(const std::string& defaultName, const std::vector<solidrec*>& solids) {
  std::string folder;
  std::string chosen = defaultName + ".sol";
  if (!fiGetSaveFileName("Export Solids", folder, chosen, FI_SOLID_FILE, nullptr)) return;
  if (solids.empty()) return;
  daWriteSolidFile((std::filesystem::path(folder) / chosen).string(), solids);
}
