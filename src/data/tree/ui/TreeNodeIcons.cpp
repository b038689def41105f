/*
 * Draws the node icons in code instead of loading them, and combines them into normal and selected
 * pairs. treeNodeIcon asks the node for its indices, treeEntryIcon builds the icon, and
 * treeIconPixmap draws each picture once and keeps it. Pixmaps need the application object and the
 * GUI thread, and the cache has no lock.
 */
#include "data/tree/ui/TreeNodeIcons.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <map>

#include "data/tree/TreeItem.h"

namespace {

// Neighbouring indices get far-apart hues and one of three shapes, so that node kinds stay apart.
QPixmap drawIcon(int index) {
  QPixmap picture(kTreeIconSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The fraction of a multiple of the golden ratio: index 1 gives hue 0.618, index 2 gives 0.236,
  // index 3 gives 0.854.
  const double hue = std::fmod(index * 0.6180339887, 1.0);
  const QColor fill = QColor::fromHsvF(static_cast<float>(hue), 0.55f, 0.9f);
  painter.setBrush(fill);
  painter.setPen(QPen(fill.darker(170), 1.0));
  // QRect's right and bottom are inclusive, so the box ends at 13 and 14 with its centre at (7,
  // 8), and the outline fits inside the 16 x 18 picture.
  const QRect box(1, 2, 13, 13);
  switch (index % 3) {
    case 0: painter.drawRoundedRect(box, 3, 3); break;
    case 1: painter.drawEllipse(box); break;
    default: {
      const QPoint c = box.center();
      painter.drawPolygon(QPolygon({QPoint(c.x(), box.top()), QPoint(box.right(), c.y()), QPoint(c.x(), box.bottom()),
                                    QPoint(box.left(), c.y())}));
      break;
    }
  }
  return picture;
}

}  // namespace

QPixmap treeIconPixmap(int index) {
  if (index <= 0) return {};
  static std::map<int, QPixmap> pictures;
  auto it = pictures.find(index);
  if (it == pictures.end()) it = pictures.emplace(index, drawIcon(index)).first;
  return it->second;
}

QIcon treeEntryIcon(int normal, int selected) {
  if (normal <= 0) return {};
  QIcon icon;
  icon.addPixmap(treeIconPixmap(normal), QIcon::Normal);
  icon.addPixmap(treeIconPixmap(selected > 0 ? selected : normal), QIcon::Selected);
  return icon;
}

QIcon treeNodeIcon(const ETreeItem& node) {
  // Starting from 0 gives a node that sets no index a null icon.
  int normal = 0, selected = 0;
  node.GetIcons(normal, selected);
  return treeEntryIcon(normal, selected);
}
