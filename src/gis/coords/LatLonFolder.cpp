/*
 * Seeds the folder that the data-file search tries first, treating a path of blanks only like an
 * absent setting.
 */
#include "gis/coords/LatLonFolder.h"

#include <string>

#include "base/io/ProgramFolders.h"
#include "core/settings/SettingsExchange.h"
#include "gis/coords/CoordState.h"

void daInitLatLonFolder() {
  std::string path;
  stExchangeString("LatLon", "path", &path, 0, 1);
  const std::size_t end = path.find_last_not_of(' ');
  path = end == std::string::npos ? std::string() : path.substr(0, end + 1);
  csSetDataFolder(path.empty() ? ouGetProgramDirectory() + "latlon/" : path);
}
