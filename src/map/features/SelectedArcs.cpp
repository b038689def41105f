/*
 * Collects the selected arcs in one walk of the coverage's arc list. The result points to the
 * coverage's own records, so it must not outlive them.
 */
#include "map/features/SelectedArcs.h"

#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

std::vector<farcrec*> seListSelectedFeatureArcs(const coveragerec* coverage) {
  if (!coverage) coverage = feGetActiveCoverage();
  std::vector<farcrec*> arcs;
  if (!coverage) return arcs;
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (arc->selected) arcs.push_back(arc);
  return arcs;
}
