/*
 * Turns what the tree does with image, CAD and GIS nodes into calls on the objects behind them. An
 * image node borrows its image, a GIS node owns its layer, and a CAD layer node holds no object:
 * it reaches its layer through the shared g_services by its place among its siblings. The CAD
 * nodes are therefore rebuilt as a whole in the drawing's layer order, and flags and renames reach
 * the right layer only while both orders agree. Visibility changes end in a redraw request.
 */
#include "data/tree/LayerItems.h"

#include <algorithm>

#include "base/Messages.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {
// Null until the modules install their services and again after null is installed, so every use
// tests it first.
TreeDrawingServices* g_services = nullptr;

enum {
  CMD_CONVERT_TO_SCATTER = 38560, CMD_ATTRIBUTE_TABLE = 40374, CMD_JOIN_TABLE = 40413, CMD_CROP_COLLAR = 38573,
  CMD_UNCROP_COLLAR = 38609,
};

void redraw() { drRequestRedraw(0); }

// A null item is of no kind, which lets the CanAccept methods pass on a null dragged item.
bool isKind(const ETreeItem* item, std::initializer_list<int> kinds) {
  return item && std::find(kinds.begin(), kinds.end(), item->GetKind()) != kinds.end();
}

struct LayerKindRow {
  int kind;
  const char* tag;
  int icon;
};
// A new layer kind needs its own row; without one its nodes report the tag and icon of the first
// row.
constexpr LayerKindRow kLayerKinds[] = {
    {TI_GENERICPOLYGON, "TIGENERICPOLYGON", 27}, {TI_GENERICARC, "TIGENERICARC", 28},
    {TI_GENERICPOINT, "TIGENERICPOINT", 29},     {TI_GISTIN, "TIGISTIN", 31},
    {TI_GISRASTER, "TIGISRASTER", 30},           {TI_GISCAD, "TIGISCAD", 27},
    {TI_SHAPEPOLY, "TISHAPEPOLY", 27},           {TI_SHAPEARC, "TISHAPEARC", 28},
    {TI_SHAPEPOINT, "TISHAPEPOINT", 29},
};

const LayerKindRow& layerKindRow(int kind) {
  for (const LayerKindRow& row : kLayerKinds)
    if (row.kind == kind) return row;
  // The fallback for an unlisted kind is the generic polygon row, so another row moved to the
  // front would change it.
  return kLayerKinds[0];
}

// Works on its own copy of the name and replaces only the space character: "ROAD EDGE" becomes
// "ROAD_EDGE", while a tab stays.
std::string withUnderscores(std::string name) {
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}
}  // namespace

void ptSetDrawingServices(TreeDrawingServices* services) { g_services = services; }

// --- Images

ETreeItemImage::ETreeItemImage(ETreeImageObject* image) : ETreeItemKVX(TI_IMAGE), m_image(image) {}

// Empty once DeleteObject has let go of the image.
std::string ETreeItemImage::GetName() const { return m_image ? m_image->GetImageName() : std::string(); }

void ETreeItemImage::GetMainMenuCommands(std::vector<int>& commands, int) const {
  // The menu offers only the collar command that changes something.
  const bool cropped = m_image && m_image->IsCollarCropped();
  commands.push_back(cropped ? CMD_CROP_COLLAR : CMD_UNCROP_COLLAR);
}

int ETreeItemImage::GetDefaultParentSlot() const { return SLOT_IMAGES; }
int ETreeItemImage::IsVisible() const { return m_image && m_image->IsImageVisible() ? 1 : 0; }

// Only check state 1 shows the image; every other value hides it.
void ETreeItemImage::SetVisible(int checkState, bool) {
  if (!m_image) return;
  m_image->SetImageVisible(checkState == 1);
  redraw();
}

int ETreeItemImage::GetModuleKind() const { return MK_MAP; }

void ETreeItemImage::OnOrderChanged() {
  if (g_services) g_services->ImageOrderChanged();
  redraw();
}

