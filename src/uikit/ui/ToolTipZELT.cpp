#include "uikit/ui/ToolTipZELT.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimerEvent>

namespace {

// A cursor with an image of its own is measured; the shapes Qt draws itself are taken as the
// usual 32-pixel arrow whose visible part ends about 20 rows below its hot spot.
int cursorOffset(const QWidget* owner) {
  const QCursor cursor = owner->cursor();
  const QPixmap pixmap = cursor.pixmap();
  if (pixmap.isNull()) return 20;
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  auto rowVisible = [&image](int row) {
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, row)) != 0) return true;
    return false;
  };
  return cursorOffsetBelowHotSpot(rowVisible, image.height(), cursor.hotSpot().y());
}

KitRect kitRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

bool CToolTipZELT::Create(QWidget* owner) {
  m_owner = owner;
  setParent(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  hide();
  return true;
}

bool CToolTipZELT::ShowText(const QString& text, QPoint anchor, const QFont& font) {
  m_text = QString::fromStdString(hoverTipText(text.toStdString()));
  if (m_text.isEmpty()) return false;
  m_x = anchor.x();
  m_y = anchor.y();
  m_font = font;
  Place();
  return true;
}

void CToolTipZELT::Place() {
  const QFontMetrics metrics(m_font);
  const QPoint anchor = m_owner ? m_owner->mapToGlobal(QPoint(m_x, m_y)) : QPoint(m_x, m_y);
  QScreen* screen = QGuiApplication::screenAt(anchor);
  if (!screen) screen = m_owner ? m_owner->screen() : QGuiApplication::primaryScreen();
  const KitRect place = placeHoverTip({anchor.x(), anchor.y()}, metrics.horizontalAdvance(m_text), metrics.height(),
                                      m_owner ? cursorOffset(m_owner) : 0, kitRect(screen->availableGeometry()));
  setGeometry(place.left, place.top, place.width(), place.height());
  show();
  raise();
}

void CToolTipZELT::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(palette().color(QPalette::ToolTipBase));
  painter.drawRect(0, 0, width() - 1, height() - 1);
  painter.setFont(m_font);
  painter.setPen(palette().color(QPalette::ToolTipText));
  painter.drawText(QRect(3, 3, width() - 3, height() - 3), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}

HoverTipDriver::HoverTipDriver(QWidget* owner, KitPoint& classLastHover, std::function<QString()> fullText,
                               std::function<bool()> tipsAllowed)
    : QObject(owner),
      m_owner(owner),
      m_lastHover(classLastHover),
      m_fullText(std::move(fullText)),
      m_tipsAllowed(std::move(tipsAllowed)) {}

HoverTipDriver::~HoverTipDriver() = default;

void HoverTipDriver::MouseMoved(QPoint position) {
  if (!m_owner->isEnabled()) return;
  const int textWidth = QFontMetrics(m_owner->font()).horizontalAdvance(m_fullText());
  if (!hoverTipRearms(textWidth, m_owner->width(), {position.x(), position.y()}, m_lastHover)) return;
  m_timer.stop();
  RemoveTip();
  m_timer.start(kHoverTipDelayMs, this);
}

void HoverTipDriver::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_timer.timerId()) return QObject::timerEvent(event);
  m_timer.stop();
  const QPoint mouse = m_owner->mapFromGlobal(QCursor::pos());
  switch (hoverTipTick(m_owner->rect().contains(mouse), m_tip != nullptr, m_tipsAllowed())) {
    case HoverTipTick::ShowAndRepeat:
      m_tip = std::make_unique<CToolTipZELT>();
      m_tip->Create(m_owner);
      m_tip->ShowText(m_fullText(), mouse, m_owner->font());
      [[fallthrough]];
    case HoverTipTick::Repeat: m_timer.start(kHoverTipRepeatMs, this); break;
    case HoverTipTick::Remove: RemoveTip(); break;
  }
}

void HoverTipDriver::RemoveTip() { m_tip.reset(); }
