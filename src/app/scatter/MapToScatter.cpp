/*
 * Copies map coverages into CoveragePoints forms and passes them as one batch to the scatter
 * conversion. The command takes its coverages from the tree selection or falls back to the active
 * one, reads each into a form of its own, and hands over pointers to those forms. The coverage
 * records themselves are only read here.
 */
#include "app/scatter/MapToScatter.h"

#include <utility>

#include "app/scatter/CoveragePointsToScatter.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

CoveragePoints scReadCoveragePoints(const coveragerec* coverage) {
  CoveragePoints form;
  form.name = coverage->name;
  // A point without an info record is skipped, because its id, the key into the attribute table,
  // comes from that record.
  for (const fpointrec* p = coverage->points.head; p; p = p->next)
    if (p->info) form.points.push_back({p->x, p->y, p->z, p->info->id, false});
  for (const fpointrec* n = coverage->nodes.head; n; n = n->next)
    if (n->type == 'n' && n->info) form.nodes.push_back({n->x, n->y, n->z, n->info->id, false});
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  form.hasAttributes = atts != nullptr;
  // Without an attribute set the form keeps its points and nodes, with an empty table and no
  // measurements.
  if (!atts) return form;
  form.pointAttributes = *atts->GetTable(FK_POINT);
  for (int index = 0; index < atts->GetNumObservationTypes(); ++index) {
    ObservationMeasurement measurement;
    atts->GetObsMeasureName(index, measurement.name);
    atts->GetObsMeasureModel(index, measurement.model);
    atts->IsObsMeasureSeries(index, measurement.transient);
    form.measurements.push_back(std::move(measurement));
  }
  return form;
}

void scMapTo2DScatterPoints(bool fromTree) {
  std::vector<ETreeItem*> items;
  if (fromTree) ptGetSelectedItems(items);
  std::vector<const coveragerec*> chosen;
  for (ETreeItem* item : items)
    if (const auto* cover = dynamic_cast<const ETreeItemCover*>(item); cover && cover->Coverage())
      chosen.push_back(cover->Coverage());
  // Without a selection (the explorer's menu over an item not selected) the active coverage is meant.
  if (items.empty())
    if (const coveragerec* active = feGetActiveCoverage()) chosen.push_back(active);
  std::vector<CoveragePoints> forms;
  for (const coveragerec* coverage : chosen) forms.push_back(scReadCoveragePoints(coverage));
  // Pointers are taken only once forms has its final size; a later push_back could reallocate it
  // and leave them dangling.
  std::vector<CoveragePoints*> list;
  for (CoveragePoints& form : forms) list.push_back(&form);
  // A selection holding no coverage ends here: items is then not empty, so the active coverage was
  // not used instead.
  if (list.empty()) return;
  // Each conversion marks the project modified once its name is given: a Cancel changes nothing.
  scConvertCoveragesToScatterSets(list);
  drRequestRedraw(0);
}
