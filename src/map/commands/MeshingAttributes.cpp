/*
 * Copies meshing settings from the attribute tables of a coverage into its polygon and point
 * records, or frees the point refinements again. Polygons are handled first, then points, and both
 * need the coverage's attribute set; freeing does not.
 */
#include "map/commands/MeshingAttributes.h"

#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointRefinement.h"

namespace {

constexpr int kMeshingAttributesPavingType = 3;

void transferPolygonOptions(const ECovAtts& atts, coveragerec* coverage) {
  const bool fromTable = atts.GetArealTypes().count("Meshing options") > 0;
  const fpolyrec* universal = coverage->polygons.head;
  for (fpolyrec* p = universal ? universal->next : nullptr; p; p = p->next) {
    // Without the option only type and bias are set; the material stays as it was.
    if (!fromTable) {
      p->props.meshType = kMeshingAttributesPavingType;
      p->props.factor = 1.0;  // the bias
      continue;
    }
    // Each field keeps its value when the row or the column is missing.
    atts.GetDoubleValue(FK_POLYGON, p->id, "Bias", p->props.factor);
    atts.GetIntValue(FK_POLYGON, p->id, "Mesh opts.", p->props.meshType);
    atts.GetIntValue(FK_POLYGON, p->id, "Material", p->props.materialId);
  }
}

void transferPointRefinement(const ECovAtts& atts, coveragerec* coverage) {
  for (fpointrec* p = coverage->points.head; p; p = p->next) {
    int refine = 0;
    // The info record is tested first because its id is the key of the table row. A missing value
    // and a stored 0 both leave the point without a new refinement record.
    if (!p->info || !atts.GetIntValue(FK_POINT, p->info->id, "Refine", refine) || refine == 0) continue;
    fpointrefinerec* record = feMakePointRefinement(p);
    record->refine = refine;
    // When this value is missing, the size already in the record stands.
    atts.GetDoubleValue(FK_POINT, p->info->id, "Elem. size", record->elementSize);
  }
}

}  // namespace

bool feTransferMeshingAttributes(coveragerec* coverage, bool transfer) {
  if (!coverage) return false;
  if (!transfer) {
    for (fpointrec* p = coverage->points.head; p; p = p->next) feFreePointRefinement(p);
    return true;
  }
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!atts) return false;
  transferPolygonOptions(*atts, coverage);
  transferPointRefinement(*atts, coverage);
  return true;
}
