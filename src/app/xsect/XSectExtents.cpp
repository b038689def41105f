/*
 * Feeds the points of the cross sections' triangle lists to the data-extents scan. Hidden sections
 * take part only when the scan asks for every object.
 */
#include "app/xsect/XSectExtents.h"

#include "core/geometry/TriList.h"
#include "core/view/DataExtents.h"
#include "geom/xsect/records/XSection.h"

namespace {

constexpr int kXSectionExtentsRank = 3;

void addSections(maExtentsScan& scan) {
  for (const xsectrec* s = xsGetFirstXSection(); s; s = s->next) {
    if (!scan.everyObject() && !s->visible) continue;
    // The index stays below both the stated count and the vector's size.
    for (const xlayerrec* layer = s->layers; layer; layer = layer->next)
      for (const trilistrec* list = layer->sectionList; list; list = list->next)
        for (int i = 0; i < list->numPoints && i < static_cast<int>(list->points.size()); ++i) scan.add(list->points[i]);
  }
}

}  // namespace

void xsRegisterXSectionExtents() { maRegisterExtentsProvider("cross sections", kXSectionExtentsRank, addSections); }
