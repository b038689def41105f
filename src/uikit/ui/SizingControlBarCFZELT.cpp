/*
 * Gives a docking bar a self-painted caption strip that exists only while caption mode is on and
 * the bar is docked. Focus changes anywhere in the application recompute the active flag, which
 * picks the strip's colours. Changes of mode, dock area or floating state all go through
 * PlaceCaption, which creates or deletes the strip and sets its direction. The strip holds no copy
 * of title, font or state but reads them from the bar at each paint, so a change needs just an
 * update.
 */
#include "uikit/ui/SizingControlBarCFZELT.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace {

// The caption strip: paints the bar's state and title, and carries the close button.
class CaptionStrip : public QWidget {
 public:
  explicit CaptionStrip(CSizingControlBarCFZELT* bar) : QWidget(bar), m_bar(bar) {
    auto* close = new QToolButton(this);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    close->setFixedSize(CSizingControlBarCFZELT::kCaptionThickness, CSizingControlBarCFZELT::kCaptionThickness);
    connect(close, &QToolButton::clicked, bar, &QDockWidget::close);
    m_close = close;
  }

  QSize sizeHint() const override {
    // One pixel thicker than the square close button: 12 for a caption thickness of 11.
    const int thickness = CSizingControlBarCFZELT::kCaptionThickness + 1;
    return vertical() ? QSize(thickness, 40) : QSize(40, thickness);
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent*) override {
    m_close->move(vertical() ? QPoint(0, 0) : QPoint(width() - m_close->width(), 0));
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QPalette::ColorGroup group = m_bar->IsActive() ? QPalette::Active : QPalette::Inactive;
    painter.fillRect(rect(), palette().color(group, m_bar->IsActive() ? QPalette::Highlight : QPalette::Mid));
    painter.setPen(palette().color(group, m_bar->IsActive() ? QPalette::HighlightedText : QPalette::WindowText));
    QFont font(m_bar->m_strCaptionFont);
    font.setPixelSize(11);  // 8.5 points on a 96-dpi screen
    painter.setFont(font);
    if (vertical()) {
      // Read from the bottom up, starting just above the strip's bottom end.
      painter.translate(0, height() - 3);
      // After this turn x runs up the strip and y runs to the right, so the text's width is taken
      // from the strip's height, less the 3-pixel gap and the button at the top.
      painter.rotate(-90);
      painter.drawText(QRect(0, 0, height() - 3 - m_close->height(), width() - 1), Qt::AlignVCenter, m_bar->windowTitle());
    } else {
      painter.drawText(QRect(3, 0, width() - 3 - m_close->width(), height() - 1), Qt::AlignVCenter, m_bar->windowTitle());
    }
  }

 private:
  bool vertical() const { return m_bar->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar); }

  CSizingControlBarCFZELT* m_bar;
  QToolButton* m_close;
};

}  // namespace

CSizingControlBarCFZELT::CSizingControlBarCFZELT(const QString& title, QWidget* parent)
    : QDockWidget(title, parent),
      m_strCaptionFont(QFontDatabase::hasFamily("Tahoma") ? "Tahoma" : "Arial") {
  connect(qApp, &QApplication::focusChanged, this, [this] { UpdateActive(); });
  // The strip draws the title itself, so a new title shows only after a repaint.
  connect(this, &QDockWidget::windowTitleChanged, this, [this] {
    if (titleBarWidget()) titleBarWidget()->update();
  });
  connect(this, &QDockWidget::dockLocationChanged, this, [this] { PlaceCaption(); });
  connect(this, &QDockWidget::topLevelChanged, this, [this] { PlaceCaption(); });
}

void CSizingControlBarCFZELT::SetCaptionMode(bool on) {
  if (on == m_bCaption) return;
  m_bCaption = on;
  PlaceCaption();
}

void CSizingControlBarCFZELT::UpdateActive() {
  const QWidget* focus = QApplication::focusWidget();
  // No focus widget, as when another application has the keyboard, counts as inactive.
  const bool active = focus && (focus == this || isAncestorOf(focus));
  if (active == m_bActive) return;
  m_bActive = active;
  if (titleBarWidget()) titleBarWidget()->update();
}

void CSizingControlBarCFZELT::PlaceCaption() {
  // Only a docked bar has the caption strip; floating, its window's own title shows.
  const bool strip = m_bCaption && !isFloating();
  // The title bar widget doubles as the record of whether a strip is installed, so repeated calls
  // rebuild nothing.
  if (strip != (titleBarWidget() != nullptr)) {
    QWidget* old = titleBarWidget();
    setTitleBarWidget(strip ? new CaptionStrip(this) : nullptr);
    // Replacing a title bar widget does not destroy the previous one. When a strip is being
    // installed, old is null and the delete does nothing.
    delete old;
  }
  const auto* frame = qobject_cast<QMainWindow*>(parentWidget());
  const Qt::DockWidgetArea area = frame ? frame->dockWidgetArea(this) : Qt::NoDockWidgetArea;
  const bool across = !isFloating() && (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea);
  // Only the vertical flag changes; the bar's other features keep their settings.
  setFeatures(features().setFlag(QDockWidget::DockWidgetVerticalTitleBar, m_bCaption && across));
}
