#pragma once
// Menu entries of the explorer whose work belongs to other modules ("Export...", "Risk Analysis...",
// "Merge Coverages", the blank area's "New" objects ...). A module registers the work under the
// entry's text; an entry is offered only while its work is registered, so no menu shows an entry
// that would do nothing.
#include <functional>
#include <string>
#include <vector>

class ETreeItem;

// The nodes the entry was chosen for: the node, the selected nodes, or none for the blank area.
using ExplorerAction = std::function<void(const std::vector<ETreeItem*>& nodes)>;

void ptSetExplorerAction(const std::string& text, ExplorerAction action);
bool ptHasExplorerAction(const std::string& text);
// Runs the registered work; false when there is none.
bool ptRunExplorerAction(const std::string& text, const std::vector<ETreeItem*>& nodes);
void ptClearExplorerActions();

// A node the user just made: made visible and selected, and with editLabel its name opened for typing.
void ptShowNewEntry(ETreeItem* item, bool editLabel);

// Work of other modules that follows the user's selection of a node, after the node was made
// active (the display themes bound to its name are applied). One routine; an empty one clears it.
using SelectionAction = std::function<void(ETreeItem* node)>;
void ptSetSelectionAction(SelectionAction action);
void ptRunSelectionAction(ETreeItem* node);
