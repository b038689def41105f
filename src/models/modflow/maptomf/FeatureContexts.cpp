#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/observations/FlowObsFeatures.h"

namespace {

EMfMapContext contextOf(ECovAtts& atts, int kind, int id, const std::string& type, std::string mapId) {
  EMfMapContext context;
  context.atts = &atts;
  context.kind = kind;
  context.featureId = id;
  context.bcType = type;
  context.mapId = std::move(mapId);
  atts.GetIntValue(kind, id, "Auto assign layer", context.elevationTest);
  return context;
}

}  // namespace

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
