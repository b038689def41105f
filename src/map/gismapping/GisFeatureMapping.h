#pragma once
// Carrying GIS attribute values onto the feature objects made from the GIS records. For each field
// the user chose a target name ("Not mapped", "Elevation", "Type" or an attribute column of the
// coverage); a mapping object walks the made objects, reads each record's values and applies every
// field's value under its target name. Two source families share the walk: shapefile records with
// their dBase rows (EGenericShapeMapping) and features of the GIS map's layers (EArcObjectMapping);
// the derived classes decide what a named value does to a point, an arc or a polygon.
#include <string>
#include <variant>
#include <vector>

class ArcShape;
class aoMap;
class coveragerec;
struct fpointrec;
struct farcrec;
struct fpolyrec;
struct giVariant;

// A made feature object; empty where the conversion made none.
using giFeatureObject = std::variant<std::monostate, fpointrec*, farcrec*, fpolyrec*>;

// Where a record's values come from: a shapefile shape, or a feature (id) of a map layer.
struct giRecordSource {
  const ArcShape* shape = nullptr;
  long long feature = -1;
};

// The mapping of one feature kind from GIS records to the objects made from them.
struct GISFeatureMapping {
  std::vector<giFeatureObject> objects;  // in creation order
  std::vector<int> firstName;            // per record: 1-based position in targetNames of its first field
  std::vector<int> sourceIndex;          // per record: its shapefile or map layer
  std::vector<std::string> targetNames;  // the target chosen for every field
  std::vector<giRecordSource> sources;   // per record
  std::vector<fpointrec*> multipointObjects;  // shapefile points: one per point of every multipoint record
  std::vector<int> polygonRecord;        // polygons: the record of each object
};

// The walk of the three kinds. Entries that name no object, no record or no target are skipped, so
// no list is read past its end.
class EGISMappingBase {
 public:
  virtual ~EGISMappingBase() = default;
  void SetPointMapping(GISFeatureMapping mapping) { m_points = std::move(mapping); }
  void SetArcMapping(GISFeatureMapping mapping) { m_arcs = std::move(mapping); }
  void SetPolygonMapping(GISFeatureMapping mapping) { m_polygons = std::move(mapping); }
  // True when the walk ran through.
  bool MapPointAttributes();
  bool MapArcAttributes();
  bool MapPolygonAttributes();
  void ResetFirstPolygon() { m_firstPolygon = nullptr; }
  fpolyrec* GetFirstPolygon() const { return m_firstPolygon; }

  virtual void ApplyPointAttribute(fpointrec* point, const std::string& name, const giVariant& value) = 0;
  virtual void ApplyArcAttribute(farcrec* arc, const std::string& name, const giVariant& value) = 0;
  virtual void ApplyPolygonAttribute(fpolyrec* polygon, const std::string& name, const giVariant& value) = 0;

 protected:
  // The record's values in field order; false when they cannot be read (the object is skipped).
  virtual bool ReadRecordValues(const GISFeatureMapping& mapping, std::size_t record,
                                std::vector<giVariant>& values) const = 0;
  // Names that the source family skips itself.
  virtual bool SkipsName(const std::string&) const { return false; }

  coveragerec* m_coverage = nullptr;

 private:
  template <class Object, class Apply>
  bool walk(const GISFeatureMapping& mapping, bool byPolygonRecord, Apply apply);

  GISFeatureMapping m_points, m_arcs, m_polygons;
  fpolyrec* m_firstPolygon = nullptr;
};

// Shapefile records: the values of the shape's dBase row (and joined table).
class EGenericShapeMappingZQJ : public EGISMappingBase {
 public:
  void SetSource(coveragerec* coverage) { m_coverage = coverage; }

 protected:
  bool ReadRecordValues(const GISFeatureMapping& mapping, std::size_t record,
                        std::vector<giVariant>& values) const override;
};

// GIS map features: the values of the feature in its layer's feature class; "Not mapped" and
// "Shape" are skipped.
class EArcObjectMappingZQJ : public EGISMappingBase {
 public:
  void SetSource(const aoMap* map, coveragerec* coverage) {
    m_map = map;
    m_coverage = coverage;
  }

 protected:
  bool ReadRecordValues(const GISFeatureMapping& mapping, std::size_t record,
                        std::vector<giVariant>& values) const override;
  bool SkipsName(const std::string& name) const override { return name == "Not mapped" || name == "Shape"; }

 private:
  const aoMap* m_map = nullptr;
};

// "Elevation" sets a point's z (and fills a point column of that name), or the z of an arc's nodes
// and vertices (and nothing else); every other name writes its column of the feature kind's table
// converted to the column's type. Text written to a shapefile point or arc "Type" column is the
// feature-type name the text stands for.
class EGenericShapeMapping : public EGenericShapeMappingZQJ {
 public:
  void SetSource(coveragerec* coverage) {
    EGenericShapeMappingZQJ::SetSource(coverage);
    m_target = coverage;
  }
  void ApplyPointAttribute(fpointrec* point, const std::string& name, const giVariant& value) override;
  void ApplyArcAttribute(farcrec* arc, const std::string& name, const giVariant& value) override;
  void ApplyPolygonAttribute(fpolyrec* polygon, const std::string& name, const giVariant& value) override;

 private:
  coveragerec* m_target = nullptr;
};

class EArcObjectMapping : public EArcObjectMappingZQJ {
 public:
  void SetSource(const aoMap* map, coveragerec* coverage) {
    EArcObjectMappingZQJ::SetSource(map, coverage);
    m_target = coverage;
  }
  void ApplyPointAttribute(fpointrec* point, const std::string& name, const giVariant& value) override;
  void ApplyArcAttribute(farcrec* arc, const std::string& name, const giVariant& value) override;
  void ApplyPolygonAttribute(fpolyrec* polygon, const std::string& name, const giVariant& value) override;

 private:
  coveragerec* m_target = nullptr;
};
