/*
 * Reads one layer of a GDAL source as shapes, attribute values, table rows and search results. The
 * layer's filters and reading position belong to the layer itself, not to a call, so methods that
 * walk it reset them first and searches remove their filter afterwards. Each feature fetched is
 * destroyed once its content has been taken out, and a geometry that must outlive its feature is
 * stolen beforehand. GetShapes alone keeps what it read; the other readers go back to the source
 * on each call.
 */
#include "gis/map/FeatureClass.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <charconv>
#include <cmath>

#include "gis/map/GdalSource.h"
#include "gis/map/Geometry.h"
#include "gis/shapefile/DbaseFormat.h"

namespace {

// Adds the geometry's leaves to the shape: points, line strings, polygon rings (all but a polygon's
// first are its holes); collections recurse.
void addParts(OGRGeometryH geometry, aoFeatureShape& shape, bool hole = false) {
  // Flattening drops the Z and M variants, so a 3D polygon compares equal to wkbPolygon.
  const OGRwkbGeometryType type = wkbFlatten(OGR_G_GetGeometryType(geometry));
  const int children = OGR_G_GetGeometryCount(geometry);
  if (children > 0) {
    // Set before the children are visited: a ring may report itself as a line string, and the
    // later test turns Points into Lines but leaves Rings alone.
    if (type == wkbPolygon || type == wkbMultiPolygon) shape.kind = aoFeatureShape::Rings;
    for (int i = 0; i < children; ++i) addParts(OGR_G_GetGeometryRef(geometry, i), shape, type == wkbPolygon && i > 0);
    return;
  }
  const int count = OGR_G_GetPointCount(geometry);
  if (count == 0) return;
  for (int i = 0; i < count; ++i) {
    shape.points.push_back({OGR_G_GetX(geometry, i), OGR_G_GetY(geometry, i), OGR_G_GetZ(geometry, i)});
    // Each point closes a part of its own, so a multipoint of three gives partEnds 1, 2, 3.
    if (type == wkbPoint) shape.partEnds.push_back(shape.points.size()), shape.holes.push_back(false);
  }
  if (type == wkbPoint) return;
  if (shape.kind == aoFeatureShape::Points && type != wkbLinearRing) shape.kind = aoFeatureShape::Lines;
  if (type == wkbLinearRing) shape.kind = aoFeatureShape::Rings;
  // partEnds holds the index just past each part, and holes has one entry per part. A polygon with
  // an outer ring of 5 points and a hole of 4 gives partEnds 5, 9 and holes false, true.
  shape.partEnds.push_back(shape.points.size());
  shape.holes.push_back(hole);
}

}  // namespace

int aoGeometryKindOfOgrType(int ogrType) {
  switch (wkbFlatten(static_cast<OGRwkbGeometryType>(ogrType))) {
    case wkbPoint: return kGeometryPoint;
    case wkbMultiPoint: return kGeometryMultipoint;
    case wkbLineString:
    case wkbMultiLineString:
    case wkbCircularString:
    case wkbCompoundCurve:
    case wkbMultiCurve: return kGeometryPolyline;
    case wkbPolygon:
    case wkbMultiPolygon:
    case wkbCurvePolygon:
    case wkbMultiSurface: return kGeometryPolygon;
    // Unknown types and geometry collections end here as well as wkbNone, so the null kind alone
    // does not mean a plain table; m_table records that.
    default: return kGeometryNull;
  }
}

aoFeatureClass::aoFeatureClass(std::shared_ptr<aoGdalSource> source, int layerIndex)
    : m_source(std::move(source)), m_layerIndex(layerIndex) {
  OGRLayerH layer = static_cast<OGRLayerH>(Layer());
  // An index outside the source gives no layer, and the members keep their initial values. The
  // source itself must not be null, since Layer() dereferences it.
  if (!layer) return;
  m_name = OGR_L_GetName(layer);
  const OGRwkbGeometryType type = OGR_L_GetGeomType(layer);
  m_geometryKind = aoGeometryKindOfOgrType(type);
  m_zAware = OGR_GT_HasZ(type) != 0;
  m_table = type == wkbNone;
}

// The handle belongs to the dataset and must not be freed; holding m_source keeps it valid.
void* aoFeatureClass::Layer() const { return GDALDatasetGetLayer(m_source->Handle(), m_layerIndex); }

const std::string& aoFeatureClass::GetSourcePath() const { return m_source->Path(); }

