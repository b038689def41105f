/*
 * Walks the coverage list and hands the scan the location of each point and node. A well point
 * that uses its screen adds a second location at the same x and y, with the screen bottom as z.
 */
#include "map/conmod/CoverageExtents.h"

#include <string>

#include "core/view/DataExtents.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

namespace {

bool screenBottom(const ECovAtts& atts, int id, double& bottom) {
  std::string type;
  int useScreen = 0;
  return atts.GetStringValue(FK_POINT, id, "Type", type) && type == "well" &&
         atts.GetIntValue(FK_POINT, id, "Use screen", useScreen) && useScreen != 0 &&
         atts.GetDoubleValue(FK_POINT, id, "Bot. scr.", bottom);
}

}  // namespace

void fcAddCoverageExtents(maExtentsScan& scan) {
  for (const coveragerec* c = feCoverageList.head; c; c = c->next) {
    if (!scan.everyObject() && !c->visible) continue;
    const ECovAtts* atts = fcGetCoverageAtts(c);
    for (const fpointlist* list : {&c->points, &c->nodes})
      for (const fpointrec* p = list->head; p; p = p->next) {
        scan.add({p->x, p->y, p->z});
        double bottom = 0.0;
        // Nodes carry no attribute rows, so the points list alone is asked. A well at z 5 with
        // bottom -20 adds both heights.
        if (atts && list == &c->points && p->info && screenBottom(*atts, p->info->id, bottom))
          scan.add({p->x, p->y, bottom});
      }
  }
}
