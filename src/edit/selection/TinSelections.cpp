#include "edit/selection/TinSelections.h"

#include <algorithm>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/TinSelectionHighlights.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinLinks.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::vector<tinrec*> selectedTins;
std::vector<vertexrec*> selectedVertices;
std::vector<tintrianglerec*> selectedTriangles;
std::vector<std::vector<vertexrec*>> selectedVertexStrings;

template <class Record>
void mirror(std::vector<Record*>& list, Record& record, unsigned char bit) {
  const auto found = std::find(list.begin(), list.end(), &record);
  const bool selected = record.flags & bit;
  if (selected && found == list.end()) list.push_back(&record);
  if (!selected && found != list.end()) list.erase(found);
}

template <class Record>
void clearList(std::vector<Record*>& list, unsigned char bit) {
  for (Record* record : list) record->flags = static_cast<unsigned char>(record->flags & ~bit);
  list.clear();
}

void requestRedrawUnless(bool noRedraw) {
  if (!noRedraw) drRequestRedraw(0);
}

class SelectionLink : public ETinSelectionLink {
 public:
  std::vector<tinrec*> SelectedTins() override { return selectedTins; }
  void TinSelectionChanged(tinrec& tin) override { mirror(selectedTins, tin, TIN_SELECTED); }
  void TriangleSelectionChanged(tintrianglerec& triangle) override {
    mirror(selectedTriangles, triangle, TRIANGLE_SELECTED);
  }
  void VertexSelectionChanged(vertexrec& vertex) override {
    mirror(selectedVertices, vertex, VERTEX_SELECTED);
  }
  void ClearSelectedVertices() override { seClearSelectedVertices(true); }
  void ClearSelectedTriangles() override { clearList(selectedTriangles, TRIANGLE_SELECTED); }
  void ClearSelectedVertexStrings() override { seClearSelectedVertexStrings(true); }
  // The edit tools keep no recycled edge records yet; there is nothing to release.
  void ReleaseEdgePool() override {}
};

}  // namespace

void seInsertTinIntoSelectedTins(tinrec* tin, bool removeAllowed, bool makeActive) {
  if (!tin) return;
  if (tin->flags & TIN_SELECTED) {
    if (!removeAllowed) return;
    tnSetTinSelected(*tin, false);
    mirror(selectedTins, *tin, TIN_SELECTED);
    tnReplaceActiveTin(tin);
    return;
  }
  tnSetTinSelected(*tin, true);
  mirror(selectedTins, *tin, TIN_SELECTED);
  if (makeActive) tnSetActiveTin(tin);
}

void seClearSelectedTins(bool noRedraw) {
  clearList(selectedTins, TIN_SELECTED);
  requestRedrawUnless(noRedraw);
}

const std::vector<tinrec*>& seSelectedTins() { return selectedTins; }

void seGetChosenTins(std::vector<tinrec*>& tins, bool fromExplorer) {
  tins.clear();
  if (!fromExplorer) {
    tins = selectedTins;
    return;
  }
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, TI_TIN);
  // A TIN node stands for its tinrec (null once the TIN is gone).
  for (ETreeItem* item : items)
    if (auto* node = dynamic_cast<ETreeItemKVX*>(item))
      if (auto* tin = static_cast<tinrec*>(node->GetObject())) tins.push_back(tin);
}

bool seInsertVertexIntoSelectedVertices(vertexrec* vertex, bool toggle) {
  if (!vertex) return false;
  const bool selected = vertex->flags & VERTEX_SELECTED;
  if (selected && !toggle) return false;
  vrSetVertexSelected(*vertex, !selected);
  mirror(selectedVertices, *vertex, VERTEX_SELECTED);
  // Exclusive-or: the same highlight drawn again takes it off, without a redraw of the scene.
  dpDrawHighlightOnWindow([vertex] { seHighlightSelectedVertex(*vertex, true); });
  return true;
}

void seClearSelectedVertices(bool noRedraw) {
  clearList(selectedVertices, VERTEX_SELECTED);
  requestRedrawUnless(noRedraw);
}

const std::vector<vertexrec*>& seSelectedVertices() { return selectedVertices; }

bool seInsertTriangleIntoSelectedTriangles(tintrianglerec* triangle, int flags) {
  if (!triangle) return false;
  const bool selected = triangle->flags & TRIANGLE_SELECTED;
  if (selected && !(flags & SE_TRIANGLE_TOGGLE)) return false;
  trSetTriangleSelected(*triangle, !selected);
  mirror(selectedTriangles, *triangle, TRIANGLE_SELECTED);
  requestRedrawUnless(flags & SE_TRIANGLE_NO_REDRAW);
  return true;
}

void seClearSelectedTriangles() {
  clearList(selectedTriangles, TRIANGLE_SELECTED);
  drRequestRedraw(0);
}

const std::vector<tintrianglerec*>& seSelectedTriangles() { return selectedTriangles; }

void seAddSelectedVertexString(std::vector<vertexrec*> string) {
  if (!string.empty()) selectedVertexStrings.push_back(std::move(string));
}

void seClearSelectedVertexStrings(bool noRedraw) {
  selectedVertexStrings.clear();
  requestRedrawUnless(noRedraw);
}

const std::vector<std::vector<vertexrec*>>& seSelectedVertexStrings() { return selectedVertexStrings; }

void seUnselectAll(bool noRedraw) {
  seClearSelectedVertices(true);
  clearList(selectedTriangles, TRIANGLE_SELECTED);
  seClearSelectedVertexStrings(true);
  seClearSelectedTins(true);
  requestRedrawUnless(noRedraw);
}

void seInstallTinSelections() {
  static SelectionLink link;
  tnSetSelectionLink(&link);
  seInstallTinSelectionHighlights();
}
