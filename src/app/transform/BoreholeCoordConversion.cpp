#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "geom/borehole/Borehole.h"

// A borehole's points do not depend on each other, so a refused point does not hold back the rest.
bool gnConvertBoreholeCoordinates(boreholerec& borehole, const ECoordinateSystem& from,
                                  const ECoordinateSystem& to) {
  PointConversionRun run(from, to, nullptr, 0, PointConversionRun::GoOn);
  run.Convert(borehole.top);
  run.Convert(borehole.bottom);
  for (contactrec* contact = borehole.contacts; contact; contact = contact->below)
    run.Convert(contact->x, contact->y, contact->z);
  for (Point3d& sample : borehole.samplePoints) run.Convert(sample);
  borehole.rebuildFlags = BH_REBUILD_ALL;
  return run.Ok();
}
