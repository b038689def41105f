/*
 * Binds one map feature to the values it supplies to grid cells. An Init call looks up the
 * feature's type and loads the matching data, SetCell then gives the cell, share and position, and
 * GetValue and GetTimeSeries read at that position. SetCell must follow Init, since a new feature
 * brings new data that has not been given a cell.
 */
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/SourceSinkDataKinds.h"
#include "models/modflow/observations/FlowObsFeatures.h"

void EMfMapContext::InitForPoint(ECovAtts& attributes, const fpointrec& point, const std::string& key) {
  // Both pointers are reset so that a reused context does not keep an earlier arc or polygon.
  arc = nullptr;
  polygon = nullptr;
  // A point without an info record is looked up under id 0.
  SetFeature(attributes, FK_POINT, point.info ? point.info->id : 0, key);
}

void EMfMapContext::InitForArc(ECovAtts& attributes, const farcrec& feature, const std::string& key) {
  arc = &feature;
  polygon = nullptr;
  SetFeature(attributes, FK_ARC, feature.id, key);
}

void EMfMapContext::InitForPolygon(ECovAtts& attributes, const fpolyrec& feature, const std::string& key) {
  arc = nullptr;
  polygon = &feature;
  SetFeature(attributes, FK_POLYGON, feature.id, key);
}

void EMfMapContext::SetFeature(ECovAtts& attributes, int featureKind, int id, const std::string& key) {
  atts = &attributes;
  kind = featureKind;
  featureId = id;
  mapId = key;
  bcType = mfiFeatureType(attributes, featureKind, id);
  if (bcType.empty()) bcType = CONMOD_NONE;
  // Columns of the previous feature must not carry over.
  arealColumns.clear();
  data = mfiMakeSourceSinkData(bcType);
  // A type that yields no data leaves this null; the methods below test for that before using it.
  if (data) data->Load(featureKind, id, attributes);
}

void EMfMapContext::SetCell(gridcellrec* current, double share, double along) {
  cell = current;
  factor = share;
  position = along;
  if (data) data->SetCell(current);
}

bool EMfMapContext::GetValue(const std::string& name, double& value) const {
  // Without data the result is false and value stays as it was.
  return data && data->GetValue(name, value, position);
}

bool EMfMapContext::GetTimeSeries(const std::string& name, int& seriesId) const {
  return data && data->GetTimeSeries(name, seriesId, position);
}

void EMfMapContext::SetHeadTable(const std::map<int, double>& heads) {
  // For other types the table is ignored.
  if (data && bcType == "MODAEM head") data->SetHeadTable(heads);
}

std::string mfiFeatureType(const ECovAtts& atts, int kind, int id) {
  std::string type;
  atts.GetStringValue(kind, id, "Type", type);
  return type;
}

EMfMapContext mfiPolygonContext(const coveragerec& coverage, ECovAtts& atts, const fpolyrec& polygon) {
  EMfMapContext context;
  context.InitForPolygon(atts, polygon,
                         mfFeatureMapId(coverage, "POLY", polygon.id, polygon.labelPoint.x, polygon.labelPoint.y));
  return context;
}

EMfMapContext mfiArcContext(const coveragerec& coverage, ECovAtts& atts, const farcrec& arc) {
  EMfMapContext context;
  context.InitForArc(atts, arc, mfFeatureMapId(coverage, "ARC", arc.id, arc.labelPoint.x, arc.labelPoint.y));
  return context;
}

EMfMapContext mfiPointContext(const coveragerec& coverage, ECovAtts& atts, const fpointrec& point) {
  EMfMapContext context;
  context.InitForPoint(atts, point, mfFeatureMapId(coverage, "POINT", point.info ? point.info->id : 0, point.x, point.y));
  return context;
}
