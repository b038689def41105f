#pragma once
// What the borehole records ask of the explorer module built over them: making, renaming and
// detaching a borehole's node. The explorer module installs the link at start-up; until then a
// borehole has no node.
#include <functional>
#include <string>

class ETreeItem;
struct boreholerec;
struct contactrec;

struct BoreholeTreeItemLink {
  // Makes the borehole's node under the parent (null: the "Boreholes" folder), the insertion flag
  // set while it is inserted; returns it, or null.
  std::function<ETreeItem*(boreholerec& borehole, ETreeItem* parent, bool insertionFlag)> create;
  // Renames the node; with unique, the name is made unique among its siblings and handed back to
  // the borehole.
  std::function<void(ETreeItem* item, const std::string& name, bool unique)> rename;
  // Makes the node forget its borehole; called before the node is deleted.
  std::function<void(ETreeItem* item)> detach;
  // The "Boreholes" folder, made when missing.
  std::function<ETreeItem*()> folder;
};
void bhSetTreeItemLink(BoreholeTreeItemLink link);
const BoreholeTreeItemLink& bhGetTreeItemLink();

// The display's emptying of a borehole's six lists, run when a borehole that owns its lists is
// destroyed; until the display installs it, nothing is released.
void bhSetDisplayListRelease(std::function<void(boreholerec& borehole)> release);

// The selection's forgetting of a contact about to be freed while it, or its borehole, is selected:
// the contact leaves the selection lists, and a borehole selected through it stays selected through
// the survivor (another contact of the borehole, or null when none is left). Until the selection
// installs it, nothing is forgotten.
void bhSetSelectionRelease(std::function<void(contactrec* contact, contactrec* survivor)> release);
