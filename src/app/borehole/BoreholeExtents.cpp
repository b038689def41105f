#include "app/borehole/BoreholeExtents.h"

#include "core/view/DataExtents.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"

namespace {

constexpr int kBoreholeExtentsRank = 4;

void addBoreholes(maExtentsScan& scan) {
  if (scan.part() != kExtentsAllParts) return;
  const double half = bhGetDisplayOptions().width / 2;
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    if (!scan.everyObject() && !b->visible) continue;
    for (const contactrec* c = b->contacts; c; c = c->below) {
      scan.add({c->x - half, c->y - half, c->z});
      scan.add({c->x + half, c->y + half, c->z});
    }
    for (const Point3d& p : b->samplePoints) scan.add(p);
  }
}

}  // namespace

void bhRegisterBoreholeExtents() { maRegisterExtentsProvider("boreholes", kBoreholeExtentsRank, addBoreholes); }
