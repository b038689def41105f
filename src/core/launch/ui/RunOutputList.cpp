#include "core/launch/ui/RunOutputList.h"

#include <QListWidget>
#include <algorithm>

void lnAddRunOutputLine(QListWidget* list, const QString& text, int pageLines, RunOutputFarBack farBack) {
  // Items of one height let the list place a new one without measuring the others.
  list->setUniformItemSizes(true);
  // The top line is taken before the new item: until the list lays itself out again it finds no item
  // at any point.
  int top = std::max(list->indexAt(QPoint(1, 1)).row(), 0);
  list->addItem(text.size() > kRunOutputLineLength ? text.left(kRunOutputLineLength) + "..." : text);
  while (list->count() > kRunOutputLines) {
    delete list->takeItem(0);
    top = std::max(top - 1, 0);
  }
  const int last = list->count() - 1;
  const int distance = last - top;
  if (distance > pageLines && distance < 2 * pageLines)
    list->scrollToItem(list->item(last - 1), QAbstractItemView::PositionAtTop);
  else if (distance >= 2 * pageLines && farBack == RunOutputFarBack::Follow)
    list->scrollToBottom();
}
