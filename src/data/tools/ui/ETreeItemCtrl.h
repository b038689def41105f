#pragma once
// A tree control showing explorer nodes: the datasets of the asked kinds below a root and the nodes
// that lead to them, in explorer order. It hands back the selected node when it is a dataset of an
// asked kind.
#include <QTreeWidget>
#include <vector>

class ETreeItem;

class CETreeItemCtrl : public QTreeWidget {
 public:
  CETreeItemCtrl(int id, QWidget* parent);

  // Replaces the content; nothing is shown without a root.
  void Fill(ETreeItem* root, const std::vector<int>& datasetKinds);
  // The selected node when it is of one of the kinds, else null.
  ETreeItem* GetSelectedItem(const std::vector<int>& kinds) const;
  // Selects the node's entry; false when the control does not show it.
  bool SelectItem(const ETreeItem* item);
};
