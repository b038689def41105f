#pragma once
// The map features that carry observed flows, keyed by map identifier: "<coverage GUID> <object
// type> <id> <x> <y>" (object type "POINT", "ARC", "ARCGROUP" or "POLY"), as every list-package
// boundary cell keeps the identifier of the feature that made it. Keys order by GUID, type and id as
// text, then by x and y within the global tolerance, so that a key written with other rounding
// still finds its feature.
#include <map>
#include <string>

class coveragerec;
class ECovAtts;
struct farcgrouprec;

// The key of a feature; an arc group's ends in "0.0 0.0".
std::string mfFeatureMapId(const coveragerec& coverage, const char* objectType, int id, double x, double y);
std::string mfArcGroupMapId(const coveragerec& coverage, int id);

struct mfFeatureKeyLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

struct mfflowobsfeature {
  coveragerec* coverage = nullptr;
  ECovAtts* atts = nullptr;
  int kind = 0;  // the attribute table: 0 points, 2 arcs, 3 polygons, 4 arc groups
  int id = 0;
  farcgrouprec* group = nullptr;  // for an arc group
};
using mfflowobsfeaturemap = std::map<std::string, mfflowobsfeature, mfFeatureKeyLess>;

// The observed flow of a feature.
struct EMfFlowObs {
  int flag = 0;             // "Obs. flow"
  double rate = 0.0;        // "Obs. flow rate" of a coverage with steady flow observations
  int rateSeries = -1;      // "Obs. flow rate" of a transient one: an XY series of times and flows
  double interval = 1.0;    // "Obs. flow interval"
  int confidence = 95;      // "Obs. flow conf(%)"
  double stdDev;            // "Obs. flow std. dev."
  EMfFlowObs();
};

// The observed flow of the feature's row in the table of its kind.
EMfFlowObs mfReadFeatureFlowObs(const mfflowobsfeature& feature);

// The features of the coverages of MODFLOW models whose "Type" occurs in the type list and whose
// "Obs. flow" is non-zero; arc groups with an observed flow and an arc of such a type.
void mfCollectFlowObsFeatures(mfflowobsfeaturemap& features, const std::string& typeList);
// The type list of every flow-observation kind.
std::string mfFlowObsTypeList();
// True when the key's feature is in the map with a non-zero "Obs. flow"; fills the record.
bool mfGetFeatureFlowObs(EMfFlowObs& record, const mfflowobsfeaturemap& features, const std::string& key);
// The arc the key names belongs to an arc group of its coverage with an observed flow.
bool mfArcInObservedArcGroup(const std::string& key);
