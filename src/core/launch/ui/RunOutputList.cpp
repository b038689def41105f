#include "core/launch/ui/RunOutputList.h"

#include <QListWidget>
#include <algorithm>

void lnAddRunOutputLine(QListWidget* list, const QString& text, int pageLines) {
  // Items of one height let the list place a new one without measuring the others.
  list->setUniformItemSizes(true);
  list->addItem(text.size() > kRunOutputLineLength ? text.left(kRunOutputLineLength) + "..." : text);
  while (list->count() > kRunOutputLines) delete list->takeItem(0);
  const int last = list->count() - 1;
  const int top = list->indexAt(QPoint(1, 1)).row();
  const int distance = last - std::max(top, 0);
  if (distance > pageLines && distance < 2 * pageLines)
    list->scrollToItem(list->item(last - 1), QAbstractItemView::PositionAtTop);
  else if (distance >= 2 * pageLines)
    list->scrollToBottom();
}
