#pragma once
// Leaves for objects that have no module root of their own: images, the layers of the loaded CAD
// drawing, and GIS layers (shapefiles the program reads itself, and layers of the GIS map). The
// nodes reach their objects through the small interfaces below, which the image, CAD and GIS
// modules implement.
#include <memory>
#include <string>
#include <vector>

#include "data/tree/TreeItem.h"

class GisMapLayer;
class GisShapefile;

// An image of the image list; the list owns it.
class ETreeImageObject {
 public:
  virtual ~ETreeImageObject() = default;
  virtual std::string GetImageName() const = 0;
  virtual bool IsImageVisible() const = 0;
  virtual void SetImageVisible(bool visible) = 0;
  virtual bool IsCollarCropped() const = 0;
  // Removes the image from the list and frees it.
  virtual void DeleteImage() = 0;
};

// What the tree asks of the image list and the CAD drawing as a whole; the modules install it.
class TreeDrawingServices {
 public:
  virtual ~TreeDrawingServices() = default;
  // The image order changed: the cached drawing order is dropped and the image overlays rebuilt.
  virtual void ImageOrderChanged() = 0;
  virtual void RenameCadLayer(int index, const std::string& name) = 0;
  // The display flags of the CAD layers by index; false when they cannot be read.
  virtual bool GetCadLayerFlags(std::vector<bool>& flags) = 0;
  virtual void SetCadLayerFlags(const std::vector<bool>& flags) = 0;
  virtual bool HasCadData() = 0;
  // The loaded drawing's layer names in its layer order.
  virtual std::vector<std::string> GetCadLayerNames() = 0;
  // The CAD root was deleted: the drawing goes with it.
  virtual void DeleteCadData() {}
  // Whether the drawing is shown at all (true without a drawing), and showing or hiding it.
  virtual bool GetCadDisplay() { return true; }
  virtual void SetCadDisplay(bool) {}
};
// Installs the services (not owned); null: image order and CAD layer changes reach nothing.
void ptSetDrawingServices(TreeDrawingServices* services);

// After a drawing was read or made, and after a project was read: the CAD root goes with all its
// nodes, then, when a drawing is loaded, one layer node per drawing layer is made in layer order
// under a new CAD root. Returns 1.
int ptRebuildCadLayerItems();
// Deletes the loaded drawing through the services (the CAD root's Delete).
void ptDeleteCadData();

// A GIS layer that a GIS node holds and owns.
class ETreeGisLayer {
 public:
  virtual ~ETreeGisLayer() = default;
  virtual std::string GetLayerName() const = 0;
  virtual void RenameLayer(const std::string& name) = 0;
  virtual bool IsLayerVisible() const = 0;
  // A shapefile layer also sets its own check; an ArcObjects layer redraws when asked.
  virtual void SetLayerVisible(bool visible, bool redraw) = 0;
  // Shapefile: its attribute table window. ArcObjects layer: its "Layer Properties" dialog.
  virtual void OpenLayer() = 0;
  // Takes the layer out of its map before it is freed.
  virtual void RemoveFromMap() = 0;
  // ArcObjects layers follow the node's place among its siblings in the map's drawing order.
  virtual void MoveToIndex(int index) {}
  // What a point layer's features are read from: a shapefile layer's shapefile, a map layer's layer
  // of the map. Null for the other kind and for layers that offer neither.
  virtual GisShapefile* GetShapefile() { return nullptr; }
  virtual GisMapLayer* GetMapLayer() { return nullptr; }
};

class ETreeItemImage : public ETreeItemKVX {
 public:
  explicit ETreeItemImage(ETreeImageObject* image);

  ETreeImageObject* GetImage() const { return m_image; }
  void* GetObject() const override { return m_image; }
  void GetIcons(int& normal, int& active) const override { normal = active = 40; }
  std::string GetTypeTag() const override { return "TIIMAGE"; }
  std::string GetName() const override;
  void SetName(const std::string&) override {}
  int GetContextMenuId() const override { return 719; }
  int GetMultiSelectMenuId() const override { return 720; }
  void GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const override;
  int GetDefaultParentSlot() const override;
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  int GetModuleKind() const override;
  void OnOrderChanged() override;
  bool CanAccept(const ETreeItem* dragged) const override;
  bool IsPlain() const override { return true; }
  bool CanDelete() const override { return true; }
  void DeleteObject() override;

 private:
  ETreeImageObject* m_image;
};

// A layer of the loaded CAD drawing; its index is its place among its siblings.
class ETreeItemCADLayer : public ETreeItemKVX {
 public:
  explicit ETreeItemCADLayer(const std::string& layerName);

