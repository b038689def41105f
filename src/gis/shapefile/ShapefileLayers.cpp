/*
 * Keeps no layer list of its own: the tree under the GIS root is the list, and the functions walk
 * it afresh through layerItems and layerOf. A new layer is opened first, then insertLayerItem
 * moves its ownership into a tree item, after which plain pointers refer to it. Drawing, extents
 * and selection go through giGetShapefileLayers, and most of them treat hidden layers differently
 * from shown ones. The returned pointers last only as long as their tree items.
 */
#include "gis/shapefile/ShapefileLayers.h"

#include <algorithm>
#include <cfloat>
#include <memory>

#include "core/view/DataExtents.h"
#include "data/tree/LayerItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/shapefile/Shapefile.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool isShapefileKind(int kind) { return kind == TI_GENERICPOINT || kind == TI_GENERICARC || kind == TI_GENERICPOLYGON; }

// Collects the items before the caller acts on them, so giDeleteAllShapefileLayers can delete
// without asking a deleted item for its sibling. No GIS root means an empty list.
std::vector<ETreeItem*> layerItems() {
  std::vector<ETreeItem*> items;
  ETreeItem* root = ptGetModuleRoot(MK_GIS);
  for (ETreeItem* item = root ? ptGetFirstChildItem(root) : nullptr; item; item = ptGetNextSiblingItem(item))
    if (isShapefileKind(item->GetKind())) items.push_back(item);
  return items;
}

// Both casts can fail, for an item that is no layer item or a layer of another class; the result
// is then null and giGetShapefileLayers skips it.
EShapefile* layerOf(ETreeItem* item) {
  auto* node = dynamic_cast<ETreeItemGisLayerBase*>(item);
  return node ? dynamic_cast<EShapefile*>(node->GetLayer()) : nullptr;
}

// The item of the file's kind holding the layer, inserted under the GIS root; null for another type.
ETreeItem* insertLayerItem(std::unique_ptr<EShapefile> layer) {
  const int type = layer->GetShapefileType();
  // The plain pointer is kept because the unique_ptr is empty once the item has taken the layer.
  EShapefile* shapefile = layer.get();
  std::unique_ptr<ETreeItem> item;
  // In the shapefile format the types come in families: 3, 13 and 23 are all polylines, plain,
  // with z and with measures, so they share one kind of item.
  switch (type) {
    case 1: case 8: case 11: case 18: case 21: case 28:
      item = ptNewGenericPointItem(std::move(layer));
      break;
    case 3: case 13: case 23:
      item = ptNewGenericArcItem(std::move(layer));
      break;
    case 5: case 15: case 25:
      item = ptNewGenericPolyItem(std::move(layer));
      break;
    // The layer has not been moved on this path, so it is destroyed on return.
    default:
      return nullptr;
  }
  ETreeItem* inserted = ptInsertInDefaultParent(std::move(item));
  shapefile->SetTreeItem(inserted);
  return inserted;
}

}  // namespace

std::vector<EShapefile*> giGetShapefileLayers() {
  std::vector<EShapefile*> layers;
  for (ETreeItem* item : layerItems())
    if (EShapefile* layer = layerOf(item)) layers.push_back(layer);
  return layers;
}

bool giAddShapefileLayer(const std::string& path, bool shown) {
  auto layer = std::make_unique<EShapefile>();
  if (!layer->Open(path)) return false;
  EShapefile* shapefile = layer.get();
  ETreeItem* item = insertLayerItem(std::move(layer));
  if (!item) return false;
  // The flag is set after insertion, when the layer already knows its tree item.
  shapefile->SetShown(shown, true);
  return true;
}

bool giAddShapefileWithDialog() {
  auto layer = std::make_unique<EShapefile>();
  if (!layer->SelectFile() || !layer->Read()) return false;
  drRequestRedraw(0);
  if (!insertLayerItem(std::move(layer))) return false;
  FrameAllData(0, 0);
  return true;
}

// Appends to both vectors without clearing them; entries at the same place belong together if both
// start out equally long.
void giGetShapefileLayerPaths(std::vector<std::string>& paths, std::vector<unsigned char>* shown) {
  for (EShapefile* layer : giGetShapefileLayers()) {
    paths.push_back(layer->GetPath());
    if (shown) shown->push_back(layer->IsShown() ? 1 : 0);
  }
}

void giDeleteAllShapefileLayers() {
  for (ETreeItem* item : layerItems()) ptDeleteItemAndObject(item, true);
  giShapeListRegistry().clear();
}

bool giHaveShapefileLayers() { return !layerItems().empty(); }

void giDrawShapefileLayers() {
  const std::vector<EShapefile*> layers = giGetShapefileLayers();
  // Runs backwards so that the first layer in the tree is painted last.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
    if ((*layer)->IsShown()) (*layer)->DrawAllShapes();
}

bool giGetShapefileExtents(Point3d& min, Point3d& max) {
  // The box starts inside out, so the first shown layer replaces it: x ranges 0 to 5 and 3 to 9
  // end as 0 to 9. With no layer shown it stays inside out, so callers must test the result before
  // using it.
  min = {DBL_MAX, DBL_MAX, DBL_MAX};
  max = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  bool any = false;
  for (EShapefile* layer : giGetShapefileLayers()) {
    if (!layer->IsShown()) continue;
    Point3d lo, hi;
    layer->GetBounds(lo, hi);
    min = {std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z)};
    max = {std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z)};
    any = true;
  }
  return any;
}

bool giAnyShapeSelected() {
  const std::vector<EShapefile*> layers = giGetShapefileLayers();
  return std::any_of(layers.begin(), layers.end(), [](EShapefile* layer) { return layer->AnyShapeSelected(); });
}

int giCountShapes() {
  int count = 0;
  for (EShapefile* layer : giGetShapefileLayers()) count += layer->CountShapes();
  return count;
}

void giSelectAllShapes() {
  for (EShapefile* layer : giGetShapefileLayers())
    if (layer->IsShown()) layer->SelectAllShapes();
  drRequestRedraw(0);
}

void giClearShapeSelection() {
  // With no shape lists registered it returns early and saves the redraw.
  if (giShapeListRegistry().empty()) return;
  for (EShapefile* layer : giGetShapefileLayers())
    if (layer->IsShown()) layer->DeselectAllShapes();
  drRequestRedraw(0);
}

// Asks the layers one by one; EShapefileDbase falls back on this for a shape without an owner.
EShapefile* FindShapeLayer(const ArcShape* shape) {
  for (EShapefile* layer : giGetShapefileLayers())
    if (layer->HoldsShape(shape)) return layer;
  return nullptr;
}

void giToggleShapesAt(const Point3d& point, const Point3d& tolerances, bool additive) {
  for (EShapefile* layer : giGetShapefileLayers()) {
    if (layer->IsShown())
      layer->ToggleSelectionAt(point, tolerances, additive);
    else
      layer->DeselectAllShapes();
  }
}

void giSelectShapesInRectangle(const Point3d& min, const Point3d& max, bool additive) {
  for (EShapefile* layer : giGetShapefileLayers()) {
    if (layer->IsShown())
      layer->SelectInRectangle(min, max, additive);
    else
      layer->DeselectAllShapes();
  }
}
