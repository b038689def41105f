#include "app/gis/ShapefileCommands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/project/DeleteAllData.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/LayerItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/SceneSteps.h"
#include "edit/selection/MouseGestures.h"
#include "gis/arc/ArcRasterOps.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/MapQueries.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "gis/sources/GisMapServices.h"
#include "platform/MessageBoxes.h"
#include "wingui/os/KeyboardMouse.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kClickTolerancePixels = 8;
constexpr int kShapefileExtentsRank = 13;

// The shapefile layer of the first selected tree item; null when it is none.
EShapefile* firstSelectedLayer() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItems(items);
  if (items.empty()) return nullptr;
  const int kind = items.front()->GetKind();
  if (kind != TI_GENERICPOINT && kind != TI_GENERICARC && kind != TI_GENERICPOLYGON) return nullptr;
  auto* node = dynamic_cast<ETreeItemGisLayerBase*>(items.front());
  return node ? dynamic_cast<EShapefile*>(node->GetLayer()) : nullptr;
}

// The raster layer of the GIS map that the first selected tree item holds; null when it is none.
std::shared_ptr<aoLayer> firstSelectedRasterLayer() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItems(items);
  if (items.empty() || items.front()->GetKind() != TI_GISRASTER) return nullptr;
  aoLayerRef* ref = aoFindLayerRef(items.front());
  return ref && ref->layer && ref->layer->Kind() == aoLayerKind::Raster ? ref->layer : nullptr;
}

void showAttributeTable() {
  if (EShapefile* layer = firstSelectedLayer())
    layer->ShowAttributeTable();
  else if (std::shared_ptr<aoLayer> raster = firstSelectedRasterLayer())
    EArcRasterOps(raster, aoGetGisMap()).ShowAttributeTable();
}

void addShapefileExtents(maExtentsScan& scan) {
  Point3d min, max;
  if (!giGetShapefileExtents(min, max)) return;
  scan.add(min);
  scan.add(max);
}

void clearAllData() {
  if (aoMapReady())
    aoClearAllData(0);
  else if (!giShapeListRegistry().empty())
    giDeleteAllShapefileLayers();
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
    if (inIsClickRectangle(box)) {
      ouBeep();
      return;
    }
    Point3d a, b;
    maScreenToWorld({box.left, box.top}, &a);
    maScreenToWorld({box.right, box.bottom}, &b);
    giSelectShapesInRectangle({std::min(a.x, b.x), std::min(a.y, b.y), 0.0},
                              {std::max(a.x, b.x), std::max(a.y, b.y), 0.0}, additive);
  } else {
    Point3d p, q;
    maScreenToWorld(click, &p);
    maScreenToWorld({click.x + kClickTolerancePixels, click.y + kClickTolerancePixels}, &q);
    giToggleShapesAt(p, {std::fabs(q.x - p.x), std::fabs(q.y - p.y), 0.0}, additive);
  }
  drRequestRedraw(0);
}

void giInstallShapefileCommands() {
  cmSetCommandHandler(CMD_GIS_ADD_SHAPEFILE, [] {
    if (giAddShapefileWithDialog()) FrameAllData(0, 0);
  });
  cmSetCommandHandler(CMD_GIS_CLEAR_ALL_DATA, clearAllData);
  cmSetCommandHandler(CMD_GIS_ATTRIBUTE_TABLE, showAttributeTable);
  cmSetCommandHandler(CMD_GIS_JOIN_TABLE, [] {
    if (EShapefile* layer = firstSelectedLayer()) layer->JoinTableFromFile();
  });
  gismapservices services = gisMapServices();
  services.selectFeatures = giSelectShapes;
  gisSetMapServices(std::move(services));
  dpAddSceneStep(dpSceneStep::GisLayers, [](unsigned char) { giDrawShapefileLayers(); });
  maRegisterExtentsProvider("shapefile layers", kShapefileExtentsRank, addShapefileExtents);
  daRegisterDeletion(DeletionStep::GisLayers, [](int) { giDeleteAllShapefileLayers(); });
}
