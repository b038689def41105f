/*
 * Connects the TIN records to the tree, selection and display modules through links held in
 * file-level variables. A selection change first updates the flag in the record and then informs
 * the selection link, if one is installed. Queries and clearing go to the link when there is one,
 * and otherwise work on the flags across the TIN list.
 */
#include "geom/tin/TinLinks.h"

#include <utility>

#include "geom/tin/Tin.h"

namespace {

TinTreeItemLink treeItemLink;
// Kept as a bare pointer, so whoever installed it must take it away with null before destroying
// it.
ETinSelectionLink* selectionLink = nullptr;
std::function<void(tinrec&)> displayListRelease;

template <class Record>
void setFlag(Record& record, unsigned char bit, bool on) {
  record.flags = static_cast<unsigned char>(on ? record.flags | bit : record.flags & ~bit);
}

}  // namespace

void tnSetTreeItemLink(TinTreeItemLink link) { treeItemLink = std::move(link); }
const TinTreeItemLink& tnGetTreeItemLink() { return treeItemLink; }

void tnSetSelectionLink(ETinSelectionLink* link) { selectionLink = link; }

void tnSetDisplayListRelease(std::function<void(tinrec&)> release) { displayListRelease = std::move(release); }
void tnReleaseDisplayLists(tinrec& tin) {
  // Calling an empty std::function would throw, so nothing happens until a release is installed.
  if (displayListRelease) displayListRelease(tin);
}

std::vector<tinrec*> tnSelectedTins() {
  // The link answers in selection order, whereas the fallback below follows the TIN list.
  if (selectionLink) return selectionLink->SelectedTins();
  std::vector<tinrec*> selected;
  for (tinrec* tin = tnGetFirstTin(); tin; tin = tin->next) {
    if (tin->flags & TIN_SELECTED) selected.push_back(tin);
  }
  return selected;
}

void tnSetTinSelected(tinrec& tin, bool selected) {
  // The flag must be set before the call, because the link expects a record that has already
  // changed.
  setFlag(tin, TIN_SELECTED, selected);
  if (selectionLink) selectionLink->TinSelectionChanged(tin);
}

void trSetTriangleSelected(tintrianglerec& triangle, bool selected) {
  setFlag(triangle, TRIANGLE_SELECTED, selected);
  if (selectionLink) selectionLink->TriangleSelectionChanged(triangle);
}

void vrSetVertexSelected(vertexrec& vertex, bool selected) {
  setFlag(vertex, VERTEX_SELECTED, selected);
  if (selectionLink) selectionLink->VertexSelectionChanged(vertex);
}

void tnClearSelectedVertices() {
  // The link clears the flags of its members itself, so the walk over all vertices is skipped.
  if (selectionLink) return selectionLink->ClearSelectedVertices();
  for (tinrec* tin = tnGetFirstTin(); tin; tin = tin->next) {
    for (vertexrec* v = tin->vertices.head; v; v = v->next) setFlag(*v, VERTEX_SELECTED, false);
  }
}

void tnClearSelectedTriangles() {
  if (selectionLink) return selectionLink->ClearSelectedTriangles();
  for (tinrec* tin = tnGetFirstTin(); tin; tin = tin->next) {
    for (tintrianglerec* t = tin->triangles.head; t; t = t->next) setFlag(*t, TRIANGLE_SELECTED, false);
  }
}

void tnClearSelectedVertexStrings() {
  if (selectionLink) selectionLink->ClearSelectedVertexStrings();
}

void tnReleaseEdgePool() {
  if (selectionLink) selectionLink->ReleaseEdgePool();
}
