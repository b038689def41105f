#pragma once
// What the scatter set records ask of the modules built over them: the explorer node of a set and
// the release of its display lists. Those modules install their links at start-up; until they do, a
// set has no node and nothing to release.
#include <functional>

class ETreeItem;
struct scatterrec;

struct ScatterTreeItemLink {
  // Makes the set's node, inserts it under the set's root and returns it, or null.
  std::function<ETreeItem*(scatterrec& set)> create;
  // Makes the node forget its set; called before the node is deleted.
  std::function<void(ETreeItem* item)> detach;
};
void scSetTreeItemLink(ScatterTreeItemLink link);
const ScatterTreeItemLink& scGetTreeItemLink();

// Gives the set its explorer node through the installed link (scCreateScatterSetTreeItem).
void scCreateScatterSetTreeItem(scatterrec* set);

// The display's emptying of a set's four lists, run when a set that drew something is destroyed.
void scSetDisplayListRelease(std::function<void(scatterrec& set)> release);
void scReleaseDisplayLists(scatterrec& set);
