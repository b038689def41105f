#pragma once
// For one feature at the current time of the relevant solution: whether it is observed, its
// observed value, the computed value, the calibration interval, and whether the time lies outside
// the observed series. Points answer for their measurement (or their flows), arcs, arc groups and
// polygons for their observed flows. Absent values are -9999999; nothing is reported.
#include <string>

class coveragerec;
struct farcgrouprec;
struct farcrec;
struct fpointrec;
struct fpolyrec;

struct obfeaturevalues {
  int observed = 0;
  double observedValue = -9999999.0, computedValue = -9999999.0, interval = -9999999.0;
  int outside = 0;  // set when the time lies outside the observed series; never cleared here
  std::string model;
};

// kind: 0 point, 2 arc, 3 polygon, 4 arc group; key the feature's observation key.
void obGetFeatureFlowValues(const coveragerec* coverage, int kind, int id, const std::string& key,
                            obfeaturevalues& values);
void obGetArcFlowValues(const coveragerec* coverage, const farcrec* arc, obfeaturevalues& values);
void obGetPolygonFlowValues(const coveragerec* coverage, const fpolyrec* polygon, obfeaturevalues& values);
// Without a computed flow of its own, the sum of its arcs' computed flows (when any arc has one).
void obGetArcGroupFlowValues(const coveragerec* coverage, const farcgrouprec* group, obfeaturevalues& values);
void obGetPointObservationValues(const coveragerec* coverage, const fpointrec* point, obfeaturevalues& values);
