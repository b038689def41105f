#include "wingui/windows/ui/QtLegacyWindow.h"

#include <QMenu>
#include <algorithm>
#include <QWidget>

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyControl.h"

namespace {

WindowRect screenRect(const QWidget* widget, const QRect& local) {
  const QPoint at = widget->mapToGlobal(local.topLeft());
  return {at.x(), at.y(), local.width(), local.height()};
}

}  // namespace

WindowRect QtLegacyWindow::frameRect() const {
  const QWidget* frame = frameWidget();
  if (!frame) return {};
  // A top-level frame's rectangle is already on the screen; a child's is in its parent.
  const QRect outer = frame->frameGeometry();
  if (frame->isWindow()) return {outer.x(), outer.y(), outer.width(), outer.height()};
  return screenRect(frame->parentWidget(), outer);
}

WindowRect QtLegacyWindow::clientRect() const {
  const QWidget* client = clientWidget();
  return client ? screenRect(client, client->rect()) : WindowRect{};
}

bool QtLegacyWindow::itemRect(int item, WindowRect& rect) const {
  windowrec* record = wnFindWindowRecordByHandle(this);
  const ControlBinding* binding = wnControlBinding(wnGetSubWindowRecord(record, item, false));
  const auto* control = binding ? dynamic_cast<const QWidget*>(binding->control) : nullptr;
  if (!control) return false;
  rect = screenRect(control, control->rect());
  return true;
}

bool QtLegacyWindow::place(int x, int y, int width, int height) {
  QWidget* frame = frameWidget();
  if (!frame) return false;
  frame->move(x, y);
  if (width < 0 || height < 0) return true;
  // The size asked for includes the frame; Qt sizes the client part.
  const QSize border = frame->frameGeometry().size() - frame->size();
  frame->resize(std::max(width - border.width(), 0), std::max(height - border.height(), 0));
  return true;
}

void QtLegacyWindow::setTitle(const std::string& text) {
  const QString title = QString::fromStdString(text);
  if (QWidget* client = clientWidget()) client->setWindowTitle(title);
  if (QWidget* frame = frameWidget()) frame->setWindowTitle(title);
}

void QtLegacyWindow::acceptDroppedFiles() {
  if (QWidget* client = clientWidget()) client->setAcceptDrops(true);
}

int QtLegacyWindow::trackPopupMenu(const std::vector<std::string>& texts, int x, int y) {
  QMenu menu(clientWidget());
  for (int position = 0; position < int(texts.size()); ++position) {
    if (texts[position].empty())
      menu.addSeparator();
    else
      menu.addAction(QString::fromStdString(texts[position]))->setData(position);
  }
  const QAction* chosen = menu.exec(QPoint(x, y));
  return chosen ? chosen->data().toInt() : -1;
}