// Another image is accepted wherever it comes from, a folder only when it has the same owner item
// as this node. The kind test runs first, so ptGetOwnerItem never gets a null dragged item.
bool ETreeItemImage::CanAccept(const ETreeItem* dragged) const {
  return isKind(dragged, {TI_IMAGE}) ||
         (isKind(dragged, {TI_FOLDER}) && ptGetOwnerItem(dragged) == ptGetOwnerItem(this));
}

void ETreeItemImage::DeleteObject() {
  if (!m_image) return;
  ETreeImageObject* image = m_image;
  // Cleared before the image is freed, so that a call reaching this node during the deletion finds
  // no image instead of a dangling pointer, and a second DeleteObject does nothing.
  m_image = nullptr;
  image->DeleteImage();
  redraw();
}

// --- CAD layers

ETreeItemCADLayer::ETreeItemCADLayer(const std::string& layerName) : ETreeItemKVX(TI_CADLAYER) {
  // Sets the node's name directly instead of through SetName: the node has no place among siblings
  // yet, and building it must not rename a layer of the drawing.
  SetItemName(withUnderscores(layerName));
}

// The drawing's layer and the node get the same cleaned name; without services only the node is
// renamed.
void ETreeItemCADLayer::SetName(const std::string& name) {
  const std::string cleaned = withUnderscores(name);
  if (g_services) g_services->RenameCadLayer(ptGetSiblingIndex(this), cleaned);
  SetItemName(cleaned);
}

void ETreeItemCADLayer::DoContextAction(const std::string&) {
  utMessage(MSG_ERROR, "Programming error: right mouse action not defined.  Contact technical support.");
}

int ETreeItemCADLayer::GetDefaultParentSlot() const { return SLOT_CAD; }

int ETreeItemCADLayer::IsVisible() const {
  std::vector<bool> flags;
  const int index = ptGetSiblingIndex(this);
  // The flags are read before the index is compared with their number, so the order of these tests
  // matters. A layer without a readable flag counts as visible: with three flags, index 3 gives 1.
  if (!g_services || !g_services->GetCadLayerFlags(flags) || index < 0 || index >= static_cast<int>(flags.size()))
    return 1;
  return flags[index] ? 1 : 0;
}

void ETreeItemCADLayer::SetVisible(int checkState, bool) {
  std::vector<bool> flags;
  const int index = ptGetSiblingIndex(this);
  // The same tests as in IsVisible, but here a layer without a flag is left as it is.
  if (!g_services || !g_services->GetCadLayerFlags(flags) || index < 0 || index >= static_cast<int>(flags.size()))
    return;
  const bool shown = checkState == 1;
  // An unchanged flag causes neither a write nor a redraw.
  if (flags[index] == shown) return;
  // The services take the flags only as a whole list, so one entry is changed in the list just
  // read: showing index 2 of {true, true, false} writes back {true, true, true}, and the other
  // layers keep their state.
  flags[index] = shown;
  g_services->SetCadLayerFlags(flags);
  redraw();
}

int ETreeItemCADLayer::GetModuleKind() const { return MK_MAP; }

// The conditional applies to the whole "or": 1 without services or when the drawing is shown, else
// 0.
int ETreeItemCADRoot::IsVisible() const { return !g_services || g_services->GetCadDisplay() ? 1 : 0; }

void ETreeItemCADRoot::SetVisible(int checkState, bool) {
  // Leaves when the display already is as wanted, which saves a redraw.
  if (!g_services || g_services->GetCadDisplay() == (checkState == 1)) return;
  g_services->SetCadDisplay(checkState == 1);
  redraw();
}

void ptDeleteCadData() {
  if (g_services) g_services->DeleteCadData();
}

int ptRebuildCadLayerItems() {
  ETreeItem* root = ptGetRootItem(SLOT_CAD);
  // Comes before the test for a drawing, so that no nodes of an earlier drawing stay when none is
  // loaded now.
  ptDeleteItem(root, false);
  if (!g_services || !g_services->HasCadData()) return 1;
  // Inserting in the order of the names makes each node's sibling index equal its layer index,
  // which SetName, IsVisible and SetVisible of the layer nodes depend on.
  for (const std::string& name : g_services->GetCadLayerNames())
    ptInsertInDefaultParent(std::make_unique<ETreeItemCADLayer>(name));
  return 1;
}

