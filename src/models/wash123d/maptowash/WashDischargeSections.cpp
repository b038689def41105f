// Discharge cross sections: the arcs of "discharge x-sect." collect, across every coverage and
// subdomain pass, the 2D nodes along them by position or the 3D faces they cut, under one key per
// arc ("<name>" id GUID) so that a second pass over the same arc extends its entry.
#include "base/text/GuidText.h"
#include "data/NodeList.h"
#include "geom/mesh/ElementShapes3D.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/wash123d/maptowash/WashArcSideFaces.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"

namespace {

bool isSection(const ECovAtts& atts, const farcrec* arc) {
  return fmiTextValue(atts, FK_ARC, arc->id, "Flow bc") == "discharge x-sect.";
}

std::string sectionKey(const ECovAtts& atts, const coveragerec* coverage, const farcrec* arc) {
  return "\"" + fmiTextValue(atts, FK_ARC, arc->id, "Name") + "\" " + std::to_string(arc->id) + " " +
         utGuidToText(coverage->guid);
}

}  // namespace

void fmiWashMap2DDischargeSections(const coveragerec* coverage, const ECovAtts& atts, double tolerance,
                                   FmWash2DSections& sections) {
  if (!coverage) return;
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    if (!isSection(atts, a)) continue;
    std::map<double, std::int32_t>& byPosition = sections[sectionKey(atts, coverage, a)];
    std::vector<noderec*> nodes;
    std::vector<double> fractions;
    fmGet2DNodesAlongArc(a, tolerance, nodes, fractions);
    for (std::size_t i = 0; i < nodes.size(); ++i) byPosition[fractions[i]] = nodes[i]->id;
  }
}

void fmiWashMap3DDischargeSections(const coveragerec* coverage, const ECovAtts& atts, FmWash3DSections& sections) {
  if (!coverage) return;
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    if (!isSection(atts, a)) continue;
    std::vector<std::vector<std::int32_t>>& faceLists = sections[sectionKey(atts, coverage, a)];
    std::vector<elementrec*> elements;
    std::vector<int> faces;
    fmWashArcSideFaces(a, elements, faces);
    for (std::size_t i = 0; i < elements.size(); ++i) {
      std::vector<std::int32_t> ids;
      for (int k = 0; k < elNumFaceNodes(elements[i], faces[i]); ++k)
        ids.push_back(elGetFaceNode(elements[i], faces[i], k)->id);
      faceLists.push_back(std::move(ids));
    }
  }
}
