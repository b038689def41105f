#include "display/ui/VectorArrowPicture.h"

#include <QPainter>
#include <QPolygon>

namespace {

// The sketch in pixels: foot and tip on the shaft line, the head's base and half-width, and the
// stem's half-width, drawn wider than a real arrow so that the marks are clear.
constexpr int kSketchWidth = 176, kSketchHeight = 92;
constexpr int kSketchFoot = 16, kSketchTip = 160, kSketchShaft = 50;
constexpr int kSketchHeadBase = 122, kSketchHeadHalf = 16, kSketchStemHalf = 3;
constexpr int kSketchTick = 3;

void sketchDimension(QPainter& p, QPoint from, QPoint to) {
  p.drawLine(from, to);
  const bool across = from.x() == to.x();
  for (const QPoint& end : {from, to}) {
    if (across)
      p.drawLine(end.x() - kSketchTick, end.y(), end.x() + kSketchTick, end.y());
    else
      p.drawLine(end.x(), end.y() - kSketchTick, end.x(), end.y() + kSketchTick);
  }
}

void sketchLetter(QPainter& p, QPoint centre, const char* text) {
  const QRect box(centre.x() - 8, centre.y() - 8, 16, 16);
  p.drawText(box, Qt::AlignCenter, QString::fromLatin1(text));
}

}  // namespace

VectorArrowPicture::VectorArrowPicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSketchWidth, kSketchHeight);
}

QSize VectorArrowPicture::sizeHint() const { return {kSketchWidth, kSketchHeight}; }

void VectorArrowPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor ink = palette().color(QPalette::WindowText);
  p.setPen(ink);

  const QPolygon arrow({{kSketchFoot, kSketchShaft - kSketchStemHalf},
                        {kSketchHeadBase, kSketchShaft - kSketchStemHalf},
                        {kSketchHeadBase, kSketchShaft - kSketchHeadHalf},
                        {kSketchTip, kSketchShaft},
                        {kSketchHeadBase, kSketchShaft + kSketchHeadHalf},
                        {kSketchHeadBase, kSketchShaft + kSketchStemHalf},
                        {kSketchFoot, kSketchShaft + kSketchStemHalf}});
  p.setBrush(palette().color(QPalette::Mid));
  p.drawPolygon(arrow);
  p.setBrush(Qt::NoBrush);

  // (a) the whole length, below the arrow.
  const int below = kSketchShaft + kSketchHeadHalf + 12;
  p.drawLine(kSketchFoot, kSketchShaft + kSketchStemHalf + 2, kSketchFoot, below + kSketchTick);
  p.drawLine(kSketchTip, kSketchShaft + 2, kSketchTip, below + kSketchTick);
  sketchDimension(p, {kSketchFoot, below}, {kSketchTip, below});
  sketchLetter(p, {(kSketchFoot + kSketchTip) / 2, below + 10}, "a");

  // (c) the head's length, above the head.
  const int above = kSketchShaft - kSketchHeadHalf - 10;
  p.drawLine(kSketchHeadBase, kSketchShaft - kSketchHeadHalf - 2, kSketchHeadBase, above - kSketchTick);
  p.drawLine(kSketchTip, kSketchShaft - 2, kSketchTip, above - kSketchTick);
  sketchDimension(p, {kSketchHeadBase, above}, {kSketchTip, above});
  sketchLetter(p, {(kSketchHeadBase + kSketchTip) / 2, above - 9}, "c");

  // (b) the head's width, left of its base.
  const int bx = kSketchHeadBase - 12;
  p.drawLine(kSketchHeadBase - 2, kSketchShaft - kSketchHeadHalf, bx - kSketchTick, kSketchShaft - kSketchHeadHalf);
  p.drawLine(kSketchHeadBase - 2, kSketchShaft + kSketchHeadHalf, bx - kSketchTick, kSketchShaft + kSketchHeadHalf);
  sketchDimension(p, {bx, kSketchShaft - kSketchHeadHalf}, {bx, kSketchShaft + kSketchHeadHalf});
  sketchLetter(p, {bx - 10, kSketchShaft - kSketchHeadHalf + 5}, "b");

  // (d) the stem's width, pointed at from above and below near the foot.
  const int dx = kSketchFoot + 24;
  p.drawLine(dx, kSketchShaft - kSketchStemHalf - 10, dx, kSketchShaft - kSketchStemHalf - 1);
  p.drawLine(dx, kSketchShaft + kSketchStemHalf + 1, dx, kSketchShaft + kSketchStemHalf + 10);
  sketchLetter(p, {dx + 10, kSketchShaft - kSketchStemHalf - 9}, "d");
}
