#pragma once
// How the values at an arc's two ends become the value, or the boundary-condition curve, of a mesh
// node at fraction t of the arc's length from its start node. Constants are interpolated; a
// constant and a series give a new curve blended between them (and the arc is recorded as one with
// mixed ends); one series at both ends is shared; two series give a new interpolated curve. Every
// curve goes to the curve list ("WASH123D BC Curve" unless named) and each new one gets the name given.
#include <string>

#include "models/wash123d/WashBcStore.h"

class ECovAtts;
struct FmArcEnds;

// value is set for constant ends, curveId otherwise (-1 when a series id names no series); the
// other is left as it was. The river network keeps no record of its arcs with mixed ends.
void fmiArcEndValue(const FmArcEnds& ends, double t, const std::string& curveName, const ECovAtts& atts, int arcId,
                    double& value, int& curveId, const char* list = kWsBcCurveList, bool recordMixed = true);

// The end rules over the nodes of one 3D arc taken in order: a node at exactly the plan place and
// fraction of the node before it, where a curve is needed, takes that node's curve instead of a new
// one, so the nodes of one vertical column share their curve.
class FmStackedArcValues {
 public:
  FmStackedArcValues(const FmArcEnds& ends, const ECovAtts& atts, int arcId, const char* list = kWsBcCurveList)
      : ends_(ends), atts_(atts), arcId_(arcId), list_(list) {}
  void Apply(double x, double y, double t, const std::string& curveName, double& value, int& curveId);

 private:
  const FmArcEnds& ends_;
  const ECovAtts& atts_;
  int arcId_;
  const char* list_;
  bool havePrevious_ = false;
  double x_ = 0.0, y_ = 0.0, t_ = 0.0;
  int curve_ = -1;
};
