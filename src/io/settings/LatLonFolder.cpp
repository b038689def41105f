/*
 * Settles the folder from the settings or a default; a receiver set after that is not told of it.
 */
#include "io/settings/LatLonFolder.h"

#include <utility>

#include "base/io/ProgramFolders.h"
#include "io/settings/SettingsExchange.h"

namespace {

std::function<void(const std::string&)> receiver;

}  // namespace

void daSetLatLonFolderReceiver(std::function<void(const std::string& folder)> r) { receiver = std::move(r); }

std::string daInitLatLonFolder() {
  std::string folder;
  stExchangeString("LatLon", "path", &folder, 0, 1);
  // For an all-blank text the search gives npos, and npos + 1 wraps to 0, so everything is erased.
  folder.erase(folder.find_last_not_of(" \t") + 1);
  if (folder.empty()) folder = ouGetProgramDirectory() + "latlon/";
  if (receiver) receiver(folder);
  return folder;
}
