#include "uikit/ui/BitmapButtonZELT.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "uikit/ui/KitBitmaps.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/KitNotices.h"

namespace {

constexpr int kBorder = 1;  // the width of a window border, in pixels

FaceAlign horizontalAlign(Qt::Alignment a) {
  if (a & Qt::AlignLeft) return FaceAlign::Start;
  if (a & Qt::AlignRight) return FaceAlign::End;
  return FaceAlign::Centre;
}

FaceAlign verticalAlign(Qt::Alignment a) {
  if (a & Qt::AlignTop) return FaceAlign::Start;
  if (a & Qt::AlignBottom) return FaceAlign::End;
  return FaceAlign::Centre;
}

// Every second pixel, in a checkerboard, takes the button face colour: the grey look of a
// disabled picture.
void ditherToFace(QImage& image, QRgb face) {
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = (y + 1) % 2; x < image.width(); x += 2) row[x] = face;
  }
}

}  // namespace

CBitmapButtonZELT::CBitmapButtonZELT(int id, QWidget* parent) : QPushButton(parent) {
  setKitControlId(this, id);
  setMouseTracking(true);
}

void CBitmapButtonZELT::SetBitmaps(int normal, int pressed, int disabled) {
  if (normal >= 0) m_ids.normal = normal;
  if (pressed >= 0) m_ids.pressed = pressed;
  if (disabled >= 0) m_ids.disabled = disabled;
  m_ownerDraw = true;
  update();
}

void CBitmapButtonZELT::SetFaceAlignment(Qt::Alignment alignment) {
  m_alignment = alignment;
  update();
}

void CBitmapButtonZELT::paintEvent(QPaintEvent* event) {
  if (!m_ownerDraw) return QPushButton::paintEvent(event);
  QStylePainter painter(this);
  const bool pressed = isDown() || isChecked();
  QStyleOptionButton edge;
  edge.initFrom(this);
  edge.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
  painter.drawPrimitive(QStyle::PE_PanelButtonCommand, edge);

  const FaceBitmap face = bitmapButtonFace(m_ids, pressed, !isEnabled());
  QImage picture = kitLoadButtonBitmap(face.id, palette());
  if (picture.isNull()) return;  // a missing bitmap leaves the bare edge
  if (face.dithered) ditherToFace(picture, palette().color(QPalette::Button).rgb());
  const FaceAxis across = placeBitmapOnAxis(width(), picture.width(), kBorder, horizontalAlign(m_alignment));
  const FaceAxis down = placeBitmapOnAxis(height(), picture.height(), kBorder, verticalAlign(m_alignment));
  const int shift = pressed ? kBorder : 0;
  const QPoint place(across.offset + shift, down.offset + shift);
  painter.setClipRect(rect().adjusted(2 * kBorder, 2 * kBorder, -2 * kBorder, -2 * kBorder));
  painter.drawImage(place, picture, QRect(across.skip, down.skip, picture.width(), picture.height()));
  if (!hasFocus()) return;
  painter.setClipping(false);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = QRect(place, picture.size() - QSize(across.skip, down.skip)).adjusted(-kBorder, -kBorder, kBorder, kBorder);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void CBitmapButtonZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QPushButton::mouseMoveEvent(event);
}

CBitmapButtonZELTReflect::CBitmapButtonZELTReflect(int id, QWidget* parent) : CBitmapButtonZELT(id, parent) {
  connect(this, &QPushButton::clicked, this, [this] { ReportClick(); });
}

long CBitmapButtonZELTReflect::ReportClick() {
  return reportButtonClick(this, m_owner);
}