std::string aoFeatureClass::GetSpatialReference() const {
  OGRSpatialReferenceH reference = OGR_L_GetSpatialRef(static_cast<OGRLayerH>(Layer()));
  if (!reference) return {};
  char* wkt = nullptr;
  std::string text;
  if (OSRExportToWkt(reference, &wkt) == OGRERR_NONE && wkt) text = wkt;
  // The text is allocated by GDAL and has to be released even when the export fails; CPLFree
  // accepts null.
  CPLFree(wkt);
  return text;
}

std::vector<std::string> aoFeatureClass::GetFieldNames() const {
  std::vector<std::string> names;
  OGRFeatureDefnH definition = OGR_L_GetLayerDefn(static_cast<OGRLayerH>(Layer()));
  for (int i = 0; i < OGR_FD_GetFieldCount(definition); ++i)
    names.push_back(OGR_Fld_GetNameRef(OGR_FD_GetFieldDefn(definition, i)));
  return names;
}

bool aoFeatureClass::GetExtent(aoEnvelope& extent) const {
  OGREnvelope box;
  // The 1 makes GDAL scan the features when the extent is not known cheaply. On failure the
  // caller's extent is left as it was.
  if (OGR_L_GetExtent(static_cast<OGRLayerH>(Layer()), &box, 1) != OGRERR_NONE) return false;
  extent = {box.MinX, box.MinY, box.MaxX, box.MaxY};
  return true;
}

const std::vector<aoFeatureShape>& aoFeatureClass::GetShapes() const {
  if (m_read) return m_shapes;
  // Set before reading, so a layer that yields no shapes is not read again. Later changes in the
  // source do not show in the kept shapes.
  m_read = true;
  OGRLayerH layer = static_cast<OGRLayerH>(Layer());
  OGR_L_SetAttributeFilter(layer, nullptr);
  OGR_L_ResetReading(layer);
  while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
    aoFeatureShape shape;
    // The feature id ties a shape to the ids that the searches return.
    shape.id = OGR_F_GetFID(feature);
    if (OGRGeometryH geometry = OGR_F_GetGeometryRef(feature)) addParts(geometry, shape);
    OGR_F_Destroy(feature);
    // Features without points are left out, so a position in m_shapes is not a record number;
    // match shapes by id.
    if (!shape.points.empty()) m_shapes.push_back(std::move(shape));
  }
  return m_shapes;
}

bool aoFeatureClass::Search(const std::string& where, std::set<long long>& ids) const {
  OGRLayerH layer = static_cast<OGRLayerH>(Layer());
  // The failure test after the loop reads GDAL's last error, and one left from earlier work would
  // make a good search look failed.
  CPLErrorReset();
  // An empty condition becomes a null filter, which matches every feature.
  if (OGR_L_SetAttributeFilter(layer, where.empty() ? nullptr : where.c_str()) != OGRERR_NONE) {
    OGR_L_SetAttributeFilter(layer, nullptr);
    return false;
  }
  // Collected apart from ids, so a search that fails halfway leaves the caller's set unchanged.
  std::set<long long> found;
  OGR_L_ResetReading(layer);
  while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
    found.insert(OGR_F_GetFID(feature));
    OGR_F_Destroy(feature);
  }
  // Some drivers take any filter and only fail when it is run.
  const bool failed = CPLGetLastErrorType() == CE_Failure;
  // Runs whether or not the search failed, as a filter left behind would narrow later reads. The
  // error has already been noted, so this call cannot alter the verdict.
  OGR_L_SetAttributeFilter(layer, nullptr);
  if (failed) return false;
  // Adds to what the caller already had; clear the set first for a fresh result.
  ids.insert(found.begin(), found.end());
  return true;
}

