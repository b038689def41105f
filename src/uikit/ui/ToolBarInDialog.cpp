#include "uikit/ui/ToolBarInDialog.h"

#include <QAction>
#include <QIcon>
#include <QMouseEvent>

#include "platform/UserInterface.h"
#include "uikit/ToolBarResources.h"
#include "uikit/ui/KitBitmaps.h"

namespace {

const char* const kTextProperty = "zeltCommandText";

// The buttons' actions, separators left out.
std::vector<QAction*> buttonActions(const QToolBar* bar) {
  std::vector<QAction*> buttons;
  for (QAction* action : bar->actions())
    if (!action->isSeparator()) buttons.push_back(action);
  return buttons;
}

}  // namespace

QImage kitKeyToFace(QImage strip, QColor key, QColor face) {
  if (strip.isNull()) return strip;
  // Colours are compared as colours, whatever byte order the strip keeps them in.
  strip = strip.convertToFormat(QImage::Format_RGB32);
  const QRgb keyRgb = key.rgb(), faceRgb = face.rgb();
  for (int y = 0; y < strip.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
    for (int x = 0; x < strip.width(); ++x)
      if (row[x] == keyRgb) row[x] = faceRgb;
  }
  return strip;
}

std::vector<QPixmap> kitToolBarPictures(const QImage& strip, QSize size) {
  std::vector<QPixmap> pictures;
  if (strip.isNull() || size.isEmpty()) return pictures;
  for (int x = 0; x + size.width() <= strip.width(); x += size.width())
    pictures.push_back(QPixmap::fromImage(strip.copy(x, 0, size.width(), size.height())));
  return pictures;
}

CToolBarInDialog::CToolBarInDialog(QWidget* parent) : QToolBar(parent) {
  setMovable(false);
  setFloatable(false);
  setMouseTracking(true);
}

bool CToolBarInDialog::LoadToolBar(int resourceId) {
  const ToolBarResource* resource = kitFindToolBarResource(resourceId);
  if (!resource) return false;
  clear();
  const QSize size(resource->imageWidth, resource->imageHeight);
  setIconSize(size);
  const std::vector<QPixmap> pictures = kitToolBarPictures(kitLoadButtonBitmap(resourceId, palette()), size);
  std::size_t picture = 0;
  for (const ToolBarButtonResource& button : resource->buttons) {
    if (button.command == 0) {
      addSeparator();
      continue;
    }
    QAction* action = addAction(QString::fromStdString(toolBarTip(button.text)));
    action->setData(button.command);
    action->setProperty(kTextProperty, QString::fromStdString(button.text));
    action->setToolTip(QString::fromStdString(toolBarTip(button.text)));
    if (picture < pictures.size()) action->setIcon(QIcon(pictures[picture]));
    ++picture;
  }
  return true;
}

void CToolBarInDialog::SetImages(int normalId, int hotId, int disabledId, QColor key, int imageWidth, int imageHeight) {
  const QSize size(imageWidth, imageHeight);
  const QColor face = palette().color(QPalette::Button);
  const auto strip = [&](int id) { return kitToolBarPictures(kitKeyToFace(kitLoadBitmap(id), key, face), size); };
  const std::vector<QPixmap> normal = strip(normalId), hot = strip(hotId), disabled = strip(disabledId);
  setIconSize(size);
  const std::vector<QAction*> buttons = buttonActions(this);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QIcon icon;
    if (i < normal.size()) icon.addPixmap(normal[i], QIcon::Normal);
    if (i < hot.size()) icon.addPixmap(hot[i], QIcon::Active);
    if (i < disabled.size()) icon.addPixmap(disabled[i], QIcon::Disabled);
    buttons[i]->setIcon(icon);
  }
}

int CToolBarInDialog::CommandOf(int index) const {
  const QList<QAction*> all = actions();
  if (index < 0 || index >= all.size()) return 0;
  return all[index]->data().toInt();
}

void CToolBarInDialog::CopyCommand(const QAction& from, QAction& to) {
  to.setData(from.data());
  to.setText(from.text());
  to.setToolTip(from.toolTip());
  to.setProperty(kTextProperty, from.property(kTextProperty));
}

void CToolBarInDialog::ShowPrompt(QAction* action) {
  const std::string text = action ? action->property(kTextProperty).toString().toStdString() : std::string();
  userInterface().setStatusBarMessage(toolBarPrompt(text), 0);
}

void CToolBarInDialog::mouseMoveEvent(QMouseEvent* event) {
  ShowPrompt(actionAt(event->position().toPoint()));
  QToolBar::mouseMoveEvent(event);
}

void CToolBarInDialog::leaveEvent(QEvent* event) {
  ShowPrompt(nullptr);
  QToolBar::leaveEvent(event);
}
