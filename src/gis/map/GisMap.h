#pragma once
// The GIS map: its layers (index 0 is the layer added last and is drawn on top), its stand-alone
// tables (those joined to its layers), the spatial reference taken from its first layer, the feature selection of its layers, and its view (active
// on a window or not, the extent it shows, the refreshes asked of it). One process-wide map, empty
// until the first data are added.
#include <memory>
#include <string>
#include <vector>

#include "gis/map/GisLayer.h"

class aoFeatureClass;

// Draw phases a refresh names: geography 2, selection 4, both 6, all three of 2, 4 and 8: 14.
enum : int { kPhaseGeography = 2, kPhaseSelection = 4, kPhaseGeographyAndSelection = 6, kPhaseAll = 14 };

class aoMapView {
 public:
  bool IsActive() const { return m_active; }
  void Activate() { m_active = true; }
  void Deactivate() { m_active = false; }
  const aoEnvelope& GetExtent() const { return m_extent; }
  void SetExtent(const aoEnvelope& extent) { m_extent = extent; }
  void Refresh(int phase) {
    m_lastPhase = phase;
    ++m_refreshes;
  }
  int GetRefreshCount() const { return m_refreshes; }
  int GetLastRefreshPhase() const { return m_lastPhase; }

 private:
  bool m_active = false;
  aoEnvelope m_extent;
  int m_refreshes = 0;
  int m_lastPhase = 0;
};

class aoMap {
 public:
  int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
  // Null outside 0..count-1.
  std::shared_ptr<aoLayer> GetLayer(int index) const;
  int IndexOf(const aoLayer* layer) const;
  // Puts the layer at index 0; the first layer gives the map its spatial reference.
  HRESULT AddLayer(std::shared_ptr<aoLayer> layer);
  // E_FAIL when the layer is not in the map.
  HRESULT DeleteLayer(const aoLayer* layer);
  HRESULT MoveLayer(const aoLayer* layer, int index);
  void ClearLayers() { m_layers.clear(); }
  void AddTable(std::shared_ptr<aoFeatureClass> table) { m_tables.push_back(std::move(table)); }
  void RemoveTable(const aoFeatureClass* table);
  int GetTableCount() const { return static_cast<int>(m_tables.size()); }
  void ClearTables() { m_tables.clear(); }
  const std::string& GetSpatialReference() const { return m_spatialReference; }
  long GetSelectionCount() const;
  void ClearSelection();
  aoMapView& View() { return m_view; }
  // Draws the visible layers, the last one first so that index 0 lies on top.
  void Draw() const;

 private:
  std::vector<std::shared_ptr<aoLayer>> m_layers;
  std::vector<std::shared_ptr<aoFeatureClass>> m_tables;
  std::string m_spatialReference;
  aoMapView m_view;
};

// The GIS map; null until made.
aoMap* aoGetGisMap();
aoMap& aoCreateGisMap();
void aoReleaseGisMap();
