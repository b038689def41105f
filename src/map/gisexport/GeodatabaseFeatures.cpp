/*
 * Converts feature records to OGR geometries and stores them as features of a layer. The
 * aoWrite... functions walk a linked list and pass each record to storeFeature together with the
 * maker for its shape. Ownership moves along that path: the maker creates the geometry, the
 * feature takes it over, and destroying the feature frees it.
 */
#include "map/gisexport/GeodatabaseFeatures.h"

#include <memory>
#include <vector>

#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

namespace {

// The caller owns the ring. Closing repeats the first point at the end if the loop does not
// already finish there, so four distinct corners become five points.
OGRGeometryH ringOf(const std::vector<Point3d>& points) {
  OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
  // The classes are not z-aware, so the loops go in plan.
  for (const Point3d& p : points) OGR_G_AddPoint_2D(ring, p.x, p.y);
  OGR_G_CloseRings(ring);
  return ring;
}

// Stores one feature whose shape the maker gives.
template <class Record, class Maker>
HRESULT storeFeature(OGRLayerH featureClass, const Record* record, Maker make) {
  OGRGeometryH shape = nullptr;
  HRESULT result = make(record, shape);
  if (aoFailed(result)) return result;
  OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(featureClass));
  const OGRwkbGeometryType classType = OGR_L_GetGeomType(featureClass);
  // A layer of a multi-part type needs multi-part shapes: a polygon bound for a multipolygon layer
  // becomes a multipolygon with one member. OGR_G_ForceTo consumes the shape passed in, so only
  // its result may be used afterwards.
  if (OGR_GT_IsSubClassOf(classType, wkbGeometryCollection) &&
      !OGR_GT_IsSubClassOf(OGR_G_GetGeometryType(shape), wkbGeometryCollection))
    shape = OGR_G_ForceTo(shape, classType, nullptr);
  // The feature owns the shape from here on, so it must not be destroyed separately.
  OGR_F_SetGeometryDirectly(feature, shape);
  result = OGR_L_CreateFeature(featureClass, feature) == OGRERR_NONE ? S_OK : E_FAIL;
  // The layer does not take over the feature, so it is freed whether or not storing succeeded.
  OGR_F_Destroy(feature);
  return result;
}

template <class Record, class Maker>
HRESULT writeFeatures(OGRLayerH featureClass, const Record* first, Maker make) {
  // An empty list counts as success.
  HRESULT result = S_OK;
  for (const Record* record = first; record; record = record->next) {
    result = storeFeature(featureClass, record, make);
    if (aoFailed(result)) return result;
  }
  return result;
}

}  // namespace

HRESULT aoMakePoint(const fpointrec* point, OGRGeometryH& out) {
  out = OGR_G_CreateGeometry(wkbPoint);
  OGR_G_SetPoint_2D(out, 0, point->x, point->y);
  return S_OK;
}

HRESULT aoMakePolyline(const farcrec* arc, OGRGeometryH& out) {
  out = OGR_G_CreateGeometry(wkbLineString);
  for (const Point3d& p : feGetArcMpoints(arc)) OGR_G_AddPoint_2D(out, p.x, p.y);
  return S_OK;
}

HRESULT aoMakePolygon(const fpolyrec* polygon, OGRGeometryH& out) {
  // Set first, so that the caller sees null if the loops cannot be had.
  out = nullptr;
  std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  if (!loops) return E_OUTOFMEMORY;
  OGRGeometryH shape = OGR_G_CreateGeometry(wkbPolygon);
  // OGR takes the first ring of a polygon as its exterior and later ones as holes, so the outside
  // loop must be added first. The polygon takes ownership of each ring.
  OGR_G_AddGeometryDirectly(shape, ringOf(loops->outside));
  for (const std::vector<Point3d>& hole : loops->inside) OGR_G_AddGeometryDirectly(shape, ringOf(hole));
  feFreePolygonMpointArrays(loops);
  out = shape;
  return S_OK;
}

// Has its own loop instead of writeFeatures because records without info must be skipped, not
// stored.
HRESULT aoWriteFeaturePoints(OGRLayerH featureClass, const fpointrec* first) {
  HRESULT result = S_OK;
  for (const fpointrec* point = first; point; point = point->next) {
    if (!point->info) continue;
    result = storeFeature(featureClass, point, aoMakePoint);
    if (aoFailed(result)) return result;
  }
  return result;
}

HRESULT aoWriteFeatureArcs(OGRLayerH featureClass, const farcrec* first) {
  return writeFeatures(featureClass, first, aoMakePolyline);
}

HRESULT aoWriteFeaturePolygons(OGRLayerH featureClass, const fpolyrec* first) {
  return writeFeatures(featureClass, first, aoMakePolygon);
}
