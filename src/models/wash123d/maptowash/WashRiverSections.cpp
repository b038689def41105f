// The channel cross sections of the river arcs' 1D nodes and the node lists of the reaches, with a
// warning naming the arcs that cannot be used.
#include <set>
#include <string>
#include <vector>

#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashIdWarning.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "plots/series/XYSeries.h"

bool fmWashSameSeries(int a, int b) {
  std::vector<double> ax, ay, bx, by;
  xyGetXValues(a, ax), xyGetYValues(a, ay), xyGetXValues(b, bx), xyGetYValues(b, by);
  return ax == bx && ay == by;
}

void fmiWashMapCrossSections(const coveragerec*, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists,
                             FmWashRiverNetwork& network) {
  std::vector<int> missing;
  std::set<int> assigned;
  for (const RiverReach& reach : network)
    for (const farcrec* arc : reach) {
      const int up = fmiIntValue(atts, FK_ARC, arc->id, "Upstream XSection");
      const int down = fmiIntValue(atts, FK_ARC, arc->id, "Downstream XSection");
      if (up == -1 || down == -1) {
        missing.push_back(arc->id);
        continue;
      }
      const bool same = fmWashSameSeries(down, up);
      std::vector<int> nodes;
      std::vector<double> positions;
      fmWashArcMeshNodes(FM_MESH_1D, arc, nodes, positions, false);
      for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A junction node keeps the sections of the arc that met it first.
        if (!assigned.insert(nodes[i]).second) continue;
        EWs1DBcEntry entry;
        entry.id = nodes[i];
        entry.curveIdList = {xyCopySeries(up)};
        if (!same) {
          entry.curveIdList.push_back(xyCopySeries(down));
          entry.value = positions[i];
        }
        lists.Append(WS1D_CROSS_SECTIONS, entry);
      }
    }
  fmiWarnIds("The following arcs do not have both the upstream and downstream cross sections defined:", missing);
}

void fmiWashMapReaches(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>& lists,
                       FmWashRiverNetwork& network) {
  std::vector<int> shortReaches;
  for (const RiverReach& reach : network) {
    if (reach.empty()) continue;
    EWs1DBcEntry entry;
    std::vector<double> positions;
    // Every arc after the first leaves out its start, the node it shares with the arc before.
    for (std::size_t i = 0; i < reach.size(); ++i)
      fmWashArcMeshNodes(FM_MESH_1D, reach[i], entry.idList, positions, i > 0);
    if (entry.idList.size() < 3) shortReaches.push_back(reach.back()->id);
    lists.Append(WS1D_REACHES, entry);
  }
  fmiWarnIds("The river reaches containing the following river arcs are not made up of at least 3 points:",
             shortReaches);
}
