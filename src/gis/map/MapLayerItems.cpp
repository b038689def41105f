/*
 * Ties map layers to their tree items through the aoLayerRef that each aoTreeLayer holds.
 * aoMakeLayerItem wraps a layer, gives the wrapper to a new item and records where the item was
 * placed; aoFindLayerRef leads from an item back to that record. Item actions such as renaming,
 * showing, moving and removing go on to the layer commands or the map. Record pointers are valid
 * only while the item that owns the wrapper lives.
 */
#include "gis/map/MapLayerItems.h"

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/LayerProperties.h"
#include "gis/map/MapLayerFeatures.h"

// The release must accept a record already released, since RemoveFromMap releases it before the
// destructor does.
aoTreeLayer::~aoTreeLayer() { aoReleaseLayerRef(m_ref); }

std::string aoTreeLayer::GetLayerName() const { return m_ref.layer ? m_ref.layer->GetName() : std::string(); }

void aoTreeLayer::RenameLayer(const std::string& name) { aoSetLayerName(m_ref.layer.get(), name); }

bool aoTreeLayer::IsLayerVisible() const { return m_ref.layer && m_ref.layer->IsVisible(); }

void aoTreeLayer::SetLayerVisible(bool visible, bool) { aoSetLayerVisible(&m_ref, visible, false); }

void aoTreeLayer::OpenLayer() { aoEditLayerProperties(m_ref); }

void aoTreeLayer::RemoveFromMap() {
  // The map drops the layer first, while the record still holds it.
  if (aoMap* map = aoGetGisMap(); map && m_ref.layer) map->DeleteLayer(m_ref.layer.get());
  aoReleaseLayerRef(m_ref);
}

void aoTreeLayer::MoveToIndex(int index) {
  // The shapefile items under the same root are no layers of the map: only map items count.
  if (m_ref.item) {
    // With a shapefile item, a map layer and another shapefile item ahead of this one, the index
    // becomes 1. The caller's index counts only while the record has no item.
    index = 0;
    for (ETreeItem* sibling = ptGetFirstChildItem(ptGetParentItem(m_ref.item)); sibling && sibling != m_ref.item;
         sibling = ptGetNextSiblingItem(sibling))
      if (aoIsMapLayerKind(sibling->GetKind())) ++index;
  }
  aoMoveLayer(m_ref.layer.get(), index);
}

GisMapLayer* aoTreeLayer::GetMapLayer() {
  if (!m_ref.layer || !m_ref.layer->IsFeatureLayer()) return nullptr;
  // Made on the first request and kept, so later calls return the same object, which this one
  // owns.
  if (!m_features) m_features = std::make_unique<aoMapLayerFeatures>(m_ref.layer);
  return m_features.get();
}

// Relies on the six kinds being consecutive, with TI_GISTIN lowest and TI_SHAPEPOINT highest.
bool aoIsMapLayerKind(int kind) { return kind >= TI_GISTIN && kind <= TI_SHAPEPOINT; }

aoLayerRef* aoFindLayerRef(ETreeItem* item) {
  if (!item || !aoIsMapLayerKind(item->GetKind())) return nullptr;
  auto* node = dynamic_cast<ETreeItemGisLayerBase*>(item);
  auto* layer = node ? dynamic_cast<aoTreeLayer*>(node->GetLayer()) : nullptr;
  return layer ? &layer->Ref() : nullptr;
}

std::vector<aoLayerRef*> aoLayerRefsUnderRoot() {
  std::vector<aoLayerRef*> refs;
  ETreeItem* root = ptGetModuleRoot(MK_GIS);
  // Only direct children of the root are visited; without a root the list is empty.
  for (ETreeItem* item = root ? ptGetFirstChildItem(root) : nullptr; item; item = ptGetNextSiblingItem(item))
    if (aoLayerRef* ref = aoFindLayerRef(item)) refs.push_back(ref);
  return refs;
}

aoLayerRef* aoMakeLayerItem(int kind, std::shared_ptr<aoLayer> layer) {
  auto owned = std::make_unique<aoTreeLayer>(std::move(layer));
  // Taken before ownership moves into the item; it stays usable because the item keeps the wrapper
  // alive.
  aoTreeLayer* held = owned.get();
  std::unique_ptr<ETreeItem> item;
  switch (kind) {
    case TI_GISTIN: item = ptNewGisTinItem(std::move(owned)); break;
    case TI_GISRASTER: item = ptNewGisRasterItem(std::move(owned)); break;
    case TI_GISCAD: item = ptNewGisCadItem(std::move(owned)); break;
    case TI_SHAPEPOLY: item = ptNewShapePolyItem(std::move(owned)); break;
    case TI_SHAPEARC: item = ptNewShapeArcItem(std::move(owned)); break;
    case TI_SHAPEPOINT: item = ptNewShapePointItem(std::move(owned)); break;
    default: return nullptr;
  }
  ETreeItem* placed = ptInsertInDefaultParent(std::move(item));
  if (!placed) return nullptr;
  held->Ref().item = placed;
  return &held->Ref();
}
