/*
 * Keeps the selected TINs, vertices and triangles as three lists in step with the selected bit in
 * each record. A toggle puts a new record on its list, sets the mark through the record's setter,
 * draws the highlight and sets the selection-changed flag. Records whose bit is changed elsewhere
 * report through the selection link, which corrects the lists by the same mirror step. Clearing
 * everything also reaches the selections of the other modules, first by direct calls and then
 * through registered clearers. The link has to be installed before changes made outside these
 * routines can reach the lists.
 */
#include "edit/selection/TinSelections.h"

#include <algorithm>
#include <functional>
#include <new>
#include <unordered_set>

#include "base/Messages.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/NodeStrings.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/SelectAllAdds.h"
#include "edit/selection/TinSelectionHighlights.h"
#include "edit/selection/WellSelections.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/EdgeHash.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinHighlights.h"
#include "geom/tin/TinLinks.h"
#include "geom/xsect/records/XSectSelection.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::vector<tinrec*> selectedTins;
std::vector<vertexrec*> selectedVertices;
std::vector<tintrianglerec*> selectedTriangles;

// Brings the list in step with the record's bit. A record just selected is normally the list's last
// already (the toggle pushes it first), which keeps selecting n records linear.
template <class Record>
void mirror(std::vector<Record*>& list, Record& record, unsigned char bit) {
  const bool selected = record.flags & bit;
  if (selected && !list.empty() && list.back() == &record) return;
  // The list is edited only where it disagrees with the bit, so a second report of the same change
  // does nothing. Erasing keeps the others in selection order.
  const auto found = std::find(list.begin(), list.end(), &record);
  if (selected && found == list.end()) list.push_back(&record);
  if (!selected && found != list.end()) list.erase(found);
}

// Takes the bits off directly and not through the setters: a setter that reported back would make
// mirror erase from the list being walked. Other bits stay as they are, so flags of 0x7 with bit
// 0x4 become 0x3.
template <class Record>
void clearList(std::vector<Record*>& list, unsigned char bit) {
  for (Record* record : list) record->flags = static_cast<unsigned char>(record->flags & ~bit);
  seFreeSelectionList(list);
}

void requestRedrawUnless(bool noRedraw) {
  if (!noRedraw) drRequestRedraw(0);
}

// Marks the record and draws it, or unmarks it and draws its highlight off.
template <class Record>
void markAndDraw(std::vector<Record*>& list, Record* record, bool on, int flags, unsigned char bit,
                 void (*setMark)(Record&, bool), void (*highlight)(const Record&)) {
  // The mark must change before mirror is called, because mirror reads the bit to decide whether
  // the record belongs on the list.
  setMark(*record, on);
  mirror(list, *record, bit);
  // One highlight function serves both directions, since drawing it a second time in exclusive-or
  // removes it. The lambda copies the two pointers and holds no reference to this call's locals.
  if (!(flags & SE_NO_DRAW)) dpDrawHighlightOnWindow([record, highlight] { highlight(*record); });
  seSetSelectionChanged(1);
}

// Adds an unselected record. The list grows before the mark is set and anything is drawn, so a
// failed allocation (std::bad_alloc, thrown on) leaves neither a mark nor a highlight behind.
template <class Record>
void addListed(std::vector<Record*>& list, Record* record, int flags, unsigned char bit,
               void (*setMark)(Record&, bool), void (*highlight)(const Record&)) {
  // Being last on the list already, the record is not added twice when the setter reports the new
  // mark or when mirror runs afterwards.
  list.push_back(record);
  markAndDraw(list, record, true, flags, bit, setMark, highlight);
}

