// The first steps of the river network: the river arcs chained into reaches, then the sources and
// sinks of the river arcs and of their "source/sink" ends on the 1D mesh nodes.
#include <set>

#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "models/wash123d/maptowash/WashSourceSinkCollector.h"

void fmWashBuildRiverReaches(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>&,
                             FmWashRiverNetwork& network) {
  FmWashRiverNetwork reaches;
  if (coverage) fmBuildRiverReaches(coverage, &atts, reaches);
  network.insert(network.end(), reaches.begin(), reaches.end());
}

void fmiWash1DSourceSink(const coveragerec*, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists,
                         FmWashRiverNetwork& network) {
  EWsSourceSinkCollector collector;
  std::set<const fpointrec*> handledEnds;
  for (const RiverReach& reach : network)
    for (const farcrec* arc : reach) {
      if (!fmIsRiverArc(&atts, arc)) continue;
      std::vector<int> nodes;
      std::vector<double> positions;
      fmWashArcMeshNodes(FM_MESH_1D, arc, nodes, positions, false);
      // An arc no 1D node lies on has no node for its end conditions.
      if (nodes.empty()) continue;
      const FmArcEnds ends = fmiReadArcEnds(atts, arc->id, "Flow rate");
      const fpointrec* endNodes[2] = {arc->startNode, arc->endNode};
      for (int end = 0; end < 2; ++end) {
        const char* column = end == 0 ? "Node1 Node bc" : "Node2 Node bc";
        if (fmiTextValue(atts, FK_ARC, arc->id, column) != "source/sink") continue;
        if (!handledEnds.insert(endNodes[end]).second) continue;
        const int node = end == 0 ? nodes.front() : nodes.back();
        if (ends.series[end] == -1)
          collector.AddRateAtNode(node, ends.value[end]);
        else
          collector.AddSeriesAtNode(node, ends.series[end]);
      }
      if (fmiIntValue(atts, FK_ARC, arc->id, "Source/sink", 0) == 0) continue;
      const double rate = fmiDoubleValue(atts, FK_ARC, arc->id, "Flow rate");
      const int series = fmiIntValue(atts, FK_ARC, arc->id, "Flow rate TS");
      if (series == -1)
        collector.AddRateAlongNodes(nodes, rate);
      else
        collector.AddSeriesAlongNodes(nodes, series);
    }
  collector.Flush(lists);
}
