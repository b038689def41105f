#pragma once
// What the TIN records ask of the modules built over them: the explorer node of a TIN and the
// program-wide selection lists. Those modules install their links at start-up; until they do, a TIN
// has no node and the selections are kept by the records' own selected flags alone.
#include <functional>
#include <vector>

class ETreeItem;
struct tinrec;
struct tintrianglerec;
struct vertexrec;

struct TinTreeItemLink {
  // Makes the TIN's node, inserts it under the parent (null: the TIN root) and returns it, or null.
  std::function<ETreeItem*(tinrec& tin, ETreeItem* parent)> create;
  // Makes the node forget its TIN; called before the node is deleted.
  std::function<void(ETreeItem* item)> detach;
};
void tnSetTreeItemLink(TinTreeItemLink link);
const TinTreeItemLink& tnGetTreeItemLink();

// The selection module's lists mirror the records' selected flags (0x4). The records tell it of a
// flag they change; it clears the flags itself when it empties a list.
class ETinSelectionLink {
 public:
  virtual ~ETinSelectionLink() = default;
  // The selected TINs in selection order.
  virtual std::vector<tinrec*> SelectedTins() = 0;
  // The record has just set or cleared its selected flag.
  virtual void TinSelectionChanged(tinrec& tin) = 0;
  virtual void TriangleSelectionChanged(tintrianglerec& triangle) = 0;
  virtual void VertexSelectionChanged(vertexrec& vertex) = 0;
  // Clear the flags of every member and empty the list, without redrawing.
  virtual void ClearSelectedVertices() = 0;
  virtual void ClearSelectedTriangles() = 0;
  virtual void ClearSelectedVertexStrings() = 0;
  // The edit tools' pool of recycled edge records.
  virtual void ReleaseEdgePool() = 0;
};
// Null takes the installed link away. The link is not owned.
void tnSetSelectionLink(ETinSelectionLink* link);

// The display's release of every display list of a TIN (named by its GUID), called when the TIN's
// contents are freed so that nothing of it is drawn any more.
void tnSetDisplayListRelease(std::function<void(tinrec& tin)> release);
void tnReleaseDisplayLists(tinrec& tin);

// --- The records' side, used by the TIN routines
std::vector<tinrec*> tnSelectedTins();
void tnSetTinSelected(tinrec& tin, bool selected);
void trSetTriangleSelected(tintrianglerec& triangle, bool selected);
void vrSetVertexSelected(vertexrec& vertex, bool selected);
void tnClearSelectedVertices();
void tnClearSelectedTriangles();
void tnClearSelectedVertexStrings();
void tnReleaseEdgePool();
