// The conditions at the ends of the river arcs on the 1D mesh: a stage or depth given alike at both
// ends runs along the whole arc; any other condition sits at the arc's first or last 1D node.
#include <cstdio>
#include <map>
#include <string>

#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/wash123d/maptowash/WashArcEndRules.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "plots/series/XYSeries.h"

namespace {

struct EndCondition {
  int kind = -1;  // -1 none
  std::string value;  // the value column, empty for none
  bool alongArc = false;
};

// The kind of the end's "Node bc"; a flow goes to one kind at the start and another at the end.
EndCondition endCondition(const std::string& text, int end) {
  static const std::map<std::string, EndCondition> conditions = {
      {"spec. stage", {WS1D_STAGE, "Stage", true}},
      {"spec. stage tidal", {WS1D_TIDAL_STAGE, "Stage", true}},
      {"spec. depth", {WS1D_DEPTH, "Depth", true}},
      {"spec. depth tidal", {WS1D_TIDAL_DEPTH, "Depth", true}},
      {"dead end", {WS1D_DEAD_END, "", false}},
  };
  if (text == "spec. flow") return {end == 0 ? WS1D_UPSTREAM_FLOW : WS1D_DOWNSTREAM_FLOW, "Flow rate", false};
  const auto found = conditions.find(text);
  return found == conditions.end() ? EndCondition{} : found->second;
}

}  // namespace

void fmiWash1DArcEndBcs(const coveragerec*, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists,
                        FmWashRiverNetwork& network) {
  for (const RiverReach& reach : network)
    for (const farcrec* arc : reach) {
      if (fmiTextValue(atts, FK_ARC, arc->id, "Flow bc") != "river") continue;
      std::vector<int> nodes;
      std::vector<double> positions;
      fmWashArcMeshNodes(FM_MESH_1D, arc, nodes, positions, false);
      if (nodes.empty()) continue;
      std::string texts[2];
      EndCondition conditions[2];
      for (int end = 0; end < 2; ++end) {
        texts[end] = fmiTextValue(atts, FK_ARC, arc->id, end == 0 ? "Node1 Node bc" : "Node2 Node bc");
        conditions[end] = endCondition(texts[end], end);
      }
      if (texts[0] == texts[1] && conditions[0].alongArc) {
        const FmArcEnds ends = fmiReadArcEnds(atts, arc->id, conditions[0].value);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
          EWs1DBcEntry entry;
          entry.value = 0.0, entry.id = 0, entry.curveId = -1;
          char name[128];
          std::snprintf(name, sizeof name, "%s_%d", texts[0].c_str(), nodes[i]);
          fmiArcEndValue(ends, positions[i], name, atts, arc->id, entry.value, entry.curveId, kWsBcCurveList, false);
          entry.id = nodes[i];
          lists.Append(static_cast<std::size_t>(conditions[0].kind), entry);
        }
        continue;
      }
      for (int end = 0; end < 2; ++end) {
        if (conditions[end].kind < 0) continue;
        EWs1DBcEntry entry;
        entry.value = 0.0, entry.id = 0, entry.curveId = -1;
        if (!conditions[end].value.empty()) {
          const FmArcEnds ends = fmiReadArcEnds(atts, arc->id, conditions[end].value);
          if (ends.series[end] == -1)
            entry.value = ends.value[end];
          else
            entry.curveId = xyCopySeriesToList(kWsBcCurveList, ends.series[end], false);
        }
        entry.id = end == 0 ? nodes.front() : nodes.back();
        lists.Append(static_cast<std::size_t>(conditions[end].kind), entry);
      }
    }
}
