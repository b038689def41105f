#include "app/borehole/BoreholeExtents.h"

#include "core/view/DataExtents.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "map/bhxsect/BhXSect.h"

namespace {

constexpr int kBoreholeExtentsRank = 4, kBoreholeXSectExtentsRank = 5;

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

// A shown section counts by the tops and bottoms of its two boreholes, shown or not.
void addBoreholeXSects(maExtentsScan& scan) {
  if (scan.part() != kExtentsAllParts) return;
  for (const bhxsectrec& section : bxGetXSectList()) {
    if (!scan.everyObject() && !section.visible) continue;
    for (const boreholerec* end : {section.leftHole, section.rightHole})
      if (end && end->contacts) {
        scan.add(end->top);
        scan.add(end->bottom);
      }
  }
}

}  // namespace

void bhRegisterBoreholeExtents() {
  maRegisterExtentsProvider("boreholes", kBoreholeExtentsRank, addBoreholes);
  maRegisterExtentsProvider("borehole cross sections", kBoreholeXSectExtentsRank, addBoreholeXSects);
}
