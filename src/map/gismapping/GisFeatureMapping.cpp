/*
 * Walks the made feature objects, finds the record behind each, reads its values and applies them
 * one by one under the chosen target names. The walk is shared; the source classes supply the
 * reading, and the apply methods lead to the helpers below, which set elevations or write
 * attribute columns. SetSource and the setter of a kind's mapping have to run before that kind is
 * walked. Values are applied in field order, so where two fields share a target the later one
 * wins.
 */
#include "map/gismapping/GisFeatureMapping.h"

#include <memory>

#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GisMap.h"
#include "gis/mapping/FeatureTypeNames.h"
#include "gis/mapping/VariantValues.h"
#include "gis/shapefile/ArcShape.h"
#include "gis/shapefile/DbaseFormat.h"
#include "gis/shapefile/ShapefileDbase.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"

namespace {

constexpr const char* kGisFeatureMappingElevation = "Elevation";
constexpr const char* kTypeColumn = "Type";

// The value converted to the type of the column of that name in the kind's table; nothing when the
// coverage has no attribute set, no such column or no row for the id.
void writeColumn(const coveragerec* coverage, int kind, int id, const std::string& name, const giVariant& value,
                 bool translateType) {
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  int type = ATT_INT;
  if (!atts || !atts->GetColumnValueType(kind, name, type)) return;
  switch (type) {
    case ATT_INT: atts->SetIntValue(kind, id, name, giVariantToInt(value)); break;
    case ATT_DOUBLE: atts->SetDoubleValue(kind, id, name, giVariantToDouble(value)); break;
    default: {
      const std::string text = giVariantToString(value);
      // Only the column named "Type" is translated; text for other columns is written as read.
      atts->SetStringValue(kind, id, name, translateType && name == kTypeColumn ? giMapFeatureTypeName(text) : text);
    }
  }
}

// A point given a pumping rate is a well: when the mapping leaves it without a type in a coverage
// that has wells, it becomes one, so that its rate is used.
void typeAsWell(const coveragerec* coverage, int id, const std::string& name, const giVariant& value) {
  // Both spellings of the name count. A rate of zero does not make a well.
  if ((name != "Flow rate" && name != "Flow Rate") || giVariantToDouble(value) == 0.0) return;
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  std::string type;
  if (!atts || !atts->GetBcTypes().count("Wells") || !atts->GetStringValue(FK_POINT, id, kTypeColumn, type)) return;
  // A type that an earlier field has written is kept, and a later "Type" field still overwrites
  // the "well" set here.
  if (type.empty() || type == "NONE") atts->SetStringValue(FK_POINT, id, kTypeColumn, "well");
}

void applyToPoint(fpointrec* point, const coveragerec* fallback, const std::string& name, const giVariant& value,
                  bool translateType) {
  // The z is set even for a point without info; the column write below needs the id that info
  // holds. Unlike for an arc, "Elevation" goes on to that write.
  if (name == kGisFeatureMappingElevation) point->z = giVariantToDouble(value);
  if (!point->info) return;
  // The object's own coverage comes first; the one given to SetSource serves only objects without
  // an owner.
  const coveragerec* coverage = point->owner ? point->owner : fallback;
  writeColumn(coverage, FK_POINT, point->info->id, name, value, translateType);
  typeAsWell(coverage, point->info->id, name, value);
}

void applyToArc(farcrec* arc, const coveragerec* fallback, const std::string& name, const giVariant& value,
                bool translateType) {
  // The z goes to the nodes themselves, which arcs can share: if arc A brings 10 and arc B, later
  // in the walk, brings 20, their common node ends at 20.
  if (name == kGisFeatureMappingElevation) {
    const double z = giVariantToDouble(value);
    for (fpointrec* node : {arc->startNode, arc->endNode})
      if (node) node->z = z;
    for (fvertexlink* link = arc->vertices; link; link = link->next)
      if (link->vertex) link->vertex->z = z;
    return;
  }
  writeColumn(arc->owner ? arc->owner : fallback, FK_ARC, arc->id, name, value, translateType);
}

void applyToPolygon(fpolyrec* polygon, const coveragerec* fallback, const std::string& name, const giVariant& value) {
  // "Elevation" has no special meaning for a polygon: it is written like any other name, if the
  // table has such a column. "Type" text is never translated here.
  writeColumn(polygon->owner ? polygon->owner : fallback, FK_POLYGON, polygon->id, name, value, false);
}

// The points of a multipoint record: all of its points when it holds more than one, else none.
std::size_t multipointCount(const giRecordSource& source) {
  const std::size_t n = source.shape ? source.shape->Points().size() : 0;
  return n > 1 ? n : 0;
}

}  // namespace

