#include "app/gis/MapCommands.h"

#include <functional>
#include <vector>

#include "app/gis/ShapefileCommands.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/DataPresence.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/DrawScene.h"
#include "display/SceneSteps.h"
#include "edit/selection/AnySelection.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "gis/arc/ArcRasterOps.h"
#include "gis/map/AddData.h"
#include "gis/map/AttributeTables.h"
#include "gis/map/FeatureSelection.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/LayerProperties.h"
#include "gis/map/MapDisplay.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/MapQueries.h"
#include "gis/map/MapWindows.h"
#include "gis/map/SelectByLocation.h"
#include "gis/map/Selection.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/sources/GisMapServices.h"
#include "platform/MessageBoxes.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr int kGisMapExtentsRank = 14;

// A COM error ends the command with a beep; the map's state stays as the failing step left it.
std::function<void()> guarded(std::function<void()> command) {
  return [command = std::move(command)] {
    try {
      command();
    } catch (const aoComError&) {
      ouBeep();
    }
  };
}

// The record of the one selected tree item when it is a GIS map layer item; null otherwise.
aoLayerRef* singleSelectedLayer() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItems(items);
  return items.size() == 1 ? aoFindLayerRef(items.front()) : nullptr;
}

aoLayerRef* firstSelectedLayer() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItems(items);
  return items.empty() ? nullptr : aoFindLayerRef(items.front());
}

// "Enable ArcObjects": the module's own shapefiles, polygon, arc and point layers in that order, are
// opened again as layers of the GIS map.
void enableArcObjects() {
  aoStarted(true);
  ETreeItem* root = ptGetModuleRoot(MK_GIS);
  if (!root) return;
  std::vector<std::string> paths;
  for (int kind : {TI_GENERICPOLYGON, TI_GENERICARC, TI_GENERICPOINT}) {
    std::vector<ETreeItem*> items;
    ptFindItemsOfKind(root, kind, items);
    for (ETreeItem* item : items)
      if (auto* node = dynamic_cast<ETreeItemGisLayerBase*>(item))
        if (auto* shapefile = dynamic_cast<EShapefile*>(node->GetLayer())) paths.push_back(shapefile->GetPath());
  }
  aoOpenShapefiles(paths);
}

// The map is drawn in plan view only, so only there does it count in the extents that Frame fits,
// unless every object is asked for.
void addMapExtents(maExtentsScan& scan) {
  if (!aoMapReady() || (maGetViewMode() != kViewPlan && !scan.everyObject())) return;
  Point3d min, max;
  if (aoFailed(aoVisibleLayersExtent(min, max))) return;
  scan.addBox(min, max);
}

// Properties... under a GIS tool: the attribute tables of the selected features; with none
// selected, the properties of a layer chosen from the map's list.
void editGisToolProperties() {
  if (giAnyFeaturesSelected())
    giEditSelectedFeatures();
  else
    ouCallInGuiThread([] { return static_cast<int>(aoLayerProperties()); });
}

void setHandlerAndRule(int id, std::function<void()> handler, std::function<bool()> rule) {
  cmSetCommandHandler(id, guarded(std::move(handler)));
  cmSetEnableRule(id, std::move(rule));
  cmSetGreyedReason(id, aoMapCommandReason);
}

// Marks the project modified when the map holds another number of layers at the end of its scope,
// also when a failing map call ends the command early.
class LayerCountWatch {
 public:
  LayerCountWatch() : before_(count()) {}
  ~LayerCountWatch() {
    if (count() != before_) setProjectModifiedFlags(PM_DATA, 1);
  }
  LayerCountWatch(const LayerCountWatch&) = delete;
  LayerCountWatch& operator=(const LayerCountWatch&) = delete;

 private:
  static int count() { return aoGetGisMap() ? aoGetGisMap()->GetLayerCount() : 0; }
  int before_;
};

// The select tool's rubber band: a drag of at most 2 pixels each way is a click.
bool dragBox(int x, int y, aoPixelBox& box) {
  ScreenRect rect;
  inDragRectangle(x, y, rect);
  box = {rect.left, rect.top, rect.right, rect.bottom};
  return !inIsClickRectangle(rect);
}

}  // namespace

void giAddData() {
  const LayerCountWatch watch;
  aoAddData();
}

void giDeleteLayers() {
  const LayerCountWatch watch;
  aoDeleteLayers();
}

void giSelectWithGisTool(IntPoint2d click, bool dragged) {
  if (aoMapReady())
    guarded([click, dragged] { aoSelectFeaturesAt(click.x, click.y, dragged); })();
  else
    giSelectShapes(click, dragged);
}

