/*
 * Paints a ring of dots and moves the highlight one dot further on each timer tick; Play restarts
 * it from the first dot, Stop freezes it in view and Close hides it.
 */
#include "app/ui/graphics/PathlineAnimation.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr int kFrames = 8;
constexpr int kFrameMilliseconds = 100;

}  // namespace

CPathlineAnimation::CPathlineAnimation(QWidget* parent) : QWidget(parent) {
  // The bar keeps the focus where it was: the indicator is never activated.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  timer_.setInterval(kFrameMilliseconds);
  // The frame runs 0 to 7 and wraps to 0, so one turn takes 8 times 100 ms, or 800 ms.
  connect(&timer_, &QTimer::timeout, this, [this] {
    frame_ = (frame_ + 1) % kFrames;
    update();
  });
  hide();
}

void CPathlineAnimation::Play() {
  frame_ = 0;
  timer_.start();
  show();
  update();
}

void CPathlineAnimation::Stop() { timer_.stop(); }

void CPathlineAnimation::Close() {
  timer_.stop();
  frame_ = 0;
  hide();
}

void CPathlineAnimation::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const QPointF centre = rect().center();
  // The 2 pixels taken off leave room for the dots' own radius of 1.5: a 16 by 16 widget gives a
  // ring radius of 6.
  const double radius = std::min(width(), height()) / 2.0 - 2.0;
  for (int i = 0; i < kFrames; ++i) {
    const double angle = 2.0 * M_PI * i / kFrames;
    painter.setBrush(i == frame_ ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
    painter.drawEllipse(centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)), 1.5, 1.5);
  }
}