// The shared toggle of the listed kinds; a list that cannot grow is reported under its name.
template <class Record>
bool toggle(std::vector<Record*>& list, Record* record, int flags, unsigned char bit, const char* routine,
            void (*setMark)(Record&, bool), void (*highlight)(const Record&), void (*allFlag)(bool)) {
  // Null is turned down without touching the changed flag, whereas a refused unselect clears it.
  if (!record) return false;
  const bool selected = record->flags & bit;
  if (selected && !(flags & SE_MAY_UNSELECT)) {
    seSetSelectionChanged(0);
    return false;
  }
  if (selected) {
    // Taking one record out means that no longer all are selected. Adding never sets the flag
    // here, even when it completes the set; that is left to the select-all routines.
    allFlag(false);
    markAndDraw(list, record, false, flags, bit, setMark, highlight);
    return true;
  }
  try {
    addListed(list, record, flags, bit, setMark, highlight);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  return true;
}

void highlightVertex(const vertexrec& vertex) { seHighlightSelectedVertex(vertex, true); }
void highlightTriangle(const tintrianglerec& triangle) { dpHighlightTinTriangle(triangle, true); }

// The way back from the TIN records to the lists. Changes started in this file may come through it
// as well, which is harmless because mirror leaves a list that already agrees alone.
class SelectionLink : public ETinSelectionLink {
 public:
  // Returns a copy, so the caller can change the selection while walking it.
  std::vector<tinrec*> SelectedTins() override { return selectedTins; }
  void TinSelectionChanged(tinrec& tin) override { mirror(selectedTins, tin, TIN_SELECTED); }
  void TriangleSelectionChanged(tintrianglerec& triangle) override {
    mirror(selectedTriangles, triangle, TRIANGLE_SELECTED);
  }
  void VertexSelectionChanged(vertexrec& vertex) override { mirror(selectedVertices, vertex, VERTEX_SELECTED); }
  void ClearSelectedVertices() override { seClearSelectedVertices(true); }
  // Only the list and the bits are cleared here. The all-triangles flag, the changed flag and the
  // redraw belong to seClearSelectedTriangles.
  void ClearSelectedTriangles() override { clearList(selectedTriangles, TRIANGLE_SELECTED); }
  void ClearSelectedVertexStrings() override { seClearVertexStrings(true); }
  void ReleaseEdgePool() override {
    egEmptyEdgeHash();
    egFreeEdgeStore();
  }
};

// The TIN's marker takes its new look (and the active mark) with the overlays of the next redraw.
void tinSelectionChanged() {
  drRequestRedraw(0);
  seSetSelectionChanged(1);
}

// Adds an unselected TIN; the list grows first, so a failed allocation (std::bad_alloc, thrown on)
// leaves it unselected.
void addTin(tinrec* tin, bool makeActive) {
  // No call of mirror is needed after this push, while the removal in seInsertTinIntoSelectedTins
  // has to make one.
  selectedTins.push_back(tin);
  tnSetTinSelected(*tin, true);
  if (makeActive) tnSetActiveTin(tin);
  tinSelectionChanged();
}

}  // namespace

void seInsertTinIntoSelectedTins(tinrec* tin, bool removeAllowed, bool makeActive) {
  if (!tin) return;
  if (!(tin->flags & TIN_SELECTED)) {
    try {
      addTin(tin, makeActive);
    } catch (const std::bad_alloc&) {
      utOutOfMemory("seInsertTinIntoSelectedTins");
    }
    // A failed add ends here too, so it cannot fall through to the removal below.
    return;
  }
  if (!removeAllowed) {
    seSetSelectionChanged(0);
    return;
  }
  tnSetTinSelected(*tin, false);
  mirror(selectedTins, *tin, TIN_SELECTED);
  // Called once neither the mark nor the list names the TIN any more, so a search for a successor
  // among the selected TINs cannot find it.
  tnActivateAfterUnselect(tin);
  tinSelectionChanged();
}

void seClearSelectedTins(bool noRedraw) {
  // The changed flag is set only if something was selected, but the redraw below is requested for
  // an empty list as well. The test has to come before the list is emptied.
  if (!selectedTins.empty()) seSetSelectionChanged(1);
  clearList(selectedTins, TIN_SELECTED);
  requestRedrawUnless(noRedraw);
}

