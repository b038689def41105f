#pragma once
// The operations on one raster layer of the GIS map that its tree item offers: the attribute table
// window. The window is the GUI's; it installs how it is shown.
#include <functional>
#include <memory>

class aoLayer;
class aoMap;

class EArcRasterOps {
 public:
  EArcRasterOps(std::shared_ptr<aoLayer> rasterLayer, aoMap* map) : m_layer(std::move(rasterLayer)), m_map(map) {}

  // Opens the modeless attribute table window; none opens when the first band has no table.
  void ShowAttributeTable();

 private:
  std::shared_ptr<aoLayer> m_layer;
  aoMap* m_map;
};

// Installs what opens the window for a layer; empty: nothing opens.
void aoSetRasterTableWindow(std::function<void(std::shared_ptr<aoLayer>)> show);
