#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "geom/xsect/records/XSection.h"

namespace {

void convertTriList(trilistrec* list, PointConversionRun& run) {
  if (!list) return;
  for (Point3d& point : list->points) run.Convert(point);
  soComputeTriListExtents(list);
}

}  // namespace

// A section through the 3D grid follows the grid's cells, which the conversion lays out anew, so it
// cannot be moved with its points; the other sections can.
bool gnConvertXSectionCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  PointConversionRun run(from, to, nullptr, 0, PointConversionRun::GoOn);
  xsectrec* next = nullptr;
  for (xsectrec* section = xsGetFirstXSection(); section; section = next) {
    next = section->next;
    if (section->sourceKind == XSECT_GRID) {
      xsDeleteXSection(section);
      utMessage(MSG_WARNING, "The Xsection is not valid for the converted grid and has been deleted.");
      continue;
    }
    for (xlayerrec* layer = section->layers; layer; layer = layer->next) {
      convertTriList(layer->sectionList, run);
      convertTriList(layer->arrowList, run);
    }
    run.Convert(section->centre);
    section->displayFlags = -1;
  }
  return run.Ok();
}
