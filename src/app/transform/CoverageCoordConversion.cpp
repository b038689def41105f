#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/FeatureRecords.h"

// The node list holds the arcs' vertices too, so the arcs follow their records; feature points
// move with them, or they would be left in the old system.
bool utConvertCoverageCoordinates(coveragerec& coverage, const ECoordinateSystem& from, const ECoordinateSystem& to,
                                  bool progress) {
  PointConversionRun run(from, to, progress ? "Performing coverage coordinate conversion..." : nullptr,
                         coverage.points.count + coverage.nodes.count);
  for (fpointlist* list : {&coverage.nodes, &coverage.points})
    for (fpointrec* p = list->head; p; p = p->next) run.Convert(p->x, p->y, p->z);
  feSetMapDisplayDirty();
  return run.Ok();
}