// --- GIS layers

ETreeItemGisLayerBase::ETreeItemGisLayerBase(int kind, std::unique_ptr<ETreeGisLayer> layer)
    : ETreeItemKVX(kind), m_layer(std::move(layer)) {}

ETreeItemGisLayerBase::~ETreeItemGisLayerBase() = default;

// Icon and tag follow from the kind alone, so a subclass only has to hand its kind to the
// constructor.
void ETreeItemGisLayerBase::GetIcons(int& normal, int& active) const { normal = active = layerKindRow(GetKind()).icon; }
std::string ETreeItemGisLayerBase::GetTypeTag() const { return layerKindRow(GetKind()).tag; }
std::string ETreeItemGisLayerBase::GetName() const { return m_layer ? m_layer->GetLayerName() : std::string(); }

void ETreeItemGisLayerBase::SetName(const std::string& name) {
  if (m_layer) m_layer->RenameLayer(name);
}

void ETreeItemGisLayerBase::Open() {
  if (m_layer) m_layer->OpenLayer();
}

int ETreeItemGisLayerBase::GetDefaultParentSlot() const { return SLOT_GIS; }
int ETreeItemGisLayerBase::IsVisible() const { return m_layer && m_layer->IsLayerVisible() ? 1 : 0; }
int ETreeItemGisLayerBase::GetModuleKind() const { return MK_GIS; }

void ETreeItemGisLayerBase::DeleteObject() {
  // Taken out of the node first, so that during the removal the node already answers as one
  // without a layer: empty name, not visible. The layer leaves its map while it still exists and
  // is freed only then.
  std::unique_ptr<ETreeGisLayer> layer = std::move(m_layer);
  if (!layer) return;
  layer->RemoveFromMap();
  layer.reset();
  redraw();
}

void ETreeItemGenericGIS::SetVisible(int checkState, bool) {
  ETreeGisLayer* layer = GetLayer();
  if (!layer || layer->IsLayerVisible() == (checkState == 1)) return;
  // The layer is told not to redraw, whatever the caller asked for; the request below does it.
  layer->SetLayerVisible(checkState == 1, false);
  redraw();
}

bool ETreeItemGenericGIS::CanAccept(const ETreeItem* dragged) const {
  return isKind(dragged, {TI_GENERICPOLYGON, TI_GENERICARC, TI_GENERICPOINT});
}

ETreeItemGenericPoly::ETreeItemGenericPoly(std::unique_ptr<ETreeGisLayer> layer)
    : ETreeItemGenericGIS(TI_GENERICPOLYGON, std::move(layer)) {}
// The generic classes differ only in the kind they pass up.
ETreeItemGenericArc::ETreeItemGenericArc(std::unique_ptr<ETreeGisLayer> layer)
    : ETreeItemGenericGIS(TI_GENERICARC, std::move(layer)) {}
ETreeItemGenericPoint::ETreeItemGenericPoint(std::unique_ptr<ETreeGisLayer> layer)
    : ETreeItemGenericGIS(TI_GENERICPOINT, std::move(layer)) {}

void ETreeItemShape::SetVisible(int checkState, bool redrawNow) {
  ETreeGisLayer* layer = GetLayer();
  if (!layer || layer->IsLayerVisible() == (checkState == 1)) return;
  // Unlike the generic layers, a map layer receives the caller's redraw wish, and the general
  // request follows in either case.
  layer->SetLayerVisible(checkState == 1, redrawNow);
  redraw();
}

// The tests add up: a TIN or CAD layer appends three commands, a raster two, polygons and arcs
// one, and points none.
void ETreeItemShape::GetMainMenuCommands(std::vector<int>& commands, int) const {
  const int kind = GetKind();
  if (kind == TI_GISTIN || kind == TI_GISCAD) commands.insert(commands.end(), {CMD_ATTRIBUTE_TABLE, CMD_JOIN_TABLE});
  if (kind == TI_GISRASTER) commands.push_back(CMD_JOIN_TABLE);
  if (kind != TI_SHAPEPOINT) commands.push_back(CMD_CONVERT_TO_SCATTER);
}

