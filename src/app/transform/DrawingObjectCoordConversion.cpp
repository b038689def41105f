/*
 * Moves the project's drawing objects point by point, in place. One run spans lines, shapes and
 * texts in that order, so with texts present the last anchor decides the result.
 */
#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "edit/drawing/DrawingObjects.h"

bool gnConvertDrawingObjectCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  PointConversionRun run(from, to, nullptr, 0, PointConversionRun::GoOn);
  for (auto& line : mwDrawingList(DrawingListKind::Lines))
    for (DrawingVertex& vertex : line->vertices) run.Convert(vertex.at);
  for (auto& shape : mwDrawingList(DrawingListKind::Shapes))
    for (Point3d& corner : shape->corners) run.Convert(corner);
  for (auto& text : mwDrawingList(DrawingListKind::Texts)) run.Convert(text->anchor);
  return run.Ok();
}
