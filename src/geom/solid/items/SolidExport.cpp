/*
 * Asks for a target file and passes the solids to the card file writer.
 */
#include "geom/solid/items/SolidExport.h"

#include <filesystem>

#include "core/files/FileDialogs.h"
#include "core/files/FileFilters.h"
#include "io/datafiles/solid/SolidCardFile.h"

void soExportSolids(const std::string& defaultName, const std::vector<solidrec*>& solids) {
  std::string folder;
  std::string chosen = defaultName + ".sol";
  if (!fiGetSaveFileName("Export Solids", folder, chosen, FI_SOLID_FILE, nullptr)) return;
  // Checked after the dialog, so an empty list still asks for a name.
  if (solids.empty()) return;
  daWriteSolidFile((std::filesystem::path(folder) / chosen).string(), solids);
}