void ETreeItemShape::OnOrderChanged() {
  // The layer takes the node's new place among its siblings; layers that don't override
  // MoveToIndex ignore it.
  if (GetLayer()) GetLayer()->MoveToIndex(ptGetSiblingIndex(this));
}

// Dragged TIN and CAD map layers are refused, as are the generic layers.
bool ETreeItemShape::CanAccept(const ETreeItem* dragged) const {
  return isKind(dragged, {TI_GISRASTER, TI_SHAPEPOLY, TI_SHAPEARC, TI_SHAPEPOINT});
}

ETreeItemGIS_TIN::ETreeItemGIS_TIN(std::unique_ptr<ETreeGisLayer> layer) : ETreeItemShape(TI_GISTIN, std::move(layer)) {}
ETreeItemGIS_Raster::ETreeItemGIS_Raster(std::unique_ptr<ETreeGisLayer> layer)
    : ETreeItemShape(TI_GISRASTER, std::move(layer)) {}
ETreeItemGIS_CAD::ETreeItemGIS_CAD(std::unique_ptr<ETreeGisLayer> layer) : ETreeItemShape(TI_GISCAD, std::move(layer)) {}
ETreeItemShapePoly::ETreeItemShapePoly(std::unique_ptr<ETreeGisLayer> layer)
    : ETreeItemShape(TI_SHAPEPOLY, std::move(layer)) {}
ETreeItemShapeArc::ETreeItemShapeArc(std::unique_ptr<ETreeGisLayer> layer)
    : ETreeItemShape(TI_SHAPEARC, std::move(layer)) {}
ETreeItemShapePoint::ETreeItemShapePoint(std::unique_ptr<ETreeGisLayer> layer)
    : ETreeItemShape(TI_SHAPEPOINT, std::move(layer)) {}

// In this and the following factories the layer passes from the caller to the node. A node dropped
// before it is inserted frees its layer without calling RemoveFromMap.
std::unique_ptr<ETreeItem> ptNewGenericPointItem(std::unique_ptr<ETreeGisLayer> layer) {
  return std::make_unique<ETreeItemGenericPoint>(std::move(layer));
}
std::unique_ptr<ETreeItem> ptNewGenericPolyItem(std::unique_ptr<ETreeGisLayer> layer) {
  return std::make_unique<ETreeItemGenericPoly>(std::move(layer));
}
std::unique_ptr<ETreeItem> ptNewGenericArcItem(std::unique_ptr<ETreeGisLayer> layer) {
  return std::make_unique<ETreeItemGenericArc>(std::move(layer));
}
std::unique_ptr<ETreeItem> ptNewShapePointItem(std::unique_ptr<ETreeGisLayer> layer) {
  return std::make_unique<ETreeItemShapePoint>(std::move(layer));
}
std::unique_ptr<ETreeItem> ptNewShapePolyItem(std::unique_ptr<ETreeGisLayer> layer) {
  return std::make_unique<ETreeItemShapePoly>(std::move(layer));
}
std::unique_ptr<ETreeItem> ptNewShapeArcItem(std::unique_ptr<ETreeGisLayer> layer) {
  return std::make_unique<ETreeItemShapeArc>(std::move(layer));
}
std::unique_ptr<ETreeItem> ptNewGisTinItem(std::unique_ptr<ETreeGisLayer> layer) {
  return std::make_unique<ETreeItemGIS_TIN>(std::move(layer));
}
std::unique_ptr<ETreeItem> ptNewGisRasterItem(std::unique_ptr<ETreeGisLayer> layer) {
  return std::make_unique<ETreeItemGIS_Raster>(std::move(layer));
}
std::unique_ptr<ETreeItem> ptNewGisCadItem(std::unique_ptr<ETreeGisLayer> layer) {
  return std::make_unique<ETreeItemGIS_CAD>(std::move(layer));
}
