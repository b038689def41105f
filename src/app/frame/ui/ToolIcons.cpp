#include "app/frame/ui/ToolIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <map>

namespace {

constexpr int kSize = 24;

// Labels of buttons whose text does not make a good one (module buttons, unnamed buttons).
const std::map<int, QString>& fixedLabels() {
  static const std::map<int, QString> labels{
      {32769, "TIN"}, {32770, "BH"},  {32771, "SOL"}, {32772, "2DM"}, {32773, "2DG"}, {32774, "2DS"},
      {32775, "3DM"}, {32776, "3DG"}, {32777, "3DS"}, {32778, "MAP"}, {37772, "GIS"}, {32848, "New"},
      {32849, "Opn"}, {32850, "Sav"}, {32851, "Prn"}, {32800, "Pan"}, {32801, "Zm"},  {32802, "Rot"},
      {38652, "1D"},  {38653, "1D+"}, {38687, "1D*"},
  };
  return labels;
}

// Initials of the words of the text, at most three.
QString initials(const QString& text) {
  QString label;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    if (label.size() == 3) break;
    label += word.at(0);
  }
  return label;
}

// Module buttons, view and display macros, static tools and each module's palette get their colour.
QColor paletteColour(int id) {
  if (id >= 32769 && id <= 32778) return QColor(70, 110, 170);
  if (id == 37772) return QColor(70, 110, 170);
  if (id >= 32800 && id <= 32802) return QColor(90, 90, 90);
  if (id >= 32816 && id <= 32851) return QColor(60, 130, 90);
  if (id >= 33024 && id < 35584) {
    static const QColor hues[]{{160, 90, 40},  {120, 80, 150}, {150, 60, 60},  {40, 120, 140}, {110, 120, 40},
                               {170, 110, 30}, {50, 90, 160},  {130, 60, 110}, {60, 140, 110}, {100, 100, 60}};
    return hues[(id - 33024) / 256];
  }
  return QColor(110, 110, 130);
}

}  // namespace

QIcon toolIcon(int id, const QString& text) {
  const auto fixed = fixedLabels().find(id);
  const QString label = fixed != fixedLabels().end() ? fixed->second : initials(text);
  if (label.isEmpty()) return {};
  QPixmap picture(kSize, kSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(paletteColour(id));
  painter.drawRoundedRect(QRectF(1, 1, kSize - 2, kSize - 2), 4, 4);
  QFont font = painter.font();
  font.setPixelSize(label.size() > 2 ? 8 : 10);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, label);
  return QIcon(picture);
}
