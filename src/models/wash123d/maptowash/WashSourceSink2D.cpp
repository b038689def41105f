// Point sources and sinks on the 2D mesh nodes: a point's rate goes whole to the node under it, an
// arc's or a polygon's total rate is shared equally by the nodes it covers. A node met by several
// features gets an entry from each.
#include <cstdint>

#include "data/NodeList.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "plots/series/XYSeries.h"

namespace {

constexpr const char* kSourceSink = "source/sink";

struct Rate {
  double value = 0.0;
  int series = -1;
};

Rate readRate(const ECovAtts& atts, int kind, int id) {
  return {fmiDoubleValue(atts, kind, id, "Flow rate"), fmiIntValue(atts, kind, id, "Flow rate TS")};
}

void appendAll(const std::vector<std::int32_t>& nodes, EWs2DBcEntry entry, EWsBcKinds<EWs2DBcEntry>& lists) {
  for (const std::int32_t id : nodes) {
    entry.id = id;
    lists.Append(WS2D_SOURCE_SINK, entry);
  }
}

}  // namespace

void fmiWash2DSourceSink(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs2DBcEntry>& lists,
                         double tolerance) {
  if (!coverage) return;
  for (const fpointrec* p = coverage->points.head; p; p = p->next) {
    if (!p->info || fmiTextValue(atts, FK_POINT, p->info->id, "Type") != kSourceSink) continue;
    const Rate rate = readRate(atts, FK_POINT, p->info->id);
    EWs2DBcEntry entry;
    entry.value = 0.0, entry.id = 0, entry.curveId = -1;
    if (rate.series != -1)
      entry.curveId = fmiSharedCurve(rate.series);
    else
      entry.value = rate.value;
    std::vector<noderec*> nodes;
    fmGet2DNodeAtPoint(p, nodes);
    for (const noderec* n : nodes) appendAll({n->id}, entry, lists);
  }
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    if (fmiTextValue(atts, FK_ARC, a->id, "Flow bc") != kSourceSink) continue;
    std::vector<noderec*> nodes;
    std::vector<double> fractions;
    fmGet2DNodesAlongArc(a, tolerance, nodes, fractions);
    // A series over no node would be a copy that nothing refers to.
    if (nodes.empty()) continue;
    const Rate rate = readRate(atts, FK_ARC, a->id);
    const double n = double(nodes.size());
    EWs2DBcEntry entry;
    entry.value = 0.0, entry.id = 0, entry.curveId = -1;
    if (rate.series == -1) {
      entry.value = rate.value / n;
    } else {
      // The arc's share is a copy of its own, never shared with another entry.
      entry.curveId = xyCopySeriesToList(kWsBcCurveList, rate.series, false);
      if (entry.curveId != -1) xyScaleYValues(entry.curveId, 1.0 / n);
    }
    std::vector<std::int32_t> ids;
    for (const noderec* node : nodes) ids.push_back(node->id);
    appendAll(ids, entry, lists);
  }
  for (const fpolyrec* p = coverage->polygons.head ? coverage->polygons.head->next : nullptr; p; p = p->next) {
    if (fmiTextValue(atts, FK_POLYGON, p->id, "Flow bc") != kSourceSink) continue;
    std::vector<std::int32_t> ids;
    fmiMeshNodesOnAndInPolygon(nullptr, FM_MESH_2D, p, ids);
    if (ids.empty()) continue;
    const Rate rate = readRate(atts, FK_POLYGON, p->id);
    EWs2DBcEntry entry;
    entry.value = 0.0, entry.id = 0, entry.curveId = -1;
    if (rate.series == -1) {
      entry.value = rate.value / double(ids.size());
    } else {
      const int split = fmWashSplitCurve(rate.series, double(ids.size()));
      entry.curveId = fmiSharedCurve(split);
      // The split made its own series; the shared copy stands for it.
      if (entry.curveId != split && split != -1) {
        int unused = split;
        xyDeleteSeries(unused);
      }
    }
    appendAll(ids, entry, lists);
  }
}
