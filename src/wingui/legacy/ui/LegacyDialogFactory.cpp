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

// The MDI child's frame by the resource's frame code: 1 a caption with the system menu (and so the
// close box) and the minimize box, 2 a caption with the minimize box, 3 a caption alone; 0, 4 and any
// other code no frame at all.
Qt::WindowFlags mdiFrameFlags(int code) {
  const Qt::WindowFlags caption = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  switch (code) {
    case 1:
      return caption | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    case 2: return caption | Qt::WindowMinimizeButtonHint;
    case 3: return caption;
    default: return Qt::SubWindow | Qt::FramelessWindowHint;
  }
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
    dialog->subWindow()->setWindowFlags(mdiFrameFlags(header->frameStyle));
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