void seSelectAllTins() {
  // Read once before the loop, because the list grows during it. With one TIN selected and two
  // added, each added one becomes active and the second stays so; starting from nothing, the
  // active TIN is left alone.
  const bool startedEmpty = selectedTins.empty();
  for (tinrec* tin = tnGetFirstTin(); tin; tin = tin->next)
    if (!(tin->flags & TIN_SELECTED) &&
        !seiSelectAllAdd(
            startedEmpty, [tin, startedEmpty] { addTin(tin, !startedEmpty); }, "seSelectAllTins",
            "seInsertTinIntoSelectedTins"))
      return;
}

const std::vector<tinrec*>& seSelectedTins() { return selectedTins; }

void seGetChosenTins(std::vector<tinrec*>& tins, bool fromExplorer) {
  tins.clear();
  if (!fromExplorer) {
    tins = selectedTins;
    return;
  }
  std::vector<ETreeItem*> items;
  // The cast to tinrec further down relies on this filter: the object pointer carries no type of
  // its own, so only nodes of the TIN kind may get there.
  ptGetSelectedItemsOfKind(items, TI_TIN);
  // A TIN node stands for its tinrec (null once the TIN is gone).
  for (ETreeItem* item : items)
    if (auto* node = dynamic_cast<ETreeItemKVX*>(item))
      if (auto* tin = static_cast<tinrec*>(node->GetObject())) tins.push_back(tin);
}

bool seInsertVertexIntoSelectedVertices(vertexrec* vertex, int flags) {
  return toggle(selectedVertices, vertex, flags, VERTEX_SELECTED, "seInsertVertexIntoSelectedVertices",
                vrSetVertexSelected, highlightVertex, seSetAllVerticesSelected);
}

void seClearSelectedVertices(bool noDraw) {
  // The highlights are drawn off while the list still holds the vertices, since the lambda walks
  // that list. Clearing it first would leave them on the window.
  if (!selectedVertices.empty()) {
    if (!noDraw)
      dpDrawHighlightOnWindow([] {
        for (const vertexrec* vertex : selectedVertices) seHighlightSelectedVertex(*vertex, true);
      });
    seSetSelectionChanged(1);
  }
  clearList(selectedVertices, VERTEX_SELECTED);
  // Done for an empty list too, because selecting all of an empty vertex list also sets this flag.
  seSetAllVerticesSelected(false);
}

const std::vector<vertexrec*>& seSelectedVertices() { return selectedVertices; }

namespace {

// The members of the selection that are records of the list, in selection order.
template <class Record, class List>
std::vector<Record*> selectedMembersOf(const std::vector<Record*>& selected, const List& list) {
  // Hashing the list's records makes the cost grow with the sum of the two sizes and not with
  // their product, which matters for large TINs.
  std::unordered_set<const Record*> members;
  for (const Record* r = list.head; r; r = r->next) members.insert(r);
  std::vector<Record*> own;
  // Walking the selection and not the list keeps the selection order: with c, x, a selected and a
  // list of a, b, c, the result is c, a.
  for (Record* r : selected)
    if (members.count(r)) own.push_back(r);
  return own;
}

}  // namespace

std::vector<vertexrec*> seSelectedVerticesOf(const vertexlistrec& list) {
  return selectedMembersOf(selectedVertices, list);
}

bool seInsertTriangleIntoSelectedTriangles(tintrianglerec* triangle, int flags) {
  return toggle(selectedTriangles, triangle, flags, TRIANGLE_SELECTED, "seInsertTriangleIntoSelectedTriangles",
                trSetTriangleSelected, highlightTriangle, seSetAllTrianglesSelected);
}

void seClearSelectedTriangles() {
  // Noted before the list is emptied. The all-triangles flag is reset in either case, but the
  // changed flag and the redraw are left alone when nothing was selected.
  const bool any = !selectedTriangles.empty();
  clearList(selectedTriangles, TRIANGLE_SELECTED);
  seSetAllTrianglesSelected(false);
  if (!any) return;
  seSetSelectionChanged(1);
  drRequestRedraw(0);
}