std::vector<giVariant> aoFeatureClass::GetVariantValues(long long id) const {
  std::vector<giVariant> values;
  OGRFeatureH feature = OGR_L_GetFeature(static_cast<OGRLayerH>(Layer()), id);
  // An id that does not exist gives an empty list rather than a list of nulls.
  if (!feature) return values;
  for (int i = 0; i < OGR_F_GetFieldCount(feature); ++i) {
    giVariant value;
    OGRFieldDefnH field = OGR_F_GetFieldDefnRef(feature, i);
    // Tested before the types, because the typed getters return 0 or an empty string for a null
    // field.
    if (!OGR_F_IsFieldSetAndNotNull(feature, i)) {
      value.kind = giVariant::Null;
    } else if (OGR_Fld_GetType(field) == OFTInteger) {
      value.kind = giVariant::Integer;
      value.integer = OGR_F_GetFieldAsInteger(feature, i);
      value.number = value.integer;
    } else if (OGR_Fld_GetType(field) == OFTReal || OGR_Fld_GetType(field) == OFTInteger64) {
      // A 64-bit integer is carried as a double, exact up to 2^53.
      value.kind = OGR_Fld_GetSubType(field) == OFSTFloat32 ? giVariant::Single : giVariant::Real;
      value.number = OGR_F_GetFieldAsDouble(feature, i);
    } else if (OGR_Fld_GetType(field) == OFTDate || OGR_Fld_GetType(field) == OFTDateTime) {
      int year = 0, month = 0, day = 0, hour = 0, minute = 0, zone = 0;
      float second = 0.0f;
      OGR_F_GetFieldAsDateTimeEx(feature, i, &year, &month, &day, &hour, &minute, &second, &zone);
      value.kind = giVariant::Date;
      // The time is added as a fraction of a day: 18:30:00 gives (18 + 30 / 60) / 24, about
      // 0.7708. A field with a date alone adds 0.
      value.number = giAutomationDate(year, month, day) + (hour + (minute + second / 60.0) / 60.0) / 24.0;
    } else {
      value.kind = giVariant::Text;
      value.text = OGR_F_GetFieldAsString(feature, i);
    }
    values.push_back(std::move(value));
  }
  OGR_F_Destroy(feature);
  return values;
}

std::vector<aoFieldValue> aoFeatureClass::GetValues(long long id) const {
  std::vector<aoFieldValue> values;
  OGRFeatureH feature = OGR_L_GetFeature(static_cast<OGRLayerH>(Layer()), id);
  if (!feature) return values;
  for (int i = 0; i < OGR_F_GetFieldCount(feature); ++i) {
    const char* name = OGR_Fld_GetNameRef(OGR_F_GetFieldDefnRef(feature, i));
    // Null and empty text look the same here; GetVariantValues keeps them apart.
    values.push_back({name, OGR_F_IsFieldSetAndNotNull(feature, i) ? OGR_F_GetFieldAsString(feature, i) : ""});
  }
  OGR_F_Destroy(feature);
  return values;
}

namespace {

int fieldTypeOf(OGRFieldDefnH field) {
  switch (OGR_Fld_GetType(field)) {
    case OFTInteger: return OGR_Fld_GetSubType(field) == OFSTInt16 ? kFieldSmallInteger : kFieldInteger;
    case OFTInteger64: return kFieldInteger;
    case OFTReal: return OGR_Fld_GetSubType(field) == OFSTFloat32 ? kFieldSingle : kFieldDouble;
    case OFTDate:
    case OFTTime:
    case OFTDateTime: return kFieldDate;
    case OFTBinary: return kFieldBlob;
    // Lists and other types without a case of their own are shown as text.
    default: return kFieldString;
  }
}

}  // namespace

std::string aoFeatureClass::GetObjectIdFieldName() const {
  const char* column = OGR_L_GetFIDColumn(static_cast<OGRLayerH>(Layer()));
  // GDAL gives an empty string when the layer has no named id column.
  return column && *column ? column : "FID";
}

std::vector<aoTableField> aoFeatureClass::GetTableFields() const {
  // The order, id, then Shape if the layer has geometry, then the attributes, must match the cells
  // that ReadTableRows fills.
  std::vector<aoTableField> fields{{GetObjectIdFieldName(), kFieldObjectId}};
  OGRLayerH layer = static_cast<OGRLayerH>(Layer());
  if (OGR_L_GetGeomType(layer) != wkbNone) fields.push_back({"Shape", kFieldGeometry});
  OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
  for (int i = 0; i < OGR_FD_GetFieldCount(definition); ++i) {
    OGRFieldDefnH field = OGR_FD_GetFieldDefn(definition, i);
    fields.push_back({OGR_Fld_GetNameRef(field), fieldTypeOf(field)});
  }
  return fields;
}

long long aoFeatureClass::GetRecordCount() const {
  OGRLayerH layer = static_cast<OGRLayerH>(Layer());
  // The count covers just the features that pass the current filters, so both are removed first;
  // the 1 asks for a count even if it takes a full scan.
  OGR_L_SetAttributeFilter(layer, nullptr);
  OGR_L_SetSpatialFilter(layer, nullptr);
  return OGR_L_GetFeatureCount(layer, 1);
}

