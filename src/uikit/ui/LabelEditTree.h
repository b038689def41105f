#pragma once
// The base of the kit's trees: in-place label editing that asks the parent before an editor opens,
// submits on Enter, and tells the parent the text the label had before (TreeLabelEdit).
#include <QTreeWidget>

#include "uikit/ui/TreeDrag.h"

class LabelEditTree : public QTreeWidget {
 public:
  explicit LabelEditTree(QWidget* parent) : QTreeWidget(parent) {}

 protected:
  // Whether the view's own edit trigger may open an editor at all; every trigger may here.
  virtual bool OpensEditOn(EditTrigger trigger) const { return true; }
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void commitData(QWidget* editor) override;

  TreeLabelEdit m_labels{this, [this](QWidget* editor) {
                            commitData(editor);
                            closeEditor(editor, QAbstractItemDelegate::NoHint);
                          }};
};
