/*
 * Decides whether two coordinate systems can be converted and records the needed steps as flags.
 * csPlanConversion settles units and vertical datum first, then tests datum family and ellipsoid
 * only if a horizontal step is needed. It reads the shared csLocalTransform, so the answer for a
 * local system depends on the transform set at that moment.
 */
#include "gis/coords/CheckConvertible.h"

#include "base/Messages.h"
#include "gis/coords/CoordState.h"

namespace {

bool sameHorizontalSystem(const ECoordinateSystem& a, const ECoordinateSystem& b) {
  return a.horizDatum == b.horizDatum && a.zone == b.zone && a.geoLat == b.geoLat && a.geoLon == b.geoLon &&
         a.ellipse == b.ellipse;
}

bool needsHorizontalConversion(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  // With a local system on either side, differing datums or zones are irrelevant; only the
  // transform counts.
  if (from.isLocal() || to.isLocal()) return !csLocalTransform.isIdentity();
  return !sameHorizontalSystem(from, to);
}

// Local and CPP planes take the datum family of the system on the other side.
bool takesOtherSidesDatum(const ECoordinateSystem& system) { return system.isLocal() || system.isCPP(); }

}  // namespace

bool csPlanConversion(const ECoordinateSystem& from, const ECoordinateSystem& to, csConversionPlan& plan) {
  plan = csConversionPlan();
  plan.horizontal = needsHorizontalConversion(from, to);
  plan.horizUnitsDiffer = from.horizUnits != to.horizUnits;
  plan.vertUnitsDiffer = from.vertUnits != to.vertUnits;
  plan.verticalShift =
      from.vertDatum != to.vertDatum && from.vertDatum != CS_VERT_LOCAL && to.vertDatum != CS_VERT_LOCAL;
  if (plan.horizontal) {
    bool fromDatum = from.isDatumBased();
    bool toDatum = to.isDatumBased();
    // The plane copies the other side's family, so a CPP plane against a NAD 83 system counts as
    // datum-based and passes the test below.
    if (takesOtherSidesDatum(from)) {
      fromDatum = toDatum;
    } else if (takesOtherSidesDatum(to)) {
      toDatum = fromDatum;
    }
    if (fromDatum != toDatum) {
      utMessage(MSG_ERROR, "Unable to convert between NAD and non-NAD systems.");
      return false;
    }
    if (!fromDatum && from.ellipse != to.ellipse) {
      utMessage(MSG_ERROR, "Unable to convert between different ellipsoids.");
      return false;
    }
    plan.datumShift = fromDatum;
    return true;
  }
  // Without a horizontal step, the shift needs the source's position on the earth, which a local
  // system cannot give.
  if (plan.verticalShift && from.isLocal()) {
    utMessage(MSG_ERROR,
              "Unable to do vertical conversion. You must define a horizontal system to do the vertical conversion.");
    return false;
  }
  return true;
}

bool csCheckConvertible(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  csConversionPlan plan;
  return csPlanConversion(from, to, plan);
}
