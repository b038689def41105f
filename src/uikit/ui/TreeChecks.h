#pragma once
// The three-state check boxes the kit's trees share: an item's state shown by its check indicator,
// kept consistent between an item, its descendants and its ancestors through the parent notices.
#include <QPoint>

class QTreeWidget;
class QTreeWidgetItem;

// True when branch is item or one of its ancestors (nullptr, the root, is everyone's ancestor).
bool treeIsInBranch(const QTreeWidgetItem* item, const QTreeWidgetItem* branch);

class TreeChecks {
 public:
  // multiSelectionRules: the multi-selection tree's answers (1759 removes the box; 1765, 1766 asked).
  TreeChecks(QTreeWidget* tree, bool multiSelectionRules) : tree_(tree), multi_(multiSelectionRules) {}

  bool enabled() const { return enabled_; }
  void enable(bool on) { enabled_ = on; }

  // -1 none, 0 unchecked, 1 checked, 2 partly checked.
  static int GetCheck(const QTreeWidgetItem* item);
  static void ShowCheck(QTreeWidgetItem* item, int state);
  void SetCheck(QTreeWidgetItem* item, int state);
  void SetChildrenCheck(QTreeWidgetItem* item, int state);
  // Recomputes the parent of item (which must have a box) from its children, upward to the top.
  void UpdateParentCheck(QTreeWidgetItem* item);
  void UpdateCheckOf(QTreeWidgetItem* parent);
  // A click on the item's check box: toggle, spread down and up, then the click notice.
  void ClickCheck(QTreeWidgetItem* item);
  // With notice the parent hears of it first (1747); the old parent's check is recomputed.
  void DeleteItem(QTreeWidgetItem* item, bool notice);
  // Whether pos (viewport coordinates) lies on the item's check indicator.
  bool IsOnCheckBox(QTreeWidgetItem* item, const QPoint& pos) const;

 private:
  QTreeWidget* tree_;
  bool multi_;
  bool enabled_ = false;
};
