/*
 * Runs the commands and the mouse selection for the module's own shapefile layers. The table
 * commands look at the first selected tree item and try a shapefile layer first, then a layer of
 * the GIS map. Mouse selection turns pixels into world coordinates before it searches for shapes.
 * The install function also hooks these layers into drawing, data extents, data presence, deletion
 * and file opening, beside the hooks that the GIS map adds for itself.
 */
#include "app/gis/ShapefileCommands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/project/DataPresence.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/LayerItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/SceneSteps.h"
#include "edit/selection/MouseGestures.h"
#include "gis/map/AttributeTables.h"
#include "gis/map/GisMap.h"
#include "gis/map/JoinTable.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/MapQueries.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "io/project/OpenFile.h"
#include "platform/MessageBoxes.h"
#include "wingui/os/KeyboardMouse.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kClickTolerancePixels = 8;
constexpr int kShapefileExtentsRank = 13;
constexpr int kShapefileFileKind = 47;

// The shapefile layer of the first selected tree item; null when it is none.
EShapefile* shapefileCommandsFirstSelectedLayer() {
  // Further selected items are ignored. The list must be tested for being empty before front() is
  // used, and either cast may give null, so callers need only one null test.
  std::vector<ETreeItem*> items;
  ptGetSelectedItems(items);
  if (items.empty()) return nullptr;
  const int kind = items.front()->GetKind();
  if (kind != TI_GENERICPOINT && kind != TI_GENERICARC && kind != TI_GENERICPOLYGON) return nullptr;
  auto* node = dynamic_cast<ETreeItemGisLayerBase*>(items.front());
  return node ? dynamic_cast<EShapefile*>(node->GetLayer()) : nullptr;
}

// The record of the first selected tree item when it is a GIS map layer item (kinds 25 to 30).
aoLayerRef* firstSelectedMapLayer() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItems(items);
  return items.empty() ? nullptr : aoFindLayerRef(items.front());
}

// With neither kind of layer selected first, the command does nothing.
void showAttributeTable() {
  if (EShapefile* layer = shapefileCommandsFirstSelectedLayer())
    layer->ShowAttributeTable();
  else if (aoLayerRef* ref = firstSelectedMapLayer())
    aoShowAttributeTable(*ref);
}

// A COM error of the map's join ends it with a beep.
void joinTable() {
  if (EShapefile* layer = shapefileCommandsFirstSelectedLayer()) return layer->JoinTableFromFile();
  aoLayerRef* ref = firstSelectedMapLayer();
  if (!ref) return;
  try {
    aoJoinTableToLayer(ref);
  } catch (const aoComError&) {
    ouBeep();
  }
}

void addShapefileExtents(maExtentsScan& scan) {
  Point3d min, max;
  // Without extents the scan is left alone, since min and max would hold nothing usable.
  if (!giGetShapefileExtents(min, max)) return;
  scan.addBox(min, max);
}

int gisLayerCount() {
  int count = 0;
  ETreeItem* root = ptGetModuleRoot(MK_GIS);
  // Counts only the direct children of the module's root; a missing root counts as 0.
  for (ETreeItem* item = root ? ptGetFirstChildItem(root) : nullptr; item; item = ptGetNextSiblingItem(item)) ++count;
  return count;
}

void clearAllData() {
  // Taken before the clearing, as the comparison below needs it: 3 layers before and 0 after mark
  // the project modified, 0 and 0 do not.
  const int before = gisLayerCount();
  if (aoMapReady())
    aoClearAllData(0);
  else if (!giShapeListRegistry().empty())
    giDeleteAllShapefileLayers();
  // The layers are saved with the project: their going is a change to save.
  if (gisLayerCount() != before) setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

}  // namespace

void giSelectShapes(IntPoint2d click, bool dragged) {
  if (maGetViewMode() != kViewPlan) {
    ouBeep();
    return;
  }
  const bool additive = ouShiftDown() != 0;
  if (dragged) {
    ScreenRect box;
    inDragRectangle(click.x, click.y, box);
    // A drag too small to be a rectangle is refused with a beep and leaves the selection as it
    // was.
    if (inIsClickRectangle(box)) {
      ouBeep();
      return;
    }
    Point3d a, b;
    maScreenToWorld({box.left, box.top}, &a);
    maScreenToWorld({box.right, box.bottom}, &b);
    // Screen and world axes may run in opposite directions, so the corners are sorted: (10, 50)
    // and (30, 20) become (10, 20) and (30, 50).
    giSelectShapesInRectangle({std::min(a.x, b.x), std::min(a.y, b.y), 0.0},
                              {std::max(a.x, b.x), std::max(a.y, b.y), 0.0}, additive);
  } else {
    Point3d p, q;
    maScreenToWorld(click, &p);
    // Converting a second point 8 pixels away gives the tolerance in world units, so it follows
    // the zoom: at 0.5 units per pixel it is 4 each way. fabs drops the sign where an axis is
    // reversed.
    maScreenToWorld({click.x + kClickTolerancePixels, click.y + kClickTolerancePixels}, &q);
    giToggleShapesAt(p, {std::fabs(q.x - p.x), std::fabs(q.y - p.y), 0.0}, additive);
  }
  drRequestRedraw(0);
}

void giInstallShapefileCommands() {
  cmSetCommandHandler(CMD_GIS_ADD_SHAPEFILE, [] {
    // The view is framed again only when the dialog reports success.
    if (giAddShapefileWithDialog()) FrameAllData(0, 0);
  });
  cmSetCommandHandler(CMD_GIS_CLEAR_ALL_DATA, clearAllData);
  cmSetCommandHandler(CMD_GIS_ATTRIBUTE_TABLE, showAttributeTable);
  cmSetCommandHandler(CMD_GIS_JOIN_TABLE, joinTable);
  dpAddSceneStep(dpSceneStep::GisLayers, [](unsigned char) { giDrawShapefileLayers(); });
  maRegisterExtentsProvider("shapefile layers", kShapefileExtentsRank, addShapefileExtents);
  daRegisterDataPresence(giHaveShapefileLayers);
  daRegisterDeletion(DeletionStep::GisLayers, [](int) { giDeleteAllShapefileLayers(); });
  // File > Open of a shapefile loads it as a shown layer of the module's own.
  daSetFileReader(kShapefileFileKind,
                  [](const FileReadRequest& request) { return giAddShapefileLayer(request.fullPath, true); });
}