// Objects and records run in step for points and arcs. Polygons go through polygonRecord instead,
// since a record with several outer rings has several objects. An entry that cannot be resolved is
// skipped and the walk goes on, so the result is true in any case.
template <class Object, class Apply>
bool EGISMappingBase::walk(const GISFeatureMapping& mapping, bool byPolygonRecord, Apply apply) {
  for (std::size_t i = 0; i < mapping.objects.size(); ++i) {
    // Null when the entry is empty or holds another kind of object. The pointer inside can be null
    // too, for a source that gave no object, so both are tested below.
    Object* const* object = std::get_if<Object*>(&mapping.objects[i]);
    std::size_t record = i;
    if (byPolygonRecord) {
      if (i >= mapping.polygonRecord.size() || mapping.polygonRecord[i] < 0) continue;
      record = static_cast<std::size_t>(mapping.polygonRecord[i]);
    }
    if (!object || !*object || record >= mapping.firstName.size()) continue;
    std::vector<giVariant> values;
    if (!ReadRecordValues(mapping, record, values)) continue;
    for (std::size_t j = 0; j < values.size(); ++j) {
      // firstName counts from 1: with firstName 4, the value j = 2 takes position 5, the sixth
      // target name.
      const long long position = static_cast<long long>(mapping.firstName[record]) - 1 + static_cast<long long>(j);
      // Leaving the loop is enough, as positions only grow with j. This also covers a mapping that
      // was never committed, whose targetNames is empty.
      if (position < 0 || position >= static_cast<long long>(mapping.targetNames.size())) break;
      const std::string& name = mapping.targetNames[std::size_t(position)];
      if (!SkipsName(name)) apply(*object, record, name, values[j]);
    }
  }
  return true;
}

bool EGISMappingBase::MapPointAttributes() {
  // Where each record's extra multipoint objects start.
  std::vector<std::size_t> extraStart(m_points.sources.size() + 1, 0);
  // Running sums: records with 3, 1 and 2 points give the starts 0, 3, 3, 5, so the third record
  // owns the extra objects 3 and 4 and the second owns none. This holds only while
  // multipointObjects follows the order of the records.
  for (std::size_t r = 0; r < m_points.sources.size(); ++r)
    extraStart[r + 1] = extraStart[r] + (m_points.multipointObjects.empty() ? 0 : multipointCount(m_points.sources[r]));
  return walk<fpointrec>(m_points, false, [&](fpointrec* point, std::size_t record, const std::string& name,
                                              const giVariant& value) {
    // The record's main point gets the value first, then the extra points of the same record.
    ApplyPointAttribute(point, name, value);
    if (record + 1 >= extraStart.size()) return;
    for (std::size_t k = extraStart[record]; k < extraStart[record + 1] && k < m_points.multipointObjects.size(); ++k)
      if (fpointrec* extra = m_points.multipointObjects[k]) ApplyPointAttribute(extra, name, value);
  });
}

bool EGISMappingBase::MapArcAttributes() {
  return walk<farcrec>(m_arcs, false, [&](farcrec* arc, std::size_t, const std::string& name, const giVariant& value) {
    ApplyArcAttribute(arc, name, value);
  });
}

bool EGISMappingBase::MapPolygonAttributes() {
  return walk<fpolyrec>(m_polygons, true,
                        [&](fpolyrec* polygon, std::size_t, const std::string& name, const giVariant& value) {
                          ApplyPolygonAttribute(polygon, name, value);
                          // Remembers the first polygon that was given a value, not merely the
                          // first one made. It stays across later walks until ResetFirstPolygon.
                          if (!m_firstPolygon) m_firstPolygon = polygon;
                        });
}

bool EGenericShapeMappingZQJ::ReadRecordValues(const GISFeatureMapping& mapping, std::size_t record,
                                               std::vector<giVariant>& values) const {
  if (record >= mapping.sources.size() || !mapping.sources[record].shape) return false;
  values = giGetShapeRecordValues(*mapping.sources[record].shape);
  return true;
}

bool EArcObjectMappingZQJ::ReadRecordValues(const GISFeatureMapping& mapping, std::size_t record,
                                            std::vector<giVariant>& values) const {
  // Without a map from SetSource no record can be read, and the walk then changes nothing.
  if (!m_map || record >= mapping.sources.size() || record >= mapping.sourceIndex.size()) return false;
  const std::shared_ptr<aoLayer> layer = m_map->GetLayer(mapping.sourceIndex[record]);
  // Gives null for a missing layer as well as for one that is not a feature layer. The shared
  // pointer above keeps the layer alive while its values are read.
  const auto* features = dynamic_cast<const aoFeatureLayer*>(layer.get());
  if (!features || !features->IsFeatureLayer() || !features->GetFeatureClass()) return false;
  values = features->GetFeatureClass()->GetVariantValues(mapping.sources[record].feature);
  return true;
}

void EGenericShapeMapping::ApplyPointAttribute(fpointrec* point, const std::string& name, const giVariant& value) {
  // Shapefile text in a "Type" column is translated to a feature-type name; map features pass
  // false and keep their text.
  applyToPoint(point, m_target, name, value, true);
}

void EGenericShapeMapping::ApplyArcAttribute(farcrec* arc, const std::string& name, const giVariant& value) {
  applyToArc(arc, m_target, name, value, true);
}

void EGenericShapeMapping::ApplyPolygonAttribute(fpolyrec* polygon, const std::string& name, const giVariant& value) {
  applyToPolygon(polygon, m_target, name, value);
}

void EArcObjectMapping::ApplyPointAttribute(fpointrec* point, const std::string& name, const giVariant& value) {
  applyToPoint(point, m_target, name, value, false);
}

void EArcObjectMapping::ApplyArcAttribute(farcrec* arc, const std::string& name, const giVariant& value) {
  applyToArc(arc, m_target, name, value, false);
}

void EArcObjectMapping::ApplyPolygonAttribute(fpolyrec* polygon, const std::string& name, const giVariant& value) {
  applyToPolygon(polygon, m_target, name, value);
}
