/*
 * Finds and draws the calibration targets of a coverage's points, arcs, arc groups and polygons. A
 * replaceable answering object, held in one function-local static, decides whether a feature has a
 * target and with what values; the lookups here pass its answers on. Drawing first recomputes the
 * mean target size into the shared target settings, then visits the features kind by kind and can
 * stop at Escape.
 */
#include "map/targets/CoverageTargets.h"

#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "platform/BusyState.h"
#include "plots/observe/ObservationServices.h"

namespace {

std::unique_ptr<EObservationTargets>& installed() {
  static std::unique_ptr<EObservationTargets> targets = std::make_unique<EObservationTargets>();
  return targets;
}
const EObservationTargets& answers() { return *installed(); }

bool hasTarget(obTargetValues value, obTargetValues& target) {
  // The values are handed over even when there is no target, so the caller's earlier ones do not
  // survive a false result.
  target = value;
  return target.hasTarget;
}

const coveragerec* coverageOr(const coveragerec* coverage) { return coverage ? coverage : feGetActiveCoverage(); }

void drawTarget(const obTargetFeature& feature, const obTargetValues& target, const drColor* colour,
                ETargetCanvas& canvas) {
  DrawCalibrationTarget(GetTargetLocation(feature), target.computed, target.observed, target.interval,
                        target.outsideTimes, colour, canvas);
}

}  // namespace

void obSetObservationTargets(std::unique_ptr<EObservationTargets> targets) {
  // The holder is never left empty: null puts a plain EObservationTargets back, so answers() can
  // dereference without a check.
  installed() = targets ? std::move(targets) : std::make_unique<EObservationTargets>();
}

void obGetObsPointIntervals(const coveragerec* coverage, std::vector<double>& intervals,
                            std::vector<double>& stdDevs) {
  answers().ObsPointIntervals(coverage, intervals, stdDevs);
}
bool obGetPointTarget(const fpointrec* p, obTargetValues& t) { return hasTarget(answers().PointTarget(p), t); }
bool obGetArcTarget(const farcrec* a, obTargetValues& t) { return hasTarget(answers().ArcTarget(a), t); }
bool obGetArcGroupTarget(const farcgrouprec* g, obTargetValues& t) { return hasTarget(answers().ArcGroupTarget(g), t); }
bool obGetPolygonTarget(const fpolyrec* p, obTargetValues& t) { return hasTarget(answers().PolygonTarget(p), t); }

Point3d GetArcGroupTargetPoint(const farcgrouprec& group) {
  // The target sits at the end node of the group's first arc; a group without arcs gives a default
  // Point3d.
  const farcrec* first = group.arcLinks ? group.arcLinks->arc : nullptr;
  const fpointrec* end = first ? first->endNode : nullptr;
  return end ? Point3d{end->x, end->y, end->z} : Point3d{};
}

Point3d GetTargetLocation(const obTargetFeature& f) {
  // The first pointer set decides; drawing sets just one per feature.
  if (f.point) return {f.point->x, f.point->y, f.point->z};
  if (f.arc) return f.arc->labelPoint;
  if (f.group) return GetArcGroupTargetPoint(*f.group);
  if (f.polygon) return f.polygon->labelPoint;
  return {};
}

int FindMeasurementIndex(const coveragerec* coverage, const std::string& name) {
  return obGetMeasurementIndex(coverage, name);
}

void ComputeMeanTargetSize(const coveragerec* coverage) {
  coverage = coverageOr(coverage);
  if (!coverage) return;
  std::vector<double> intervals, stdDevs;
  obGetObsPointIntervals(coverage, intervals, stdDevs);
  // With statistic 0, intervals 4 and 6 give a mean of 5. Otherwise twice each deviation counts
  // instead: 1 and 2 give (2 + 4) / 2 = 3.
  const bool deviations = obTargetSettings().statistic != 0;
  double sum = 0.0;
  for (std::size_t i = 0; i < intervals.size(); ++i)
    sum += deviations ? 2.0 * (i < stdDevs.size() ? stdDevs[i] : 0.0) : intervals[i];
  obTargetSettings().normaliser = intervals.empty() ? 0.0 : sum / double(intervals.size());
}

void DrawCoverageTargets(const coveragerec* coverage, const drColor* colour, ETargetCanvas& canvas, bool* stopped) {
  coverage = coverageOr(coverage);
  if (!coverage) return;
  canvas.SetProjectionMode(1);
  ComputeMeanTargetSize(coverage);
  // After each target drawn: whether the caller asked to stop at Escape and it is down.
  const auto stop = [stopped] { return stopped && (*stopped = ouEscapePressed() != 0); };
  // Without a stopped pointer the key is not read at all; with one, the flag is written only after
  // a target has been drawn.
  const auto draw = [&](const obTargetFeature& feature, const obTargetValues& target) {
    drawTarget(feature, target, colour, canvas);
    return stop();
  };
  obTargetValues target;
  // Only Escape sets done, as a feature without a target never reaches draw. Once set it ends this
  // loop and skips the later ones, and the projection mode is still put back at the end.
  bool done = false;
  for (const fpointrec* p = coverage->points.head; p && !done; p = p->next)
    done = obGetPointTarget(p, target) && draw({p, nullptr, nullptr, nullptr}, target);
  for (const farcrec* a = coverage->arcs.head; a && !done; a = a->next)
    done = obGetArcTarget(a, target) && draw({nullptr, a, nullptr, nullptr}, target);
  for (const farcgrouprec* g = coverage->arcGroups.head; g && !done; g = g->next)
    done = obGetArcGroupTarget(g, target) && draw({nullptr, nullptr, g, nullptr}, target);
  for (const fpolyrec* p = coverage->polygons.head; p && !done; p = p->next)
    done = obGetPolygonTarget(p, target) && draw({nullptr, nullptr, nullptr, p}, target);
  canvas.SetProjectionMode(0);
}
