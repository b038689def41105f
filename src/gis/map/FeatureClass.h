#pragma once
// A feature class: one OGR layer of a data source. Its shapes are read once and kept for drawing and
// identify; attribute filters and field values are asked of OGR each time.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "gis/map/GisLayer.h"

class aoGdalSource;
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

 private:
  void* Layer() const;

  std::shared_ptr<aoGdalSource> m_source;
  int m_layerIndex;
  std::string m_name;
  int m_geometryKind = kGeometryNull;
  bool m_zAware = false;
  mutable bool m_read = false;
  mutable std::vector<aoFeatureShape> m_shapes;
};

// The geometry kind of an OGR geometry type.
int aoGeometryKindOfOgrType(int ogrType);