void giInstallMapCommands() {
  cmSetCommandHandler(CMD_GIS_ENABLE_ARCOBJECTS, guarded(enableArcObjects));
  cmSetCheckRule(CMD_GIS_ENABLE_ARCOBJECTS, [] { return aoStarted(false); });
  const auto started = [] { return aoStarted(false); };
  setHandlerAndRule(CMD_GIS_ADD_DATA, giAddData, started);
  setHandlerAndRule(CMD_GIS_DELETE_LAYERS, giDeleteLayers, aoMapReady);
  setHandlerAndRule(CMD_GIS_MAP_PROPERTIES, [] { aoMapProperties(); }, aoMapReady);
  setHandlerAndRule(CMD_GIS_SELECT_BY_ATTRIBUTES, [] { aoSelectByAttributes(); }, aoMapReady);
  setHandlerAndRule(CMD_GIS_VISIBLE_LAYERS, aoVisibleLayers, aoMapReady);
  setHandlerAndRule(CMD_GIS_SELECTABLE_LAYERS, aoSelectableLayers, aoMapReady);
  setHandlerAndRule(CMD_GIS_CLEAR_SELECTED_FEATURES, [] { aoClearSelectedFeatures(); }, aoHasSelectedFeatures);
  setHandlerAndRule(CMD_GIS_SELECTION_OPTIONS, aoSelectionOptions, started);
  setHandlerAndRule(CMD_GIS_SELECT_BY_LOCATION, [] { aoSelectByLocation(); }, aoMapReady);
  setHandlerAndRule(
      CMD_GIS_LAYER_PROPERTIES,
      [] {
        if (aoLayerRef* ref = firstSelectedLayer()) aoEditLayerProperties(*ref);
      },
      aoMapReady);
  for (int tool : {kToolGisIdentify, kToolGisSelectFeatures, kToolGisSelectElements}) {
    seSetToolSelectAll(tool, [] { ouCallInGuiThread([] { return static_cast<int>(aoSelectAllFeatures()); }); });
    // Offered once ArcObjects is on: without a map the layer properties say to add data first.
    seSetToolAttributesEditor(tool, [] { return aoStarted(false) || giAnyFeaturesSelected(); }, [] {
      guarded(editGisToolProperties)();
      return true;
    });
  }
  // Unselect All clears the map's features too, leaving the redraw to the caller of the clear, and is
  // offered while only they are selected; the clearer and presence lists are kept for the process, so
  // they are added to once however often the commands are installed.
  static const bool clearerAdded = [] {
    seAddSelectionClearer([] { ouCallInGuiThread([] { return static_cast<int>(aoClearSelection(0)); }); });
    seAddSelectionPresence(aoHasSelectedFeatures);
    return true;
  }();
  (void)clearerAdded;
  const auto oneLayerSelected = [] { return aoMapReady() && singleSelectedLayer() != nullptr; };
  setHandlerAndRule(
      CMD_GIS_ZOOM_TO_LAYER,
      [] {
        if (aoLayerRef* ref = singleSelectedLayer()) aoZoomToLayer(ref->layer.get());
      },
      oneLayerSelected);
  setHandlerAndRule(
      CMD_GIS_LAYER_TRANSPARENCY,
      [] {
        if (aoLayerRef* ref = singleSelectedLayer()) aoLayerTransparency(ref->layer.get());
      },
      oneLayerSelected);
  for (int id = CMD_GIS_CREATE_NEW_SELECTION; id <= CMD_GIS_SELECT_FROM_SELECTION; ++id) {
    setHandlerAndRule(id, [id] { aoSetSelectionMethod(id - CMD_GIS_CREATE_NEW_SELECTION); }, started);
    cmSetCheckRule(id, [id] { return aoIsSelectionMethod(id); });
  }

  CommandFacts facts = cmGetCommandFacts();
  facts.gisMapAvailable = aoMapReady;
  cmSetCommandFacts(std::move(facts));
  gismapservices services = gisMapServices();
  services.identify = [](IntPoint2d point) { aoIdentifyAtPoint(point.x, point.y); };
  services.selectFeatures = giSelectWithGisTool;
  services.selectElements = giSelectWithGisTool;
  gisSetMapServices(std::move(services));
  aoMapWindows windows = aoGetMapWindows();
  windows.redrawNow = [] { dpUpdateDisplay(); };
  windows.dragBox = dragBox;
  windows.rasterTable = [](std::shared_ptr<aoLayer> layer) {
    EArcRasterOps(std::move(layer), aoGetGisMap()).ShowAttributeTable();
  };
  aoSetMapWindows(std::move(windows));
  dpAddSceneStep(dpSceneStep::GisLayers, [](unsigned char) { aoDrawMap(); });
  maRegisterExtentsProvider("gis map", kGisMapExtentsRank, addMapExtents);
  daRegisterDataPresence([] { return aoMapReady() && aoGetGisMap() && aoGetGisMap()->GetLayerCount() > 0; });
  daRegisterDeletion(DeletionStep::GisLayers, [](int) {
    if (aoMapReady()) aoClearAllData(1);
  });
}
