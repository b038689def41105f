/*
 * Derives the slider scales and starting parameters of the variogram editor from its copy of the
 * kriging record. The largest distance and gamma of the experimental variograms set the scales,
 * and new structures take fixed fractions of them, so a variogram should exist before the first
 * structure is made. Selections are indices into the record's vectors and are checked before a
 * structure is changed.
 */
#include "geom/scatter/kriging/VariogramEditorState.h"

#include <algorithm>

#include "base/Messages.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/ExpVariogram.h"

namespace {

// True when the set has no point or every point has the same value.
bool valuesAllEqual(const scatterrec& set) {
  // A single point counts as equal too, since there is nothing to compare it with; the comparison
  // is exact, without a tolerance.
  const vertexrec* first = set.points.head;
  if (!first) return true;
  for (const vertexrec* v = first->next; v; v = v->next)
    if (v->scalarValue != first->scalarValue) return false;
  return true;
}

}  // namespace

void krSliderScales(const EKrigingData& data, double& rangeScale, double& contributionScale, double& nuggetScale) {
  if (data.expVariograms.empty()) {
    contributionScale = 100.0;
    rangeScale = 66.7;
    nuggetScale = 80.0;
    return;
  }
  // The last variogram only seeds the maxima; the loop visits it again and adds headroom. One
  // variogram with gamma 8 and distance 100 gives scales of 10 and 150. The nugget scale keeps the
  // caller's value here.
  contributionScale = data.expVariograms.back()->maxGamma;
  rangeScale = data.expVariograms.back()->maxDistance;
  for (const auto& v : data.expVariograms) {
    contributionScale = std::max(contributionScale, 1.25 * v->maxGamma);
    rangeScale = std::max(rangeScale, 1.5 * v->maxDistance);
  }
}

void krScalesForStructure(krVariogramEditor& e) {
  if (e.selectedStructure < 0 || e.selectedStructure >= static_cast<int>(e.data.structures.size())) return;
  const EVariogramStructure& s = *e.data.structures[e.selectedStructure];
  if (!e.data.expVariograms.empty()) {
    krSliderScales(e.data, e.rangeScale, e.contributionScale, e.nuggetScale);
    // Each scale must reach at least twice the structure's value, so the slider stands no further
    // than its middle: a range of 90 lifts a range scale of 150 to 180.
    e.nuggetScale = std::max(e.nuggetScale, 2.0 * s.nugget);
    e.contributionScale = std::max(e.contributionScale, 2.0 * s.contribution);
    e.rangeScale = std::max(e.rangeScale, 2.0 * s.range);
  } else {
    e.contributionScale = 2.0 * s.contribution;
    e.rangeScale = 2.0 * s.range;
    e.nuggetScale = 2.0 * s.contribution;
  }
  // For Power the range is the exponent of the distance, not a length, so its scale is fixed at 2
  // whatever was worked out above.
  if (s.modelType == KR_POWER) {
    e.rangeScale = 2.0;
    e.contributionScale *= 0.1;
  }
}

bool krNewExpVariogram(krVariogramEditor& e, bool showDialog) {
  if (!e.set || valuesAllEqual(*e.set)) {
    utMessage(MSG_WARNING, "All data set values are equal. Can not create experimental variogram.");
    return false;
  }
  auto variogram = std::make_unique<EExpVariogram>();
  variogram->azimuthBandwidth = e.data.searchRadius;
  const int count = static_cast<int>(e.data.expVariograms.size());
  if (showDialog) {
    // Returning before the append leaves the record and the selection untouched, also when no
    // dialog is installed.
    if (!e.runVariogramDialog || !e.runVariogramDialog(*variogram, e.is2D, count + 1)) return false;
  } else {
    variogram->name = krExpVariogramName(count, variogram->variogramType);
  }
  e.data.expVariograms.push_back(std::move(variogram));
  // The count was taken before the append, so it is the new variogram's index.
  e.selectedVariogram = count;
  krComputeExpVariogram(e.set, e.is2D, *e.data.expVariograms.back());
  return true;
}

void krNewStructure(krVariogramEditor& e) {
  e.data.structures.push_back(std::make_unique<EVariogramStructure>());
  e.selectedStructure = static_cast<int>(e.data.structures.size()) - 1;
  // The scales must be fresh before the fractions below are taken. Without variograms the defaults
  // give contribution 50, range 33.35 and nugget 0.8.
  krSliderScales(e.data, e.rangeScale, e.contributionScale, e.nuggetScale);
  EVariogramStructure& s = *e.data.structures.back();
  s.contribution = 0.5 * e.contributionScale;
  s.range = 0.5 * e.rangeScale;
  s.nugget = 0.01 * e.nuggetScale;
}

void krStandardVariogram(krVariogramEditor& e) {
  // Without a dialog the name is built from the count before the append, 0 here, so it is built
  // again with 1.
  if (e.data.expVariograms.empty() && e.set && krNewExpVariogram(e, false))
    e.data.expVariograms.back()->name = krExpVariogramName(1, e.data.expVariograms.back()->variogramType);
  if (e.data.structures.empty()) krNewStructure(e);
}

void krSetStructureModel(krVariogramEditor& e, int modelType) {
  if (e.selectedStructure < 0 || e.selectedStructure >= static_cast<int>(e.data.structures.size())) return;
  EVariogramStructure& s = *e.data.structures[e.selectedStructure];
  s.modelType = modelType;
  // Starting again from the variograms keeps the factor 0.1 below from piling up when Power is
  // chosen repeatedly. Without variograms the contribution scale becomes 10 and the contribution
  // 5.
  krSliderScales(e.data, e.rangeScale, e.contributionScale, e.nuggetScale);
  if (modelType != KR_POWER) return;
  e.rangeScale = 2.0;
  e.contributionScale *= 0.1;
  s.contribution = e.contributionScale / 2.0;
  s.range = 1.0;
}