void aoFeatureClass::ReadTableRows(
    const std::function<void(long long id, const std::vector<aoTableValue>& row)>& each) const {
  OGRLayerH layer = static_cast<OGRLayerH>(Layer());
  const bool hasShape = OGR_L_GetGeomType(layer) != wkbNone;
  const int attributes = OGR_FD_GetFieldCount(OGR_L_GetLayerDefn(layer));
  const std::size_t first = hasShape ? 2 : 1;
  // One row is reused for all features, so the callback must copy what it wants to keep. With
  // geometry and 3 attributes it has 5 cells, the first attribute at index 2.
  std::vector<aoTableValue> row(first + static_cast<std::size_t>(attributes));
  OGR_L_SetAttributeFilter(layer, nullptr);
  OGR_L_SetSpatialFilter(layer, nullptr);
  OGR_L_ResetReading(layer);
  char number[24];
  while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
    const long long id = OGR_F_GetFID(feature);
    // The longest 64-bit id takes 20 characters with its sign, so 24 suffice and no error check is
    // needed.
    const auto written = std::to_chars(number, number + sizeof number, id);
    row[0].kind = aoTableValue::Text;
    row[0].text.assign(number, written.ptr);
    // Tells whether there is a geometry, not what it is.
    if (hasShape) row[1].kind = OGR_F_GetGeometryRef(feature) ? aoTableValue::Object : aoTableValue::Null;
    for (int i = 0; i < attributes; ++i) {
      aoTableValue& cell = row[first + static_cast<std::size_t>(i)];
      if (OGR_F_IsFieldSetAndNotNull(feature, i)) {
        cell.kind = aoTableValue::Text;
        cell.text = OGR_F_GetFieldAsString(feature, i);
      } else {
        cell.kind = aoTableValue::Null;
        // Otherwise the previous feature's text would remain in the reused cell.
        cell.text.clear();
      }
    }
    OGR_F_Destroy(feature);
    // The callback must not start another walk or set a filter on this layer, since the loop still
    // depends on its reading position.
    each(id, row);
  }
}

aoGeometry aoFeatureClass::GetGeometry(long long id) const {
  OGRFeatureH feature = OGR_L_GetFeature(static_cast<OGRLayerH>(Layer()), id);
  if (!feature) return {};
  // Stealing moves ownership out of the feature; a mere reference would dangle after the destroy
  // below.
  aoGeometry geometry(OGR_F_StealGeometry(feature));
  OGR_F_Destroy(feature);
  return geometry;
}

void aoFeatureClass::ReadGeometries(const std::function<void(long long id, aoGeometry& geometry)>& each,
                                    const std::set<long long>* ids) const {
  // Null means all features, while an empty set means none. Ids are visited in ascending order,
  // and one that does not exist still gets its call, with an empty geometry.
  if (ids) {
    for (long long id : *ids) {
      aoGeometry geometry = GetGeometry(id);
      each(id, geometry);
    }
    return;
  }
  OGRLayerH layer = static_cast<OGRLayerH>(Layer());
  OGR_L_SetAttributeFilter(layer, nullptr);
  OGR_L_SetSpatialFilter(layer, nullptr);
  OGR_L_ResetReading(layer);
  while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
    const long long id = OGR_F_GetFID(feature);
    aoGeometry geometry(OGR_F_StealGeometry(feature));
    OGR_F_Destroy(feature);
    each(id, geometry);
  }
}

void aoFeatureClass::SearchByGeometry(const aoGeometry& query, int relation, std::set<long long>& ids) const {
  // An empty query adds nothing and leaves ids as they were.
  if (query.Empty()) return;
  OGRLayerH layer = static_cast<OGRLayerH>(Layer());
  if (OGR_L_GetGeomType(layer) == wkbNone) return;
  const aoEnvelope box = query.Envelope();
  OGR_L_SetAttributeFilter(layer, nullptr);
  // The box only narrows what is read; the relation itself decides. A point's box is widened a little
  // so that no driver takes it for an empty one.
  const double margin = 1e-9 * (1.0 + std::fabs(box.xmax) + std::fabs(box.ymax));
  // For a point at (500000, 4000000) the margin is 1e-9 * 4500001, about 0.0045 on each side.
  OGR_L_SetSpatialFilterRect(layer, box.xmin - margin, box.ymin - margin, box.xmax + margin, box.ymax + margin);
  OGR_L_ResetReading(layer);
  while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
    const long long id = OGR_F_GetFID(feature);
    aoGeometry geometry(OGR_F_StealGeometry(feature));
    OGR_F_Destroy(feature);
    // The query is the left side of the relation, which matters for relations that are not
    // symmetric.
    if (query.Relates(relation, geometry)) ids.insert(id);
  }
  // GetShapes and Search do not clear a spatial filter themselves, so one left here would hide
  // features from them.
  OGR_L_SetSpatialFilter(layer, nullptr);
}