  void GetIcons(int& normal, int& active) const override { normal = active = 41; }
  std::string GetTypeTag() const override { return "TICADLAYER"; }
  // Blanks become "_" in the node and in the drawing's layer.
  void SetName(const std::string& name) override;
  void DoContextAction(const std::string& text) override;
  int GetDefaultParentSlot() const override;
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  int GetModuleKind() const override;
  bool KeepsParentCheck() const override { return true; }
};

// The GIS layer nodes: shapefile layers (generic) and map layers (shape), by geometry.
class ETreeItemGisLayerBase : public ETreeItemKVX {
 public:
  ETreeItemGisLayerBase(int kind, std::unique_ptr<ETreeGisLayer> layer);
  ~ETreeItemGisLayerBase() override;

  ETreeGisLayer* GetLayer() const { return m_layer.get(); }
  void* GetObject() const override { return m_layer.get(); }
  void GetIcons(int& normal, int& active) const override;
  std::string GetTypeTag() const override;
  std::string GetName() const override;
  void SetName(const std::string& name) override;
  void Open() override;
  int GetContextMenuId() const override { return 716; }
  int GetMultiSelectMenuId() const override { return 665; }
  int GetDefaultParentSlot() const override;
  int IsVisible() const override;
  int GetCheckState() const override { return IsVisible(); }
  int GetModuleKind() const override;
  bool IsPlain() const override { return true; }
  bool CanDelete() const override { return true; }
  void DeleteObject() override;

 private:
  std::unique_ptr<ETreeGisLayer> m_layer;
};

class ETreeItemGenericGIS : public ETreeItemGisLayerBase {
 public:
  using ETreeItemGisLayerBase::ETreeItemGisLayerBase;
  void SetVisible(int checkState, bool redraw) override;
  bool CanAccept(const ETreeItem* dragged) const override;
};
class ETreeItemGenericPoly : public ETreeItemGenericGIS {
 public:
  explicit ETreeItemGenericPoly(std::unique_ptr<ETreeGisLayer> layer);
};
class ETreeItemGenericArc : public ETreeItemGenericGIS {
 public:
  explicit ETreeItemGenericArc(std::unique_ptr<ETreeGisLayer> layer);
};
class ETreeItemGenericPoint : public ETreeItemGenericGIS {
 public:
  explicit ETreeItemGenericPoint(std::unique_ptr<ETreeGisLayer> layer);
};

class ETreeItemShape : public ETreeItemGisLayerBase {
 public:
  using ETreeItemGisLayerBase::ETreeItemGisLayerBase;
  void SetVisible(int checkState, bool redraw) override;
  void GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const override;
  void OnOrderChanged() override;
  bool CanAccept(const ETreeItem* dragged) const override;
};
class ETreeItemGIS_TIN : public ETreeItemShape {
 public:
  explicit ETreeItemGIS_TIN(std::unique_ptr<ETreeGisLayer> layer);
};
class ETreeItemGIS_Raster : public ETreeItemShape {
 public:
  explicit ETreeItemGIS_Raster(std::unique_ptr<ETreeGisLayer> layer);
};
class ETreeItemGIS_CAD : public ETreeItemShape {
 public:
  explicit ETreeItemGIS_CAD(std::unique_ptr<ETreeGisLayer> layer);
};
class ETreeItemShapePoly : public ETreeItemShape {
 public:
  explicit ETreeItemShapePoly(std::unique_ptr<ETreeGisLayer> layer);
};
class ETreeItemShapeArc : public ETreeItemShape {
 public:
  explicit ETreeItemShapeArc(std::unique_ptr<ETreeGisLayer> layer);
};
class ETreeItemShapePoint : public ETreeItemShape {
 public:
  explicit ETreeItemShapePoint(std::unique_ptr<ETreeGisLayer> layer);
};

// The factories of the GIS modules: a node holding the layer, not yet in the tree.
std::unique_ptr<ETreeItem> ptNewGenericPointItem(std::unique_ptr<ETreeGisLayer> layer);
std::unique_ptr<ETreeItem> ptNewGenericPolyItem(std::unique_ptr<ETreeGisLayer> layer);
std::unique_ptr<ETreeItem> ptNewGenericArcItem(std::unique_ptr<ETreeGisLayer> layer);
std::unique_ptr<ETreeItem> ptNewShapePointItem(std::unique_ptr<ETreeGisLayer> layer);
std::unique_ptr<ETreeItem> ptNewShapePolyItem(std::unique_ptr<ETreeGisLayer> layer);
std::unique_ptr<ETreeItem> ptNewShapeArcItem(std::unique_ptr<ETreeGisLayer> layer);
std::unique_ptr<ETreeItem> ptNewGisTinItem(std::unique_ptr<ETreeGisLayer> layer);
std::unique_ptr<ETreeItem> ptNewGisRasterItem(std::unique_ptr<ETreeGisLayer> layer);
std::unique_ptr<ETreeItem> ptNewGisCadItem(std::unique_ptr<ETreeGisLayer> layer);
