/*
 * Keeps the process-wide map and the ordered list of its layers. Edits identify a layer by its
 * pointer, look up its index and then change the vector, so an index held by a caller can go stale
 * after an add, delete or move. Selection calls go out to every layer, and drawing walks the list
 * backwards.
 */
#include "gis/map/GisMap.h"

#include <algorithm>

namespace {
std::unique_ptr<aoMap>& gisMap() {
  static std::unique_ptr<aoMap> map;
  return map;
}
}  // namespace

std::shared_ptr<aoLayer> aoMap::GetLayer(int index) const {
  if (index < 0 || index >= GetLayerCount()) return nullptr;
  return m_layers[static_cast<std::size_t>(index)];
}

int aoMap::IndexOf(const aoLayer* layer) const {
  for (std::size_t i = 0; i < m_layers.size(); ++i)
    if (m_layers[i].get() == layer) return static_cast<int>(i);
  return -1;
}

HRESULT aoMap::AddLayer(std::shared_ptr<aoLayer> layer) {
  if (!layer) return E_POINTER;
  // Only a layer added to an empty map sets the reference. It is read before the move below
  // empties the pointer.
  if (m_layers.empty()) m_spatialReference = layer->GetSpatialReference();
  m_layers.insert(m_layers.begin(), std::move(layer));
  return S_OK;
}

HRESULT aoMap::DeleteLayer(const aoLayer* layer) {
  const int index = IndexOf(layer);
  if (index < 0) return E_FAIL;
  m_layers.erase(m_layers.begin() + index);
  return S_OK;
}

HRESULT aoMap::MoveLayer(const aoLayer* layer, int index) {
  const int from = IndexOf(layer);
  if (from < 0) return E_FAIL;
  std::shared_ptr<aoLayer> moved = m_layers[static_cast<std::size_t>(from)];
  m_layers.erase(m_layers.begin() + from);
  // The count is already one less here: moving the first of three layers to index 9 clamps to 2,
  // the end.
  index = std::clamp(index, 0, GetLayerCount());
  m_layers.insert(m_layers.begin() + index, std::move(moved));
  return S_OK;
}

void aoMap::RemoveTable(const aoFeatureClass* table) {
  std::erase_if(m_tables, [table](const std::shared_ptr<aoFeatureClass>& held) { return held.get() == table; });
}

long aoMap::GetSelectionCount() const {
  long count = 0;
  for (const auto& layer : m_layers) count += layer->GetSelectionCount();
  return count;
}

void aoMap::ClearSelection() {
  for (const auto& layer : m_layers) layer->ClearSelection();
}

void aoMap::Draw() const {
  for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer)
    if ((*layer)->IsVisible()) (*layer)->Draw();
}

aoMap* aoGetGisMap() { return gisMap().get(); }

aoMap& aoCreateGisMap() {
  if (!gisMap()) gisMap() = std::make_unique<aoMap>();
  return *gisMap();
}

// Pointers obtained from aoGetGisMap dangle after this call; layers shared elsewhere live on.
void aoReleaseGisMap() { gisMap().reset(); }
