#pragma once
// The messages through which the kit's trees ask their parent window for permission and tell it
// what happened. Unanswered notices answer 0, as an unhandled window message does.
#include <QPoint>
#include <QString>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

enum TreeNotice {
  TREE_ITEM_COPIED = 1745,      // first: source, item: new item
  TREE_CHECK_CLICKED = 1746,    // a check-box click changed the states
  TREE_DELETE_ITEM = 1747,      // nonzero: the parent deleted the item
  TREE_ITEM_MOVED = 1748,       // first: dragged, item: new
  TREE_LABEL_CHANGED = 1749,    // oldText: the text before the edit
  TREE_SEL_CHANGED = 1750,      // value: 1 after a right click (multi-selection tree), else 0
  TREE_SEL_CHANGING = 1751,
  TREE_EXPANDED = 1753,         // value: 1 expanded, 0 collapsed
  TREE_CAN_DROP = 1754,         // first: target, item: dragged; nonzero allows
  TREE_CONTEXT_MENU = 1755,     // point: screen position
  TREE_BEGIN_EDIT = 1756,       // nonzero: no editing
  TREE_ACTIVATE = 1757,
  TREE_CHECK_CHANGED = 1758,
  TREE_CHECK_CHANGING = 1759,   // nonzero: refused (multi-selection tree: the item loses its box)
  TREE_DROP_INSIDE = 1760,
  TREE_DROP_PARENT = 1761,      // 0 cancels the drop
  TREE_MOVE_DONE = 1762,
  TREE_DELETE_SELECTED = 1763,  // items: the selected items
  TREE_PARENT_DROPS = 1764,
  TREE_KEEP_PARENT_CHECK = 1765,
  TREE_KEEP_CHILD_CHECKS = 1766,
  TREE_ITEM_PLACED = 1767,
  TREE_DROP_INSIDE_EACH = 1768,
};

struct TreeNoticeArgs {
  QTreeWidgetItem* first = nullptr;
  QTreeWidgetItem* item = nullptr;
  int value = 0;
  QPoint point{};
  QString oldText{};
  std::vector<QTreeWidgetItem*> items{};
};

// Implemented by the windows that own kit trees.
class TreeCtrlParent {
 public:
  virtual ~TreeCtrlParent() = default;
  virtual long OnTreeNotice(QTreeWidget* tree, TreeNotice notice, const TreeNoticeArgs& args) { return 0; }
};

// Sends a notice to the tree's parent: the nearest enclosing TreeCtrlParent; 0 when there is none.
long sendTreeNotice(QTreeWidget* tree, TreeNotice notice, const TreeNoticeArgs& args);
