#pragma once
// The tree side of a GIS map layer: aoLayerRef, the record a layer's tree item keeps (the layer, the
// item, the layer's open attribute table window), held by the layer object the item owns; and the
// lookups from items to records.
#include <memory>
#include <vector>

#include "data/tree/LayerItems.h"
#include "gis/map/GisLayer.h"
#include "gis/sources/GisMapLayer.h"

class ETreeItem;

// A layer's open attribute table window as its record knows it. The window clears the record's hold
// when it goes.
class aoTableWindow {
 public:
  virtual ~aoTableWindow() = default;
  virtual void BringForward() = 0;
  // Marks the rows of the features with these object ids as the selected ones, and only those.
  virtual void SelectFeatureRows(std::vector<long long> ids) = 0;
  // Closes the window; it forgets its record first.
  virtual void CloseWindow() = 0;
};

struct aoLayerRef {
  std::shared_ptr<aoLayer> layer;
  ETreeItem* item = nullptr;
  aoTableWindow* tableWindow = nullptr;
};

// What a GIS map layer's tree item owns: the record, and the item's questions answered from the layer.
class aoTreeLayer : public ETreeGisLayer {
 public:
  explicit aoTreeLayer(std::shared_ptr<aoLayer> layer) { m_ref.layer = std::move(layer); }
  ~aoTreeLayer() override;

  aoLayerRef& Ref() { return m_ref; }

  std::string GetLayerName() const override;
  void RenameLayer(const std::string& name) override;
  bool IsLayerVisible() const override;
  void SetLayerVisible(bool visible, bool redraw) override;
  void OpenLayer() override;
  void RemoveFromMap() override;
  void MoveToIndex(int index) override;
  // The features of a feature layer, for the conversions that read them; null for other layers.
  GisMapLayer* GetMapLayer() override;

 private:
  aoLayerRef m_ref;
  std::unique_ptr<GisMapLayer> m_features;
};

// Tree kinds 25 to 30: the GIS map's layer items.
bool aoIsMapLayerKind(int kind);
// The record of a GIS map layer item; null for any other item.
aoLayerRef* aoFindLayerRef(ETreeItem* item);
// The records of the GIS root's layer items, in tree order.
std::vector<aoLayerRef*> aoLayerRefsUnderRoot();
// Makes the item of the kind (25 to 30) for the layer under its default parent; null when the tree
// cannot take it.
aoLayerRef* aoMakeLayerItem(int kind, std::shared_ptr<aoLayer> layer);
