/*
 * Draws the GIS map in plan view, answers identify, extent and coordinate queries about it, and
 * runs the property sheets and the data browser. The map functions start from the one map of
 * aoGetGisMap and cope with there being none. Dialogs are callbacks held by aoGetMapWindows,
 * tested before they are called. Coordinates reach the map's spatial reference through aoPointXYZ,
 * which the extent computation relies on for its box corners. After an accepted layer or map
 * sheet, the geography phase is refreshed before the redraw is asked for.
 */
#include "gis/map/MapDisplay.h"

#include <ogr_srs_api.h>

#include <cmath>

#include "base/Messages.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerProperties.h"
#include "gis/map/MapWindows.h"
#include "gis/map/SelectionEnvironment.h"
#include "wingui/draw/Lighting.h"

namespace {

// Start value for the extent search: the largest finite double, so that the first corner met
// replaces it on either side.
constexpr double kHuge = 1.7976931348623157e308;

// Projects x, y between two spatial references given as WKT; false when either does not read.
bool project(const std::string& from, const std::string& to, double& x, double& y) {
  OGRSpatialReferenceH source = OSRNewSpatialReference(from.c_str());
  OGRSpatialReferenceH target = OSRNewSpatialReference(to.c_str());
  bool done = false;
  if (source && target) {
    // Keeps x as longitude or easting and y as latitude or northing. Without it the authority's
    // axis order would apply, and EPSG:4326 coordinates would be taken latitude first.
    OSRSetAxisMappingStrategy(source, OAMS_TRADITIONAL_GIS_ORDER);
    OSRSetAxisMappingStrategy(target, OAMS_TRADITIONAL_GIS_ORDER);
    if (OGRCoordinateTransformationH transform = OCTNewCoordinateTransformation(source, target)) {
      // Transforms x and y in place; the null z means that heights take no part.
      done = OCTTransform(transform, 1, &x, &y, nullptr) != 0;
      OCTDestroyCoordinateTransformation(transform);
    }
  }
  if (source) OSRDestroySpatialReference(source);
  if (target) OSRDestroySpatialReference(target);
  return done;
}

}  // namespace

int aoDrawMap() {
  aoMap* map = aoGetGisMap();
  if (!map || map->GetLayerCount() == 0) return 1;
  map->View().Deactivate();
  map->View().Activate();
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  // The view mode is tested first, so extents are only asked for in plan view; that call reports
  // success with 0.
  if (maGetViewMode() != kViewPlan || maGetPlanViewExtents(&minX, &minY, &maxX, &maxY) != 0) return 1;
  map->View().SetExtent({minX, minY, maxX, maxY});
  map->View().Refresh(kPhaseAll);
  // The map's features are flat marks in their own colours: lit, their lines came out in the light's
  // grey and the selection colour did not show.
  const drLighting saved = drGetLightingState();
  // Lighting goes off with the remaining settings passed back as saved; it is put back after the
  // draw only if it was on.
  if (saved.lighting) drSetLighting(0, 0, saved.smooth, saved.fourth, saved.ambient, saved.lightX, saved.lightY);
  map->Draw();
  if (saved.lighting) drApplyLighting(saved);
  return 0;
}

HRESULT aoIdentifyAtPoint(int x, int y) {
  aoMap* map = aoGetGisMap();
  if (!map) return S_FALSE;
  Point3d at, beside;
  maScreenToWorld({x, y}, &at);
  // Turns the pixel tolerance into a world distance by converting a second pixel that many columns
  // to the right. With a tolerance of 3 and 2 world units per pixel, the search distance is 6.
  maScreenToWorld({x + aoSelectionEnvironment().tolerance, y}, &beside);
  const double distance = std::fabs(beside.x - at.x);
  std::vector<aoIdentifiedFeature> found;
  for (int i = 0; i < map->GetLayerCount(); ++i)
    for (aoIdentifiedFeature& feature : map->GetLayer(i)->Identify(at.x, at.y, distance))
      found.push_back(std::move(feature));
  // The window is also called with an empty list when nothing was hit, and the result is still
  // S_OK.
  if (aoGetMapWindows().identify) aoGetMapWindows().identify(found);
  return S_OK;
}

