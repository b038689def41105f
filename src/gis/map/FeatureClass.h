#pragma once
// A feature class: one OGR layer of a data source (a layer without geometry is a table). Its shapes
// are read once and kept for drawing and identify; attribute filters, field values, table rows and
// geometries for spatial queries are asked of OGR each time.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "gis/map/GisLayer.h"
#include "gis/map/TableValues.h"

class aoGdalSource;
class aoGeometry;
struct giVariant;

// One feature's geometry as parts (points, lines, or polygon rings), kept in one run of points.
struct aoFeatureShape {
  enum Kind { Points, Lines, Rings };
  long long id = 0;
  Kind kind = Points;
  std::vector<Point3d> points;
  // One past the last point of each part; a part of a point shape is one point.
  std::vector<std::size_t> partEnds;
  // One per part: whether it is a hole of the polygon whose outer ring came before it.
  std::vector<bool> holes;

  std::size_t PartBegin(std::size_t part) const { return part == 0 ? 0 : partEnds[part - 1]; }
};

class aoFeatureClass {
 public:
  aoFeatureClass(std::shared_ptr<aoGdalSource> source, int layerIndex);

  const std::string& GetAliasName() const { return m_name; }
  int GetGeometryKind() const { return m_geometryKind; }
  // An OGR layer without geometry: a table, not a feature class.
  bool IsTable() const { return m_table; }
  int GetFeatureType() const { return kFeatureSimple; }
  bool IsZAware() const { return m_zAware; }
  const std::string& GetSourcePath() const;
  std::string GetSpatialReference() const;
  std::vector<std::string> GetFieldNames() const;
  bool GetExtent(aoEnvelope& extent) const;
  const std::vector<aoFeatureShape>& GetShapes() const;
  // The ids of the features that match the filter; false when OGR does not take the filter.
  bool Search(const std::string& where, std::set<long long>& ids) const;
  std::vector<aoFieldValue> GetValues(long long id) const;
  // The feature's field values in field order, typed as OGR holds them (null when unset); empty when
  // there is no such feature.
  std::vector<giVariant> GetVariantValues(long long id) const;

  // The table as the attribute table shows it: the object id field (OGR's FID column, "FID" when the
  // driver names none), "Shape" when the class has geometry, then the attribute fields.
  std::vector<aoTableField> GetTableFields() const;
  std::string GetObjectIdFieldName() const;
  long long GetRecordCount() const;
  // Each feature's cells in table field order, in OGR's reading order; the row vector is reused.
  void ReadTableRows(const std::function<void(long long id, const std::vector<aoTableValue>& row)>& each) const;
  // The feature's geometry; empty when there is none.
  aoGeometry GetGeometry(long long id) const;
  // Every feature's geometry (only those of ids when given), in reading order.
  void ReadGeometries(const std::function<void(long long id, aoGeometry& geometry)>& each,
                      const std::set<long long>* ids = nullptr) const;
  // The ids of the features that the query geometry has the relation to.
  void SearchByGeometry(const aoGeometry& query, int relation, std::set<long long>& ids) const;

 private:
  void* Layer() const;

  std::shared_ptr<aoGdalSource> m_source;
  int m_layerIndex;
  std::string m_name;
  int m_geometryKind = kGeometryNull;
  bool m_zAware = false;
  bool m_table = false;
  mutable bool m_read = false;
  mutable std::vector<aoFeatureShape> m_shapes;
};

// The geometry kind of an OGR geometry type.
int aoGeometryKindOfOgrType(int ogrType);
