#include "app/transform/KindConversions.h"

#include "app/transform/ObjectCoordConversion.h"
#include "geom/scatter/ScatterSet.h"

namespace {

template <class Object, class Convert>
bool stopAtFirstFailure(const std::vector<Object*>& objects, Convert convert) {
  for (Object* object : objects)
    if (!convert(*object)) return false;
  return true;
}

template <class Object, class Convert>
bool lastResultCounts(const std::vector<Object*>& objects, Convert convert) {
  bool converted = true;
  for (Object* object : objects) converted = convert(*object);
  return converted;
}

}  // namespace

bool gnConvertTins(const std::vector<tinrec*>& tins, const ECoordinateSystem& from, const ECoordinateSystem& to,
                   bool progress) {
  return stopAtFirstFailure(tins, [&](tinrec& tin) { return gnConvertTinCoordinates(tin, from, to, progress); });
}

bool gnConvertBoreholes(const std::vector<boreholerec*>& boreholes, const ECoordinateSystem& from,
                        const ECoordinateSystem& to) {
  return lastResultCounts(boreholes,
                          [&](boreholerec& borehole) { return gnConvertBoreholeCoordinates(borehole, from, to); });
}

bool gnConvertSolids(const std::vector<solidrec*>& solids, const ECoordinateSystem& from, const ECoordinateSystem& to,
                     bool progress) {
  return lastResultCounts(solids,
                          [&](solidrec& solid) { return gnConvertSolidCoordinates(solid, from, to, progress); });
}

bool gnConvertScatterSets(const std::vector<scatterrec*>& sets, const ECoordinateSystem& from,
                          const ECoordinateSystem& to, bool progress) {
  return stopAtFirstFailure(sets, [&](scatterrec& set) {
    return set.kind == SCATTER_KIND_2D ? gnConvert2DScatterCoordinates(set, from, to, progress)
                                       : gnConvert3DScatterCoordinates(set, from, to, progress);
  });
}

bool gnConvertCoverages(const std::vector<coveragerec*>& coverages, const ECoordinateSystem& from,
                        const ECoordinateSystem& to, bool progress) {
  return lastResultCounts(coverages, [&](coveragerec& coverage) {
    return gnConvertCoverageCoordinates(coverage, from, to, progress);
  });
}
