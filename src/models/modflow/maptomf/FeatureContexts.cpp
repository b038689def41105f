#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/SourceSinkDataKinds.h"
#include "models/modflow/observations/FlowObsFeatures.h"

namespace {

EMfMapContext contextOf(ECovAtts& atts, int kind, int id, const std::string& type, const std::string& mapId) {
  EMfMapContext context;
  context.SetFeature(atts, kind, id, mapId, type);
  return context;
}

}  // namespace

void EMfMapContext::SetFeature(ECovAtts& attributes, int featureKind, int id, const std::string& key,
                               const std::string& type) {
  atts = &attributes;
  kind = featureKind;
  featureId = id;
  mapId = key;
  bcType = type;
  data = mfiMakeSourceSinkData(type);
  if (data) data->Load(featureKind, id, attributes);
}

void EMfMapContext::SetCell(gridcellrec* current, double share, double along) {
  cell = current;
  factor = share;
  position = along;
  if (data) data->SetCell(current);
}

bool EMfMapContext::GetValue(const std::string& name, double& value) const {
  return data && data->GetValue(name, value, position);
}

bool EMfMapContext::GetTimeSeries(const std::string& name, int& seriesId) const {
  return data && data->GetTimeSeries(name, seriesId, position);
}

void EMfMapContext::SetHeadTable(const std::map<int, double>& heads) {
  if (data && bcType == "MODAEM head") data->SetHeadTable(heads);
}

std::string mfiFeatureType(const ECovAtts& atts, int kind, int id) {
  std::string type;
  atts.GetStringValue(kind, id, "Type", type);
  return type;
}

EMfMapContext mfiPolygonContext(const coveragerec& coverage, ECovAtts& atts, const fpolyrec& polygon,
                                const std::string& type) {
  EMfMapContext context =
      contextOf(atts, FK_POLYGON, polygon.id, type,
                mfFeatureMapId(coverage, "POLY", polygon.id, polygon.labelPoint.x, polygon.labelPoint.y));
  context.polygon = &polygon;
  return context;
}

EMfMapContext mfiArcContext(const coveragerec& coverage, ECovAtts& atts, const farcrec& arc, const std::string& type) {
  EMfMapContext context =
      contextOf(atts, FK_ARC, arc.id, type,
                mfFeatureMapId(coverage, "ARC", arc.id, arc.labelPoint.x, arc.labelPoint.y));
  context.arc = &arc;
  return context;
}

EMfMapContext mfiPointContext(const coveragerec& coverage, ECovAtts& atts, const fpointrec& point,
                              const std::string& type) {
  const int id = point.info ? point.info->id : 0;
  return contextOf(atts, FK_POINT, id, type, mfFeatureMapId(coverage, "POINT", id, point.x, point.y));
}
