#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "geom/borehole/Borehole.h"

bool gnConvertBoreholeCoordinates(boreholerec& borehole, const ECoordinateSystem& from,
                                  const ECoordinateSystem& to) {
  PointConversionRun run(from, to, nullptr, 0);
  run.Convert(borehole.top);
  run.Convert(borehole.bottom);
  for (contactrec* contact = borehole.contacts; contact && run.Ok(); contact = contact->below)
    run.Convert(contact->x, contact->y, contact->z);
  for (Point3d& sample : borehole.samplePoints)
    if (!run.Convert(sample)) break;
  borehole.rebuildFlags = BH_REBUILD_ALL;
  return run.Ok();
}
