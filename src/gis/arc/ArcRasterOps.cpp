/*
 * Hands a raster layer to an installed window callback; without a layer, a map or a callback the
 * request does nothing.
 */
#include "gis/arc/ArcRasterOps.h"

namespace {
std::function<void(std::shared_ptr<aoLayer>)>& tableWindow() {
  static std::function<void(std::shared_ptr<aoLayer>)> show;
  return show;
}
}  // namespace

void aoSetRasterTableWindow(std::function<void(std::shared_ptr<aoLayer>)> show) { tableWindow() = std::move(show); }

void EArcRasterOps::ShowAttributeTable() {
  if (m_layer && m_map && tableWindow()) tableWindow()(m_layer);
}
