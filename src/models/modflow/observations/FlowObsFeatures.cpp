/*
 * Builds and compares the text keys that tie boundary cells to map features, and reads the
 * observed flow stored with those features. Collecting walks the coverage list once and files each
 * qualifying point, arc, polygon and arc group under its key; later lookups go through that map
 * and read the attributes afresh. The map holds pointers into the coverages and their attribute
 * tables, so it must be collected again after features are deleted or tables replaced.
 */
#include "models/modflow/observations/FlowObsFeatures.h"

#include <sstream>
#include <vector>

#include "base/text/GuidText.h"
#include "core/view/DataExtents.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/observations/ObservationText.h"
#include "models/observations/CalibrationTargets.h"

namespace {

struct keyparts {
  std::string guid, type, id;
  double x = 0.0, y = 0.0;
};

// Splits at white space and ignores text after the fifth field, such as an occurrence number.
// Missing coordinates become 0, so a short key still compares without failing.
keyparts split(const std::string& key) {
  std::istringstream in(key);
  keyparts k;
  std::string x, y;
  in >> k.guid >> k.type >> k.id >> x >> y;
  k.x = std::strtod(x.c_str(), nullptr);
  k.y = std::strtod(y.c_str(), nullptr);
  return k;
}

int pointId(const fpointrec* p) { return p->info ? p->info->id : 0; }

bool typeListed(const ECovAtts& atts, int kind, int id, const std::string& typeList) {
  std::string type;
  // This is a substring search, and the empty test is needed because an empty type would be found
  // in every list.
  return atts.GetStringValue(kind, id, "Type", type) && !type.empty() && typeList.find(type) != std::string::npos;
}

bool observed(const ECovAtts& atts, int kind, int id) {
  int flag = 0;
  return atts.GetIntValue(kind, id, "Obs. flow", flag) && flag != 0;
}

}  // namespace

std::string mfFeatureMapId(const coveragerec& coverage, const char* objectType, int id, double x, double y) {
  return mfObsFormat("%s %s %d %s %s", utGuidToText(coverage.guid).c_str(), objectType, id, mfObsReal(x).c_str(),
                     mfObsReal(y).c_str());
}

std::string mfArcGroupMapId(const coveragerec& coverage, int id) {
  return mfObsFormat("%s ARCGROUP %d 0.0 0.0", utGuidToText(coverage.guid).c_str(), id);
}

// Ids compare as text, so "10" sorts before "9"; only a consistent order matters here. When both
// coordinates differ by no more than the tolerance neither key is less, and the map treats them as
// the same feature.
bool mfFeatureKeyLess::operator()(const std::string& a, const std::string& b) const {
  const keyparts p = split(a), q = split(b);
  if (p.guid != q.guid) return p.guid < q.guid;
  if (p.type != q.type) return p.type < q.type;
  if (p.id != q.id) return p.id < q.id;
  const double tol = GetXYTolerance();
  if (q.x - p.x > tol) return true;
  if (p.x - q.x > tol) return false;
  return q.y - p.y > tol;
}

EMfFlowObs::EMfFlowObs() {
  int confidence = kTargetDefaultConfidence;
  // The default deviation follows from the default interval of 1.0 and the default confidence, so
  // a new record agrees with itself.
  stdDev = TargetStdDevFromInterval(confidence, 1.0);
}

EMfFlowObs mfReadFeatureFlowObs(const mfflowobsfeature& feature) {
  EMfFlowObs r;
  const ECovAtts& atts = *feature.atts;
  atts.GetIntValue(feature.kind, feature.id, "Obs. flow", r.flag);
  // The same column holds a series id in a transient coverage and a plain number in a steady one,
  // so it must be read by the matching type; the other field keeps its default.
  if (atts.HasTransObservedFlowOnly())
    atts.GetIntValue(feature.kind, feature.id, "Obs. flow rate", r.rateSeries);
  else
    atts.GetDoubleValue(feature.kind, feature.id, "Obs. flow rate", r.rate);
  atts.GetDoubleValue(feature.kind, feature.id, "Obs. flow interval", r.interval);
  atts.GetIntValue(feature.kind, feature.id, "Obs. flow conf(%)", r.confidence);
  atts.GetDoubleValue(feature.kind, feature.id, "Obs. flow std. dev.", r.stdDev);
  return r;
}

