#pragma once
// The calibration targets of a coverage: what the observation module answers for each feature (an
// interface until observation results are read: without one no feature has a target), the mean
// target size that makes a coverage's targets comparable, and the drawing of all its targets.
#include <memory>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "map/targets/TargetSymbol.h"

class coveragerec;
struct farcgrouprec;
struct farcrec;
struct fpointrec;
struct fpolyrec;

// A target value that is absent.
inline constexpr double kNoTargetValue = -9999999.0;

// A feature's target; values of kNoTargetValue are absent.
struct obTargetValues {
  bool hasTarget = false;
  double observed = kNoTargetValue, computed = kNoTargetValue, interval = kNoTargetValue;
  bool outsideTimes = false;  // the current time lies outside a transient observation's times
  std::string model;          // the model whose results gave the values ("MT3DMS" for mass fluxes)
};

class EObservationTargets {
 public:
  virtual ~EObservationTargets() = default;
  // One entry per observation point of the coverage, in point order.
  virtual void ObsPointIntervals(const coveragerec*, std::vector<double>& intervals,
                                 std::vector<double>& stdDevs) const {
    intervals.clear(), stdDevs.clear();
  }
  virtual obTargetValues PointTarget(const fpointrec*) const { return {}; }
  virtual obTargetValues ArcTarget(const farcrec*) const { return {}; }
  virtual obTargetValues ArcGroupTarget(const farcgrouprec*) const { return {}; }
  virtual obTargetValues PolygonTarget(const fpolyrec*) const { return {}; }
};
// Installs the answers (null: none); the previous ones are dropped.
void obSetObservationTargets(std::unique_ptr<EObservationTargets> targets);

void obGetObsPointIntervals(const coveragerec* coverage, std::vector<double>& intervals, std::vector<double>& stdDevs);
bool obGetPointTarget(const fpointrec* point, obTargetValues& target);
bool obGetArcTarget(const farcrec* arc, obTargetValues& target);
bool obGetArcGroupTarget(const farcgrouprec* group, obTargetValues& target);
bool obGetPolygonTarget(const fpolyrec* polygon, obTargetValues& target);

// The feature a target belongs to: exactly one is set.
struct obTargetFeature {
  const fpointrec* point = nullptr;
  const farcrec* arc = nullptr;
  const farcgrouprec* group = nullptr;
  const fpolyrec* polygon = nullptr;
};
// The end node of the group's first arc; the origin for a group without arcs.
Point3d GetArcGroupTargetPoint(const farcgrouprec& group);
// A point's location, an arc's or polygon's reference point, an arc group's target point.
Point3d GetTargetLocation(const obTargetFeature& feature);
// The index of the name among the coverage's measurement names; 0 when it is absent.
int FindMeasurementIndex(const coveragerec* coverage, const std::string& name);

// Sets the mean target size from the coverage's observation points (null: the active coverage);
// without a coverage it is left as it was.
void ComputeMeanTargetSize(const coveragerec* coverage);
// Every target of the coverage (null: the active one) as a pixel overlay: points, arcs, arc groups,
// then polygons; colour null lets the symbol choose its own. With a stopped flag the walk stops at
// Escape and sets it.
void DrawCoverageTargets(const coveragerec* coverage, const drColor* colour, ETargetCanvas& canvas = obWindowCanvas(),
                         bool* stopped = nullptr);
