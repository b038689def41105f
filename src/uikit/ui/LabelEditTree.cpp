/*
 * Wraps the tree's own editing: m_labels is asked before an editor opens, told when one has
 * opened, and told the old text after a commit.
 */
#include "uikit/ui/LabelEditTree.h"

bool LabelEditTree::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!OpensEditOn(trigger)) return false;
  QTreeWidgetItem* item = itemFromIndex(index);
  if (!m_labels.mayOpen(item, trigger, state() == EditingState)) return false;
  const bool wasEditing = state() == EditingState;
  const bool result = QTreeWidget::edit(index, trigger, event);
  if (!wasEditing && state() == EditingState) m_labels.opened(item, indexWidget(index));
  return result;
}

void LabelEditTree::commitData(QWidget* editor) {
  // Read before the base class writes the editor's text into the item.
  const QString oldText = m_labels.textBefore();
  QTreeWidget::commitData(editor);
  m_labels.committed(oldText);
}