std::string mfFlowObsTypeList() {
  std::string list;
  // The leading space of each name keeps neighbours apart in the joined text.
  for (const char* type : {" drain", " seepage face", " river", " gen. head", " spec. head"}) list += type;
  return list;
}

void mfCollectFlowObsFeatures(mfflowobsfeaturemap& features, const std::string& typeList) {
  for (coveragerec* c = feCoverageList.head; c; c = c->next) {
    ECovAtts* atts = fcGetCoverageAtts(c);
    if (!atts || atts->GetConModName() != "MODFLOW") continue;
    auto add = [&](int kind, int id, const std::string& key, farcgrouprec* group = nullptr) {
      // A key already present keeps its first feature; emplace ignores the later one.
      features.emplace(key, mfflowobsfeature{c, atts, kind, id, group});
    };
    for (fpointrec* p = c->points.head; p; p = p->next)
      if (typeListed(*atts, FK_POINT, pointId(p), typeList) && observed(*atts, FK_POINT, pointId(p)))
        add(FK_POINT, pointId(p), mfFeatureMapId(*c, "POINT", pointId(p), p->x, p->y));
    for (farcrec* a = c->arcs.head; a; a = a->next)
      if (typeListed(*atts, FK_ARC, a->id, typeList) && observed(*atts, FK_ARC, a->id))
        add(FK_ARC, a->id, mfFeatureMapId(*c, "ARC", a->id, a->labelPoint.x, a->labelPoint.y));
    // The polygon with id 0 is passed over.
    for (fpolyrec* p = c->polygons.head; p; p = p->next)
      if (p->id != 0 && typeListed(*atts, FK_POLYGON, p->id, typeList) && observed(*atts, FK_POLYGON, p->id))
        add(FK_POLYGON, p->id, mfFeatureMapId(*c, "POLY", p->id, p->labelPoint.x, p->labelPoint.y));
    for (farcgrouprec* g = c->arcGroups.head; g; g = g->next) {
      if (!observed(*atts, FK_ARCGROUP, g->id)) continue;
      bool typed = false;
      // One arc of a listed type is enough to collect the group. Whether all its arcs suit a given
      // file is decided when that file is written.
      for (const farcgrouplink* l = g->arcLinks; l && !typed; l = l->next)
        typed = l->arc && typeListed(*atts, FK_ARC, l->arc->id, typeList);
      if (typed) add(FK_ARCGROUP, g->id, mfArcGroupMapId(*c, g->id), g);
    }
  }
}

bool mfGetFeatureFlowObs(EMfFlowObs& record, const mfflowobsfeaturemap& features, const std::string& key) {
  const auto found = features.find(key);
  if (found == features.end()) return false;
  // The attributes are read again, so a flag cleared since the map was collected is noticed. The
  // caller's record changes only on success.
  EMfFlowObs r = mfReadFeatureFlowObs(found->second);
  if (r.flag == 0) return false;
  record = r;
  return true;
}

// Searches the coverage named by the GUID directly instead of the collected map, and uses only the
// id. The key's object type is not checked, so callers should expect a point or polygon key with
// the same id to match too.
bool mfArcInObservedArcGroup(const std::string& key) {
  const keyparts k = split(key);
  coveragerec* coverage = feFindCoverageByGuid(utParseGuid(k.guid), &feCoverageList);
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) return false;
  const int arcId = std::atoi(k.id.c_str());
  for (const farcgrouprec* g = coverage->arcGroups.head; g; g = g->next) {
    if (!observed(*atts, FK_ARCGROUP, g->id)) continue;
    for (const farcgrouplink* l = g->arcLinks; l; l = l->next)
      if (l->arc && l->arc->id == arcId) return true;
  }
  return false;
}
