/*
 * Saves the map's layers as uniquely named layer files and adds such files back in reverse, which
 * restores their order.
 */
#include "gis/map/ProjectLayerFiles.h"

#include <set>

#include "gis/map/AddData.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/LayerFiles.h"
#include "gis/map/PutLayers.h"

bool aoSaveLayerFiles(const std::string& folder, const std::string& writeFolder, std::vector<std::string>& names,
                      std::string& notWritten) {
  aoMap* map = aoGetGisMap();
  if (!map) return true;
  std::set<std::string> taken;
  for (int i = 0; i < map->GetLayerCount(); ++i) {
    const std::shared_ptr<aoLayer> layer = map->GetLayer(i);
    aoLayerFileRecord record;
    if (!aoLayerFileRecordOf(*layer, folder, record)) continue;
    std::string name = layer->GetName();
    // Compares resulting paths, not names: a second "roads" tries "roads_2", then "roads_3", until
    // its path is free.
    for (int n = 2; taken.count(aoLayerFilePath(name, folder)); ++n) name = layer->GetName() + "_" + std::to_string(n);
    const std::string path = aoLayerFilePath(name, folder);
    taken.insert(path);
    // The file is written to writeFolder, while names and notWritten carry its path in folder. On
    // failure, names keeps the paths already written.
    if (!aoWriteLayerFileRecord(aoLayerFilePath(name, writeFolder), record)) {
      notWritten = path;
      return false;
    }
    names.push_back(path);
  }
  return true;
}

void aoAddProjectLayerFiles(const std::vector<std::string>& paths) {
  aoStarted(true);
  // For saved layers A, B, C the adding order is C, B, A, which leaves A at index 0.
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) aoAddLayerFile(*path);
}
