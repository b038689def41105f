#pragma once
// What the user does to the explorer with mouse and keyboard, as rules over the project tree:
// renaming in place, deleting with the Delete key, and dragging nodes to another place. The explorer
// window turns the gestures into these calls; everything it decides lives here.
#include <string>
#include <vector>

class ETreeItem;

// The user typed text as the node's new name. Invalid characters are removed (with a message); a
// name with nothing valid left, or one a sibling of the same kind already has, is refused with a
// message. True when the node took the name; on false the window shows the old name again and
// reopens the edit.
bool ptRenameByUser(ETreeItem* node, std::string text);

// The Delete key (or Delete in a node's text menu) on one node: deletes it with its object when it
// may be deleted, and redraws. True when deleted.
bool ptDeleteByKey(ETreeItem* node);
// The Delete key on several nodes (display order): each once, children of deleted nodes with them.
void ptDeleteNodes(const std::vector<ETreeItem*>& nodes);

// --- Drag and drop of the selection onto target; dragged is the node under the mouse.
// Whether target may take the dragged nodes at all: not among them, accepting each of them.
bool ptCanDrop(ETreeItem* target, ETreeItem* dragged, const std::vector<ETreeItem*>& selection);
// Asks each dragged kind's ConfirmMove once; false when a node refused.
bool ptConfirmDrop(ETreeItem* target, const std::vector<ETreeItem*>& selection);
// True: the nodes go into target as its first children; false: after target under its parent.
bool ptDropsInto(ETreeItem* target, ETreeItem* dragged, const std::vector<ETreeItem*>& selection);
// A same-named sibling of the same kind under the new parent, other than the nodes moving with node,
// asks the replace question; false when the user declined.
bool ptAskReplace(ETreeItem* node, ETreeItem* newParent, const std::vector<ETreeItem*>& moving);
// The whole drop: checks, questions, the moves and what each moved node is told. False when the
// drop was refused or cancelled (the tree is then unchanged).
bool ptDropSelection(ETreeItem* target, ETreeItem* dragged, const std::vector<ETreeItem*>& selection);

// The explorer's one extra drop rule: a coverage dropped on a conceptual model goes into it.
bool ptDropRule(const ETreeItem* target, const ETreeItem* dragged, bool& into);
