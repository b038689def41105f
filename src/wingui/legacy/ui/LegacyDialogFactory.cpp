#include "wingui/legacy/ui/LegacyDialogFactory.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "wingui/legacy/CustomControls.h"
#include "wingui/legacy/CustomDialogs.h"
#include "wingui/legacy/ui/DialogTemplates.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"
#include "wingui/legacy/ui/LegacyGraphicsWindow.h"
#include "wingui/legacy/ui/LegacyMdiDialogWindow.h"
#include "wingui/windows/ui/QtLegacyDesktop.h"

namespace {

QRect layoutRect(const CustomDialogHeader& header, QSize extent) {
  const int left = wnLayoutCoordinate(header.left, extent.width());
  const int top = wnLayoutCoordinate(header.top, extent.height());
  const int right = wnLayoutCoordinate(header.right, extent.width());
  const int bottom = wnLayoutCoordinate(header.bottom, extent.height());
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace

LegacyWindow* LegacyDialogFactory::createGraphicsWindow(int number, const std::string& title) {
  return new LegacyGraphicsWindow(number, QString::fromStdString(title), m_area);
}

LegacyWindow* LegacyDialogFactory::createDialog(int number) {
  const DialogTemplate* build = wnFindDialogTemplate(number);
  if (!build) return createCustomDialog(number);
  auto* dialog = new LegacyDialogWindow(number, m_frame);
  (*build)(dialog);
  return dialog;
}

LegacyWindow* LegacyDialogFactory::createCustomDialog(int number) {
  const std::optional<CustomDialogHeader> header = wnReadCustomDialog(wnRecordId(number));
  if (!header) return nullptr;
  const QString title = QString::fromStdString(header->title);
  if (header->isMdiChild() && m_area) {
    auto* dialog = new LegacyMdiDialogWindow(number, m_area);
    dialog->setWindowTitle(title);
    // The resource places the child window; the dialog is its client area.
    const QRect placed = layoutRect(*header, m_area->viewport()->size());
    dialog->subWindow()->setGeometry(placed);
    dialog->resize(placed.size().shrunkBy(dialog->subWindow()->contentsMargins()));
    return dialog;
  }
  // Embedded in the frame's client area, the part between its bars.
  QWidget* client = m_frame ? m_frame->centralWidget() : nullptr;
  auto* dialog = new LegacyDialogWindow(number, client);
  dialog->setWindowFlags(Qt::Widget);
  dialog->setWindowTitle(title);
  dialog->setGeometry(layoutRect(*header, client ? client->size() : QSize()));
  return dialog;
}

void wnInstallLegacyDialogs(QMainWindow* frame, QMdiArea* area) {
  static std::unique_ptr<LegacyDialogFactory> factory;
  factory = std::make_unique<LegacyDialogFactory>(frame, area);
  wnSetWindowFactory(factory.get());
  static std::unique_ptr<QtLegacyDesktop> desktop;
  desktop = std::make_unique<QtLegacyDesktop>(frame);
  wnSetDesktop(desktop.get());
}
