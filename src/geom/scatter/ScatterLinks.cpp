/*
 * Holds the installed callbacks in file-level variables and forwards to them, so the set records
 * need not know the modules behind them. An empty callback makes the call do nothing.
 */
#include "geom/scatter/ScatterLinks.h"

#include <utility>

#include "geom/scatter/ScatterSet.h"

namespace {

ScatterTreeItemLink treeItemLink;
std::function<void(scatterrec&)> displayListRelease;

}  // namespace

void scSetTreeItemLink(ScatterTreeItemLink link) { treeItemLink = std::move(link); }
const ScatterTreeItemLink& scGetTreeItemLink() { return treeItemLink; }

void scCreateScatterSetTreeItem(scatterrec* set) {
  if (!set || !treeItemLink.create) return;
  // A null from the link is stored too, replacing any earlier node pointer.
  set->treeItem = treeItemLink.create(*set);
}

void scSetDisplayListRelease(std::function<void(scatterrec&)> release) { displayListRelease = std::move(release); }

void scReleaseDisplayLists(scatterrec& set) {
  if (displayListRelease) displayListRelease(set);
}
