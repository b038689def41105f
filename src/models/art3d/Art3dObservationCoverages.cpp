/*
 * Walks the global coverage list for coverages with observation measurements. Listing, counting
 * and lookup by GUID accept a measurement for any model, whereas the automatic pick insists on one
 * for ART3D, so a coverage can be listed without being a candidate for the pick.
 */
#include "models/art3d/Art3dObservationCoverages.h"

#include "base/text/GuidText.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

namespace {

bool hasArt3dMeasurement(const coveragerec* coverage) {
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  const int count = fcCountObservations(atts);
  for (int i = 0; i < count; ++i) {
    std::string model;
    // One matching measurement is enough; one whose model cannot be read is passed over.
    if (atts->GetObsMeasureModel(i, model) && model == "ART3D") return true;
  }
  return false;
}

}  // namespace

// The pointers lead to the list's own records, so they must not outlive the coverages.
std::vector<const coveragerec*> artObservationCoverages() {
  std::vector<const coveragerec*> coverages;
  for (const coveragerec* c = feCoverageList.head; c; c = c->next)
    if (fcCountObservations(fcGetCoverageAtts(c)) > 0) coverages.push_back(c);
  return coverages;
}

int artCountObservationCoverages() { return static_cast<int>(artObservationCoverages().size()); }

std::string artPickObservationCoverage() {
  for (const coveragerec* c = feCoverageList.head; c; c = c->next)
    if (hasArt3dMeasurement(c)) return utGuidToText(c->guid);
  return {};
}

const coveragerec* artFindObservationCoverage(const std::string& guidText) {
  for (const coveragerec* c : artObservationCoverages())
    if (utGuidToText(c->guid) == guidText) return c;
  return nullptr;
}
