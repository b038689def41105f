/*
 * Walks the items in list order with a set of GUID texts already met, so the first holder of a
 * GUID keeps it.
 */
#include "data/tree/UniqueItemGuids.h"

#include <set>
#include <string>

#include "base/text/GuidText.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"

void gnMakeItemGuidsUnique(const std::vector<ETreeItem*>& items) {
  std::set<std::string> seen;
  for (ETreeItem* item : items) {
    auto* dataItem = dynamic_cast<ETreeItemKVX*>(item);
    // The insert fails for a text already in the set: with GUIDs A, B, A only the third item
    // changes. Items of other types are skipped.
    if (dataItem && !seen.insert(utGuidToText(dataItem->GetGuid())).second) dataItem->SetGuid(newGuid());
  }
}

void gnMakeTreeItemGuidsUnique() {
  std::vector<ETreeItem*> items;
  for (ETreeIterator it(nullptr); it.Current(); it.Next()) items.push_back(it.Current());
  gnMakeItemGuidsUnique(items);
}
