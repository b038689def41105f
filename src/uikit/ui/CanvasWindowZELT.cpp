#include "uikit/ui/CanvasWindowZELT.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "uikit/ui/CanvasHost.h"
#include "uikit/ui/KitBitmaps.h"
#include "uikit/ui/KitControl.h"
#include "wingui/legacy/ui/ControlPictures.h"

namespace {

int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 0;
  }
}

// The record of a mouse event; a move reports the first button held, left before middle before right.
mouseeventrec decode(const QMouseEvent* event, int button, bool doubleClick) {
  mouseeventrec rec;
  rec.shift = (event->modifiers() & Qt::ShiftModifier) ? 1 : 0;
  rec.control = (event->modifiers() & Qt::ControlModifier) ? 1 : 0;
  rec.doubleClick = doubleClick ? 1 : 0;
  rec.button = button;
  return rec;
}

}  // namespace

CCanvasWindowZELT::CCanvasWindowZELT(int id, QWidget* parent)
    : QWidget(parent), m_background(palette().color(QPalette::Button)) {
  setKitControlId(this, id);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

// The nearest dialog or page above: a layout inside a group box makes the box the canvas's parent.
CanvasHost* CCanvasWindowZELT::host() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* h = dynamic_cast<CanvasHost*>(w)) return h;
  return nullptr;
}

QColor CCanvasWindowZELT::SetBackgroundColor(const QColor& color) {
  const QColor old = m_background;
  m_background = color;
  update();
  return old;
}

int CCanvasWindowZELT::SetEdge(int edge) {
  const int old = m_edge;
  m_edge = edge;
  update();
  return old;
}

int CCanvasWindowZELT::SetBitmap(int bitmapId, bool stretch, int x, int y) {
  m_bitmap = bitmapId;
  m_stretch = stretch;
  m_bitmapX = x;
  m_bitmapY = y;
  update();
  return bitmapId;
}

QCursor CCanvasWindowZELT::SetCanvasCursor(const QCursor& cursor) {
  const QCursor old = QWidget::cursor();
  setCursor(cursor);
  return old;
}

// A raised outer line (light at the top and left, dark at the bottom and right) and, inside it, the
// dialog's own colour up to the picture.
void CCanvasWindowZELT::DrawFrame(QImage& picture) const {
  if (m_edge == CANVAS_EDGE_NONE) return;
  QPainter painter(&picture);
  const QRect outer = picture.rect();
  const QColor face = palette().color(QPalette::Window);
  for (int ring = 1; ring < CANVAS_FRAME_WIDTH; ++ring) {
    painter.setPen(face);
    painter.drawRect(outer.adjusted(ring, ring, -ring - 1, -ring - 1));
  }
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(outer.topLeft(), outer.topRight());
  painter.drawLine(outer.topLeft(), outer.bottomLeft());
  painter.setPen(palette().color(QPalette::Shadow));
  painter.drawLine(outer.bottomLeft(), outer.bottomRight());
  painter.drawLine(outer.topRight(), outer.bottomRight());
}

void CCanvasWindowZELT::paintEvent(QPaintEvent*) {
  // Drawn into a picture first, so that a disabled canvas can carry the disabled pattern over it.
  QImage picture(size(), QImage::Format_RGB32);
  {
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), m_background);
    if (m_bitmap != -1) {
      const QImage bitmap = kitLoadButtonBitmap(m_bitmap, palette());
      if (m_stretch) {
        painter.drawImage(picture.rect(), bitmap);
      } else {
        const int x = m_bitmapX == -1 ? (width() - bitmap.width()) / 2 : m_bitmapX;
        const int y = m_bitmapY == -1 ? (height() - bitmap.height()) / 2 : m_bitmapY;
        painter.drawImage(x, y, bitmap);
      }
    } else if (CanvasHost* h = host()) {
      h->OnCanvasDraw(kitControlId(this), width(), height(), &painter, this);
    }
  }
  if (!isEnabled()) wnBlendDisableMask(picture, picture.rect());
  DrawFrame(picture);
  QPainter(this).drawImage(0, 0, picture);
}

void CCanvasWindowZELT::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  mouseeventrec rec = decode(event, buttonNumber(event->button()), false);
  const QPoint p = event->position().toPoint();
  if (CanvasHost* h = host()) h->OnCanvasButtonDown(kitControlId(this), p.x(), p.y(), &rec);
}

void CCanvasWindowZELT::mouseDoubleClickEvent(QMouseEvent* event) {
  mouseeventrec rec = decode(event, buttonNumber(event->button()), true);
  const QPoint p = event->position().toPoint();
  if (CanvasHost* h = host()) h->OnCanvasButtonDown(kitControlId(this), p.x(), p.y(), &rec);
}

void CCanvasWindowZELT::mouseReleaseEvent(QMouseEvent* event) {
  mouseeventrec rec = decode(event, buttonNumber(event->button()), false);
  const QPoint p = event->position().toPoint();
  if (CanvasHost* h = host()) h->OnCanvasButtonUp(kitControlId(this), p.x(), p.y(), &rec);
}

void CCanvasWindowZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  const Qt::MouseButtons held = event->buttons();
  const int button = (held & Qt::LeftButton) ? 1 : (held & Qt::MiddleButton) ? 2 : (held & Qt::RightButton) ? 3 : 0;
  mouseeventrec rec = decode(event, button, false);
  const QPoint p = event->position().toPoint();
  CanvasHost* h = host();
  if (!h) return;
  if (button != 0)
    h->OnCanvasDrag(kitControlId(this), p.x(), p.y(), &rec);
  else
    h->OnCanvasMouseMove(kitControlId(this), p.x(), p.y(), &rec);
}

void CCanvasWindowZELT::keyPressEvent(QKeyEvent* event) {
  CanvasHost* h = host();
  if (!h) return;
  const unsigned repeat = event->isAutoRepeat() ? 1u : 0u;
  h->OnCanvasKeyDown(kitControlId(this), event->key(), repeat, event->nativeScanCode());
  if (!event->text().isEmpty())
    h->OnCanvasChar(kitControlId(this), event->text().at(0).unicode(), repeat, event->nativeScanCode());
}

void CCanvasWindowZELT::keyReleaseEvent(QKeyEvent* event) {
  if (CanvasHost* h = host())
    h->OnCanvasKeyUp(kitControlId(this), event->key(), event->isAutoRepeat() ? 1u : 0u, event->nativeScanCode());
}