void seSelectAllTriangles() {
  tinrec* tin = tnGetActiveTin();
  if (!tin) return;
  const bool startedEmpty = selectedTriangles.empty();
  bool complete = true;
  for (tintrianglerec* t = tin->triangles.head; t; t = t->next) {
    if (t->flags & TRIANGLE_SELECTED) continue;
    // Uses addListed and not the toggle, because the toggle would catch the failed allocation
    // itself and seiSelectAllAdd would never see it.
    const auto add = [t] {
      addListed(selectedTriangles, t, 0, TRIANGLE_SELECTED, trSetTriangleSelected, highlightTriangle);
    };
    if (!seiSelectAllAdd(startedEmpty, add, "seSelectAllTriangles", "seInsertTriangleIntoSelectedTriangles")) return;
    // A true answer lets the loop go on but does not prove that the triangle was added, so its bit
    // is checked. One triangle left out keeps the all-triangles flag from being set.
    complete = complete && (t->flags & TRIANGLE_SELECTED);
  }
  if (complete) seSetAllTrianglesSelected(true);
}

const std::vector<tintrianglerec*>& seSelectedTriangles() { return selectedTriangles; }

std::vector<tintrianglerec*> seSelectedTrianglesOf(const trianglelistrec& list) {
  return selectedMembersOf(selectedTriangles, list);
}

namespace {

// A static inside the function is built on first use, so a clearer can be added even while other
// files' globals are still being set up.
std::vector<std::function<void()>>& selectionClearers() {
  static std::vector<std::function<void()>> clearers;
  return clearers;
}

}  // namespace

void seUnselectAll(bool noRedraw) {
  // The quiet forms are used where they exist, so that one redraw at the end can serve all the
  // kinds.
  seClearSelectedVertices(true);
  seClearSelectedTriangles();  // their highlights go even when quiet
  seClearVertexStrings(true);
  seClearSelectedTins(true);
  seClearSelectedScatterSets(scGet2DScatterList());
  seClearSelectedScatterSets(scGet3DScatterList());
  seClearBoreholeSelections(true);
  seClearSelectedSolids(false);
  seClearSelected2DGridCells();
  seClearSelectedGridCells(false);
  seClearSelectedGridNodes(true, kGridModule2D);
  seClearSelectedGridNodes(true, kGridModule3D);
  seClearSelectedNodes(me2DMesh(), true);
  seClearSelectedNodes(me3DMesh(), true);
  seClearNodeStrings(&meGet2DNodeStrings(), true);
  seClearNodeStrings(&meGet3DNodeStrings(), true);
  seClear3DMeshNodeSelection();  // nothing left to draw off: it forgets the patches clicked
  seClearSelectedBoundaryFaces(true);
  seClearSelected2DMeshElements(true);
  seClearSelected3DMeshElements(true);
  seClearSelected1DMesh(true);
  seClearSelectedXSections(false);
  seClearSelectedMaterialZones(true);
  seClearSelectedGridFrame(true);
  seClearSelectedWells(true);
  seClearSelectedFeatures(true);
  // The drawing objects' highlights go even when quiet.
  seClearSelectedDrawingVertices(false);
  seClearSelectedDrawingLines(false);
  seClearSelectedDrawingShapes(false);
  seClearSelectedDrawingTexts(false);
  // Clearers run in the order they were added. None may add another from here, since a growing
  // vector would invalidate this loop.
  for (const std::function<void()>& clear : selectionClearers()) clear();
  seSetAllVerticesSelected(false);
  seSetAllTrianglesSelected(false);
  requestRedrawUnless(noRedraw);
}

// Entries are never taken out, so whatever a clearer captures must stay valid for as long as
// seUnselectAll can be called. One added twice runs twice.
void seAddSelectionClearer(std::function<void()> clear) { selectionClearers().push_back(std::move(clear)); }

void seInstallTinSelections() {
  // Static because its address is handed on and must outlive this call.
  static SelectionLink link;
  tnSetSelectionLink(&link);
  meSetSubdomainHideSelectionClearer([] { seUnselectAll(true); });
  seInstallTinSelectionHighlights();
}
