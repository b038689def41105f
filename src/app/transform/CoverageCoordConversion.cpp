#include <string>

#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "models/observations/FlowObservationFiles.h"

namespace {

// A MODFLOW well places its screen only when asked to; the FEMWATER and WASH123D wells always do.
bool screenFollows(const ECovAtts& atts, int id) {
  std::string type;
  if (!atts.GetStringValue(FK_POINT, id, "Type", type) || type != "well") return false;
  const std::string model = atts.GetConModName();
  if (model == "FEMWATER" || model == "WASH123D") return true;
  int useScreen = 0;
  return model == "MODFLOW" && atts.GetIntValue(FK_POINT, id, "Use screen", useScreen) && useScreen != 0;
}

// The screen's elevations are heights at the well, so each goes through the conversion as the z of
// a point at the well's place before it moved.
void convertScreen(ECovAtts& atts, int id, double x, double y, PointConversionRun& run) {
  for (const char* name : {"Top scr.", "Bot. scr."}) {
    double z = 0.0;
    if (!atts.GetDoubleValue(FK_POINT, id, name, z)) continue;
    double px = x, py = y;
    if (run.Convert(px, py, z)) atts.SetDoubleValue(FK_POINT, id, name, z);
  }
}

}  // namespace

// The node list holds the arcs' vertices too, so the arcs follow their records; feature points
// move with them, or they would be left in the old system.
bool gnConvertCoverageCoordinates(coveragerec& coverage, const ECoordinateSystem& from, const ECoordinateSystem& to,
                                  bool progress) {
  ECovAtts* atts = fcGetCoverageAtts(&coverage);
  if (!atts) return false;
  PointConversionRun run(from, to, progress ? "Performing coverage coordinate conversion..." : nullptr,
                         coverage.points.count + coverage.nodes.count);
  for (fpointlist* list : {&coverage.points, &coverage.nodes})
    for (fpointrec* p = list->head; p && run.Ok(); p = p->next) {
      if (!p->info) continue;  // a vertex: the second pass
      const double x = p->x, y = p->y;
      if (run.Convert(p->x, p->y, p->z) && list == &coverage.points && screenFollows(*atts, p->info->id))
        convertScreen(*atts, p->info->id, x, y, run);
    }
  for (fpointrec* p = coverage.nodes.head; p && run.Ok(); p = p->next)
    if (!p->info) run.Convert(p->x, p->y, p->z);
  for (farcrec* arc = coverage.arcs.head; arc; arc = arc->next) feComputeArcLabelPoint(&coverage, arc);
  for (fpolyrec* polygon = coverage.polygons.head; polygon; polygon = polygon->next)
    feComputePolygonCentroid(polygon);
  feSetMapDisplayDirty();
  obDeleteFlowObsFiles();
  return run.Ok();
}
