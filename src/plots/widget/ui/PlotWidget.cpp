#include "plots/widget/ui/PlotWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

int nextChartId() {
  static int last = 0;
  return ++last;
}

plTextMetrics metricsOf(const QFontMetrics& fm) {
  plTextMetrics text;
  text.lineHeight = fm.height();
  text.width = [fm](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); };
  return text;
}

// Filled bars with a dark outline, so that neighbouring bars of one colour stay apart.
void drawBars(QPainter& p, const plSeries& s, const plChartLayout& layout) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(plColour(s.colour));
  const size_t n = std::min(s.x.size(), s.y.size());
  for (size_t i = 0; i < n; ++i) {
    if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i])) continue;
    const plBox bar = plBarBox(s, i);
    const QPointF a(layout.xMap.toPixel(bar.x0), layout.yMap.toPixel(bar.y0));
    const QPointF b(layout.xMap.toPixel(bar.x1), layout.yMap.toPixel(bar.y1));
    p.drawRect(QRectF(a, b).normalized());
  }
}

void drawSeries(QPainter& p, const plSeries& s, const plChartLayout& layout) {
  if (s.bars) return drawBars(p, s, layout);
  const QColor colour = plColour(s.colour);
  const size_t n = std::min(s.x.size(), s.y.size());
  if (s.lines) {
    // A gap (non-finite value) breaks the line.
    QPainterPath path;
    bool open = false;
    for (size_t i = 0; i < n; ++i) {
      if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i])) {
        open = false;
        continue;
      }
      const QPointF pt(layout.xMap.toPixel(s.x[i]), layout.yMap.toPixel(s.y[i]));
      if (open)
        path.lineTo(pt);
      else
        path.moveTo(pt);
      open = true;
    }
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  if (s.points) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double half = s.pointSize / 2.0;
    for (size_t i = 0; i < n; ++i) {
      if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i])) continue;
      p.drawRect(
          QRectF(layout.xMap.toPixel(s.x[i]) - half, layout.yMap.toPixel(s.y[i]) - half, s.pointSize, s.pointSize));
    }
  }
}

}  // namespace

QColor plColour(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

CPlotWidget::CPlotWidget(int kind, int plotId, QWidget* parent)
    : QWidget(parent), m_nKind(kind), m_nPlotId(plotId), m_nChartId(nextChartId()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_data.AttachView(this);
}

void CPlotWidget::SetData(const EPlotChart& data) {
  m_data = data;
  update();
}

plChartLayout CPlotWidget::Layout() const { return plLayoutChart(m_data, width(), height(), metricsOf(fontMetrics())); }

QImage CPlotWidget::RenderImage(const QSize& size) const {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  p.setFont(font());
  Paint(p, QRect(QPoint(0, 0), size), m_data);
  return image;
}

void CPlotWidget::Paint(QPainter& p, const QRect& area, const EPlotChart& data) {
  p.save();
  p.translate(area.topLeft());
  const QFontMetrics fm = p.fontMetrics();
  const plChartLayout layout = plLayoutChart(data, area.width(), area.height(), metricsOf(fm));
  p.fillRect(QRect(0, 0, area.width(), area.height()), Qt::white);
  const QRect box(layout.plot.x, layout.plot.y, layout.plot.width, layout.plot.height);

  p.setPen(Qt::black);
  if (!data.title.empty())
    p.drawText(QRect(0, layout.titleY, area.width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromStdString(data.title));

  // Ticks and labels first, then the series clipped to the box, then the box over them.
  for (double v : plTickValues(layout.x)) {
    const int px = static_cast<int>(std::lround(layout.xMap.toPixel(v)));
    p.drawLine(px, box.bottom() + 1, px, box.bottom() + kPlotTickLength);
    const QString label = QString::fromStdString(plTickLabel(v, layout.x.step));
    const int w = fm.horizontalAdvance(label);
    p.drawText(QRect(px - w / 2 - 1, box.bottom() + kPlotTickLength + 2, w + 2, fm.height()), Qt::AlignCenter, label);
  }
  for (double v : plTickValues(layout.y)) {
    const int py = static_cast<int>(std::lround(layout.yMap.toPixel(v)));
    p.drawLine(box.left() - kPlotTickLength, py, box.left() - 1, py);
    const QString label = QString::fromStdString(plTickLabel(v, layout.y.step));
    const int w = fm.horizontalAdvance(label);
    p.drawText(QRect(box.left() - kPlotTickLength - 3 - w, py - fm.height() / 2, w, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, label);
  }
  if (!data.xTitle.empty())
    p.drawText(QRect(box.left(), area.height() - kPlotPadding - fm.height(), box.width(), fm.height()),
               Qt::AlignHCenter, QString::fromStdString(data.xTitle));
  if (!data.yTitle.empty()) {
    p.save();
    p.translate(kPlotPadding, box.center().y());
    p.rotate(-90);
    const QString t = QString::fromStdString(data.yTitle);
    p.drawText(QRect(-box.height() / 2, 0, box.height(), fm.height()), Qt::AlignHCenter | Qt::AlignTop, t);
    p.restore();
  }

  p.save();
  p.setClipRect(box.adjusted(0, 0, 1, 1));
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const plSeries& s : data.series) drawSeries(p, s, layout);
  p.restore();

  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(box);

  if (layout.legend.width > 0) {
    const QRect legend(layout.legend.x, layout.legend.y, layout.legend.width, layout.legend.height);
    p.drawRect(legend);
    int y = legend.top() + kPlotPadding / 2;
    for (const plSeries& s : data.series) {
      if (s.name.empty()) continue;
      const int mid = y + fm.height() / 2;
      const QColor c = plColour(s.colour);
      if (s.bars) {
        p.fillRect(legend.left() + kPlotPadding + 4, mid - 5, 12, 10, c);
      } else {
        if (s.lines) {
          p.setPen(QPen(c, 1));
          p.drawLine(legend.left() + kPlotPadding, mid, legend.left() + kPlotPadding + 20, mid);
        }
        if (s.points) p.fillRect(legend.left() + kPlotPadding + 10 - 2, mid - 2, 5, 5, c);
      }
      p.setPen(Qt::black);
      p.drawText(QRect(legend.left() + kPlotPadding + 30, y, legend.width(), fm.height()),
                 Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(s.name));
      y += fm.height();
    }
  }
  p.restore();
}

void CPlotWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Paint(p, rect(), m_data);
}

void CPlotWidget::mousePressEvent(QMouseEvent* event) {
  if (!m_notice) return QWidget::mousePressEvent(event);
  m_notice(event->button() == Qt::RightButton ? kPlotNoticeContextMenu : kPlotNoticeClick);
}

void CPlotWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!m_notice) return QWidget::mouseDoubleClickEvent(event);
  m_notice(kPlotNoticeDoubleClick);
}
