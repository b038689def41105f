#pragma once
// After a read, objects copied by hand between files can share a GUID; the later ones get new GUIDs
// so that links by GUID find one object.
#include <vector>

class ETreeItem;

// Gives every item whose GUID repeats that of an earlier item in the list a new GUID.
void gnMakeItemGuidsUnique(const std::vector<ETreeItem*>& items);
// The same over every item of the explorer in tree order, as a read that added items ends.
void gnMakeTreeItemGuidsUnique();
