/*
 * Turns the polygons of coverages into TINs by way of the program's 2D mesh record. Each coverage
 * is made active, its polygon selection is settled and fixed meshing settings are written into its
 * polygons. The user's mesh is then moved aside, the polygons are meshed and the installed
 * converter runs while that workspace mesh is still in place. The coverage that was active at the
 * start is made active again at the end.
 */
#include "map/commands/MapToTin.h"

#include <string>

#include "base/Messages.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/commands/MeshSetAside.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "map/meshgen/MapToMesh.h"

namespace {

enum { kYes = 1, kCancel = -1 };
constexpr int kPavingType = 3;

MapMeshToTin& converter() {
  static MapMeshToTin installed;
  return installed;
}

template <class Visit>
void forEachPolygon(coveragerec* coverage, Visit visit) {
  // Starts after the list head, which is the universal polygon. The head must exist, so
  // convertCoverage tests it before the first walk.
  for (fpolyrec* p = coverage->polygons.head->next; p; p = p->next) visit(*p);
}

// Yes keeps a partial selection; No, or a selection of none or all, takes every polygon; Cancel
// skips the coverage.
bool choosePolygons(coveragerec* coverage) {
  int count = 0, selected = 0;
  forEachPolygon(coverage, [&](const fpolyrec& p) { ++count, selected += p.selected ? 1 : 0; });
  // With 2 of 5 polygons selected the question is asked; with 0 or 5 it would make no difference
  // and is skipped.
  if (selected > 0 && selected < count) {
    const int answer = utMessageYesNoCancel(MSG_QUESTION, "Create TIN from only the selected polygons?");
    if (answer == kCancel) return false;
    if (answer == kYes) return true;
  }
  forEachPolygon(coverage, [](fpolyrec& p) { p.selected = 1; });
  return true;
}

void convertCoverage(coveragerec* coverage) {
  feSetActiveCoverage(coverage, false);
  if (!coverage->polygons.head || !coverage->polygons.head->next) {
    utMessage(MSG_ERROR, "There are no map polygons to convert in coverage " + coverage->name + ".");
    return;
  }
  if (!choosePolygons(coverage)) return;
  forEachPolygon(coverage, [](fpolyrec& p) {
    p.props.meshType = kPavingType;
    p.props.factor = 1.0;  // the bias
  });
  // The workspace restores the user's mesh on every path out of here.
  const EMeshSetAside userMesh(me2DMesh(), true);
  meiMapPolygonsToMesh(false, true, true, true, me2DMesh());
  seUnselectAll(true);
  // Unlike forEachPolygon this walk includes the head, so the universal polygon is deselected too.
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next) p->selected = 0;
  // Must run before userMesh leaves scope, because its destructor replaces the workspace mesh.
  // Until a converter is installed the function is empty, and calling it would throw.
  if (converter()) converter()();
}

}  // namespace

void feSetMeshToTinConverter(MapMeshToTin install) { converter() = std::move(install); }

bool feMapToTin(const std::vector<ETreeItem*>& items) {
  coveragerec* remembered = feGetActiveCoverage();
  // An empty list stands for the active coverage.
  if (items.empty() && remembered) convertCoverage(remembered);
  for (ETreeItem* item : items) {
    const auto* coverItem = dynamic_cast<const ETreeItemCover*>(item);
    if (coverItem && coverItem->Coverage()) convertCoverage(coverItem->Coverage());
  }
  feSetActiveCoverage(remembered, false);
  return true;
}