// Hidden layers are skipped, but a visible one whose extent or projection fails ends the whole
// computation with 0. The four outputs are written only on success, so callers keep their own
// values otherwise.
int aoComputeVisibleLayersExtent(double& maxX, double& maxY, double& minX, double& minY) {
  aoMap* map = aoGetGisMap();
  if (!map || map->GetLayerCount() == 0) return 0;
  double lowX = kHuge, lowY = kHuge, highX = -kHuge, highY = -kHuge;
  bool met = false;
  for (int i = 0; i < map->GetLayerCount(); ++i) {
    const std::shared_ptr<aoLayer> layer = map->GetLayer(i);
    if (!layer->IsVisible()) continue;
    aoEnvelope box;
    if (!layer->GetExtent(box)) return 0;
    const std::string reference = layer->GetSpatialReference();
    double x = 0.0, y = 0.0, z = 0.0;
    for (const auto& corner : {std::pair{box.xmax, box.ymax}, std::pair{box.xmin, box.ymin}}) {
      if (aoFailed(aoPointXYZ({corner.first, corner.second, 0.0, false, reference}, x, y, z))) return 0;
      // Each projected corner is tested against both ends, since projection need not keep the
      // box's maximum corner the larger one.
      lowX = std::min(lowX, x);
      lowY = std::min(lowY, y);
      highX = std::max(highX, x);
      highY = std::max(highY, y);
    }
    met = true;
  }
  if (!met) return 0;
  maxX = highX;
  maxY = highY;
  minX = lowX;
  minY = lowY;
  return 1;
}

// The coordinates are copied first and stay unprojected when there is no map, when either
// reference is empty or when both texts are equal. The comparison is textual, so two WKT spellings
// of one system still go through the transformation. On E_FAIL z is not written.
HRESULT aoPointXYZ(const aoPoint& point, double& x, double& y, double& z) {
  x = point.x;
  y = point.y;
  aoMap* map = aoGetGisMap();
  if (map && !map->GetSpatialReference().empty() && !point.spatialReference.empty() &&
      map->GetSpatialReference() != point.spatialReference &&
      !project(point.spatialReference, map->GetSpatialReference(), x, y))
    return E_FAIL;
  z = point.zAware ? point.z : 0.0;
  return S_OK;
}

HRESULT aoGeometryXYZ(const aoPoint& geometry, double& x, double& y, double& z, bool& hasZ) {
  hasZ = geometry.zAware;
  return aoPointXYZ(geometry, x, y, z);
}

void aoShowLayerProperties(aoLayer& layer) {
  if (aoGetMapWindows().layerProperties && aoGetMapWindows().layerProperties(layer, aoPropertyPagesOf(layer))) {
    if (aoMap* map = aoGetGisMap()) map->View().Refresh(kPhaseGeography);
    aoRedrawNow();
  }
}

HRESULT aoLayerProperties() {
  aoMap* map = aoGetGisMap();
  if (!map) {
    utMessage(MSG_ERROR, "No map has been initialized!  Add data first!");
    return E_FAIL;
  }
  if (map->GetLayerCount() == 0) return S_OK;
  std::vector<std::string> names;
  for (int i = 0; i < map->GetLayerCount(); ++i) names.push_back(map->GetLayer(i)->GetName());
  int index = 0;
  // The names were collected in map order, so the chosen index is also the layer's index in the
  // map.
  if (!aoGetMapWindows().chooseLayer || !aoGetMapWindows().chooseLayer(names, index)) return S_OK;
  if (const std::shared_ptr<aoLayer> layer = map->GetLayer(index)) aoShowLayerProperties(*layer);
  return S_OK;
}

HRESULT aoMapProperties() {
  aoMap* map = aoGetGisMap();
  if (!map || !aoGetMapWindows().mapProperties) return E_FAIL;
  if (aoGetMapWindows().mapProperties(*map)) map->View().Refresh(kPhaseGeography);
  aoRedrawNow();
  return S_OK;
}

// Only a cancelled browser sets accepted to false; it stays true on the error returns, so callers
// need the HRESULT as well.
HRESULT aoSelectData(bool& accepted, aoChosenDataSet* set) {
  accepted = true;
  if (!aoGetMapWindows().browseData) {
    utMessage(MSG_ERROR, "This interface is not supported.");
    return E_NOINTERFACE;
  }
  std::vector<std::string> paths;
  if (!aoGetMapWindows().browseData(paths)) {
    accepted = false;
    return S_OK;
  }
  if (!set) return E_FAIL;
  // A file that cannot be added brings a warning and the loop goes on, so S_OK does not mean that
  // every path was taken.
  for (const std::string& path : paths)
    if (!aoAddFileToChosenData(path, *set)) aoWarnUnreadable(path);
  return S_OK;
}
