/*
 * Selects polygons under a click and chains of connected arcs. A single polygon is toggled
 * directly, while several go through the installed chooser. A chain is built on a cleared
 * selection by walking out from both ends of the start arc, and is then combined with the ids
 * selected before.
 */
#include "map/edit/FeatureChoices.h"

#include <algorithm>
#include <utility>

#include "data/attributes/AttTable.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MouseGestures.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/edit/FeatureFinding.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"

namespace {

fePolygonChooser polygonChooser;

// The arc's boundary type under a MODFLOW conceptual model; one type for every arc otherwise.
class ArcTypes {
 public:
  // Without a MODFLOW model the table stays null and Of gives the same type for every arc, so the
  // type test in extendChain lets them all through.
  explicit ArcTypes(const coveragerec* coverage) {
    const ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (atts && atts->GetConModName() == "MODFLOW") {
      table_ = atts->GetTable(FK_ARC);
      column_ = atts->GetTypeColumnName();
    }
  }
  std::string Of(const farcrec* arc) const {
    std::string type;
    if (table_) table_->GetStringValueById(arc->id, column_, type);
    return type;
  }

 private:
  const EAttTable* table_ = nullptr;
  std::string column_;
};

// Selects the arcs reached from the node, away from the arc `from`, and goes on from their far ends.
void extendChain(const farcrec* from, const fpointrec* node, const ArcTypes& types, bool stopAtJunctions) {
  std::vector<farcrec*> attached;
  feGetArcsAtNode(from, attached, node);
  const std::string type = types.Of(from);
  std::vector<farcrec*> same;
  for (farcrec* arc : attached)
    if (types.Of(arc) == type) same.push_back(arc);
  // Counts just the arcs of the same type: with one such arc and two of other types at the node,
  // the walk still goes on.
  if (stopAtJunctions && same.size() > 1) return;
  for (farcrec* arc : same) {
    // The walk relies on this call returning false for an arc already in the chain; without that a
    // ring of arcs would recurse without end.
    if (!seToggleFeatureArc(arc->id, false)) continue;
    // Goes on from the end opposite to the node by which the arc was reached.
    extendChain(arc, arc->startNode == node ? arc->endNode : arc->startNode, types, stopAtJunctions);
  }
}

}  // namespace

void feSetPolygonChooser(fePolygonChooser chooser) { polygonChooser = std::move(chooser); }

void seChooseFeaturePoly(const std::vector<fpolyrec*>& polygons) {
  std::vector<std::string> lines;
  for (const fpolyrec* p : polygons) lines.push_back("Polygon #" + std::to_string(p->id));
  // A missing chooser and a cancel both give -1, which the range test below turns into no
  // selection.
  const int chosen = polygonChooser ? polygonChooser(lines) : -1;
  if (chosen >= 0 && chosen < static_cast<int>(polygons.size())) seToggleFeaturePoly(polygons[chosen]->id, true);
}

bool sePickFeaturePoly(int x, int y) {
  std::vector<fpolyrec*> polygons;
  seFindFeaturePolysAtPoint(x, y, polygons);
  if (polygons.empty()) return false;
  if (polygons.size() == 1)
    seToggleFeaturePoly(polygons.front()->id, true);
  else
    seChooseFeaturePoly(polygons);
  return true;
}

void seSelectArcChain(farcrec* start, bool stopAtJunctions) {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage || !start) return;
  // Saved and cleared first, so that arcs selected earlier do not block the walk. Toggling them
  // back at the end gives the exclusive or: 3 and 7 before, with a chain of 7 and 8, leave 3 and
  // 8.
  const std::vector<int> before = seGetSelectedFeatureArcs();
  seClearSelectedFeatureArcs(false);
  const ArcTypes types(coverage);
  seToggleFeatureArc(start->id, false);
  extendChain(start, start->startNode, types, stopAtJunctions);
  extendChain(start, start->endNode, types, stopAtJunctions);
  for (int id : before) seToggleFeatureArc(id, true);
}

void sePickArcChain(int x, int y) {
  farcrec* arc = nullptr;
  int found = 0;
  seFindClosestFeatureArc(x, y, &arc, &found);
  if (found) seSelectArcChain(arc, false);
}

void seDragSelectArcChains(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return;
  for (farcrec* arc : seFindFeatureArcsInRect(rect)) seSelectArcChain(arc, true);
}
