#include "models/observations/results/FeatureFlowSources.h"

#include <memory>

#include "base/text/GuidText.h"
#include "edit/selection/MapSelections.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/tree/FlowBudgetSources.h"
#include "models/observations/results/Mf2kObservationResults.h"

namespace {

// A selected object: its id and the coordinates its observation key carries.
struct keyedObject {
  int id = 0;
  double x = 0.0, y = 0.0;
};

template <typename Record>
const Record* findById(const Record* head, int id) {
  for (const Record* r = head; r; r = r->next)
    if (r->id == id) return r;
  return nullptr;
}

// The selected objects of the kind in the coverage, in the order they were selected; an arc group
// keys at the origin, arcs and polygons at their label points.
std::vector<keyedObject> selectedObjects(const coveragerec& coverage, plFeatureKind kind) {
  std::vector<keyedObject> objects;
  switch (kind) {
    case plFeatureKind::Point:
      for (const fpointrec* p : feSelectedFeaturePoints(&coverage, SE_FEATURE_POINTS))
        objects.push_back({p->info->id, p->x, p->y});
      break;
    case plFeatureKind::ArcGroup:
      for (int id : seGetSelectedFeatureArcGroups())
        if (findById(coverage.arcGroups.head, id)) objects.push_back({id, 0.0, 0.0});
      break;
    case plFeatureKind::Arc:
      for (int id : seGetSelectedFeatureArcs())
        if (const farcrec* a = findById(coverage.arcs.head, id)) objects.push_back({id, a->labelPoint.x, a->labelPoint.y});
      break;
    case plFeatureKind::Polygon:
      for (int id : seGetSelectedFeaturePolys())
        if (const fpolyrec* p = findById(coverage.polygons.head, id))
          objects.push_back({id, p->labelPoint.x, p->labelPoint.y});
      break;
  }
  return objects;
}

int tableKind(plFeatureKind kind) {
  switch (kind) {
    case plFeatureKind::Point: return FK_POINT;
    case plFeatureKind::ArcGroup: return FK_ARCGROUP;
    case plFeatureKind::Arc: return FK_ARC;
    case plFeatureKind::Polygon: return FK_POLYGON;
  }
  return FK_POINT;
}

class FeatureFlowSources : public EGridFlowBudget {
 public:
  bool SelectedFeatures(plFeatureKind kind, plFeatureSelection& selection) const override {
    const coveragerec* coverage = feGetActiveCoverage();
    if (!coverage) return false;
    const ECovAtts* atts = fcGetCoverageAtts(coverage);
    selection = {};
    selection.hasAttributes = atts != nullptr;
    selection.coverageGuid = utGuidToText(coverage->guid);
    selection.transientObservedFlow = atts && atts->HasTransObservedFlowOnly();
    const int table = tableKind(kind);
    for (const keyedObject& o : selectedObjects(*coverage, kind)) {
      plFlowFeature feature;
      feature.id = o.id, feature.x = o.x, feature.y = o.y;
      if (atts) {
        feature.hasRow = atts->FindRow(table, o.id) >= 0;
        atts->GetStringValue(table, o.id, "Type", feature.type);
        // Only a transient coverage keeps series ids in "Obs. flow rate"; a steady one keeps rates.
        if (selection.transientObservedFlow) atts->GetIntValue(table, o.id, "Obs. flow rate", feature.observedSeries);
        atts->GetDoubleValue(table, o.id, "Obs. flow interval", feature.observedInterval);
      }
      selection.objects.push_back(feature);
    }
    return true;
  }

  // The simulated equivalents of the key in the active MODFLOW solution's results, by time text.
  bool ComputedFeatureFlows(const std::string& key, plTimedFlows& flows) const override {
    EObsTimeTable times;
    if (!obCopyModflowResults(key, times)) return false;
    flows.clear();
    for (const auto& [time, values] : times)
      if (values.size() > OB_SIMULATED) flows.emplace_back(time, values[OB_SIMULATED]);
    return true;
  }
};

}  // namespace

void obInstallFlowPlotSources() { plSetFlowPlotSources(std::make_unique<FeatureFlowSources>()); }
