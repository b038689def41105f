#include "gis/map/ProjectLayerFiles.h"

#include <set>

#include "gis/map/AddData.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/LayerFiles.h"
#include "gis/map/PutLayers.h"

void aoSaveLayerFiles(const std::string& folder, std::vector<std::string>& names) {
  aoMap* map = aoGetGisMap();
  if (!map) return;
  std::set<std::string> taken;
  for (int i = 0; i < map->GetLayerCount(); ++i) {
    const std::shared_ptr<aoLayer> layer = map->GetLayer(i);
    std::string path = aoLayerFilePath(layer->GetName(), folder);
    for (int n = 2; taken.count(path); ++n) path = aoLayerFilePath(layer->GetName() + "_" + std::to_string(n), folder);
    if (!aoWriteLayerFile(path, *layer)) continue;
    taken.insert(path);
    names.push_back(path);
  }
}

void aoAddProjectLayerFiles(const std::vector<std::string>& paths) {
  aoStarted(true);
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) aoAddLayerFile(*path);
}
