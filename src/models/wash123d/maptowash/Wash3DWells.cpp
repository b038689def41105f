// Wells on the 3D mesh nodes of their screened interval: a plain well shares its rate among the
// screen's nodes by their shares of the screen; a super-node well puts its whole rate on one entry
// that lists every screen node. A node holds one well, the first that reaches it.
#include <cstdio>

#include "base/text/GuidText.h"
#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "plots/series/XYSeries.h"

namespace {

// The well's concentrations, one value or curve per chemical of the coverage's model.
EWs3DTransportBcEntry concentrations(const ECovAtts& atts, int pointId, const std::vector<std::string>& chemicals) {
  EWs3DTransportBcEntry entry;
  for (const std::string& chemical : chemicals) {
    const int series = fmiIntValue(atts, FK_POINT, pointId, chemical + " conc. TS");
    entry.values.push_back(series == -1 ? fmiDoubleValue(atts, FK_POINT, pointId, chemical + " conc.") : 0.0);
    entry.curveIds.push_back(fmiSharedCurve(series));
  }
  return entry;
}

}  // namespace

void fmiWash3DWells(const coveragerec* coverage, const ECovAtts* atts, EWsBcKinds<EWs3DFlowBcEntry>& flow,
                    EWsBcKinds<EWs3DTransportBcEntry>& transport, std::set<int>& wellNodes, FmWashWellMap& wells) {
  if (!coverage || !atts) return;
  const bool withTransport = atts->Has3dTransport();
  std::vector<std::string> chemicals;
  if (withTransport) atts->GetChemNames(chemicals);
  for (const fpointrec* p = coverage->points.head; p; p = p->next) {
    if (!p->info) continue;
    const int id = p->info->id;
    const std::string type = fmiTextValue(*atts, FK_POINT, id, "Type");
    const bool superNode = type == "well (super node)";
    if (type != "well" && !superNode) continue;
    const std::string name = fmiTextValue(*atts, FK_POINT, id, "Name");
    const std::string key = std::to_string(id) + " " + name + " " + utGuidToText(coverage->guid);
    wells.emplace(key, false);
    std::vector<noderec*> nodes;
    std::vector<double> shares;
    fmGetWellScreenNodes(nodes, shares, p, fmiDoubleValue(*atts, FK_POINT, id, "Top scr."),
                         fmiDoubleValue(*atts, FK_POINT, id, "Bot. scr."), false);
    const double rate = fmiDoubleValue(*atts, FK_POINT, id, "Flow rate");
    const int series = fmiIntValue(*atts, FK_POINT, id, "Flow rate TS");
    if (!nodes.empty()) wells[key] = true;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const int nodeId = nodes[i]->id;
      if (!wellNodes.insert(nodeId).second) continue;
      EWs3DFlowBcEntry entry;
      entry.value = 0.0, entry.curveId = -1, entry.id = nodeId;
      if (series == -1) {
        entry.value = superNode ? rate : rate * shares[i];
      } else if (superNode) {
        entry.curveId = fmiSharedCurve(series);
      } else {
        // Each node's share scales a copy of its own.
        entry.curveId = xyCopySeriesToList(kWsBcCurveList, series, false);
        if (entry.curveId != -1) xyScaleYValues(entry.curveId, shares[i]);
      }
      if (!superNode) {
        flow.Append(WS3D_WELLS, entry);
      } else if (i == 0) {
        for (const noderec* n : nodes) entry.idList.push_back(n->id);
        entry.name = name;
        flow.Append(WS3D_WELLS, entry);
      }
      if (withTransport) {
        EWs3DTransportBcEntry conc = concentrations(*atts, id, chemicals);
        conc.nodeId = nodeId;
        transport.Append(WS3T_WELL_CONCENTRATION, conc);
      }
    }
  }
}
