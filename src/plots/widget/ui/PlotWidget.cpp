#include "plots/widget/ui/PlotWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>

#include "platform/BusyState.h"
#include "plots/widget/PlotList.h"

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

plChartLayout CPlotWidget::Layout() const {
  return plLayoutChart(plDisplayedChart(m_data), width(), height(), metricsOf(fontMetrics()));
}

QImage CPlotWidget::RenderImage(const QSize& size) const {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  p.setFont(font());
  Paint(p, QRect(QPoint(0, 0), size), m_data);
  return image;
}

void CPlotWidget::Paint(QPainter& p, const QRect& area, const EPlotChart& chart) {
  const EPlotChart data = plDisplayedChart(chart);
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
  const QPoint at = event->position().toPoint();
  const bool right = event->button() == Qt::RightButton;
  const bool handled = SendChartEvent(right ? 3968 : 3954, at);
  if (m_notice) return m_notice(right ? kPlotNoticeContextMenu : kPlotNoticeClick);
  if (!handled) QWidget::mousePressEvent(event);
}

void CPlotWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const bool handled = SendChartEvent(3955, event->position().toPoint());
  if (m_notice) return m_notice(kPlotNoticeDoubleClick);
  if (!handled) QWidget::mouseDoubleClickEvent(event);
}

void CPlotWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!SendChartEvent(3969, event->position().toPoint())) QWidget::mouseMoveEvent(event);
}

void CPlotWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !SendChartEvent(3971, event->position().toPoint()))
    QWidget::mouseReleaseEvent(event);
}

bool CPlotWidget::SendChartEvent(int code, const QPoint& at) {
  if (!plPlotList().FindByWindow(this)) return false;
  if (ouIsBusy()) return true;  // while busy every event counts as handled and does nothing
  m_data.SetIntArray(PLOT_MOUSE, {at.x(), at.y()});
  // The point under the mouse (within a few pixels) is the hot spot: kind 5, subset and point.
  constexpr int kPick = 5;
  const plChartLayout layout = Layout();
  std::vector<int> spot{at.x() - kPick, at.y() - kPick, at.x() + kPick, at.y() + kPick, 0, 0, 0};
  for (std::size_t s = 0; s < m_data.series.size() && spot[4] == 0; ++s) {
    const plSeries& series = m_data.series[s];
    for (std::size_t i = 0; i < std::min(series.x.size(), series.y.size()); ++i) {
      if (std::abs(layout.xMap.toPixel(series.x[i]) - at.x()) <= kPick &&
          std::abs(layout.yMap.toPixel(series.y[i]) - at.y()) <= kPick) {
        spot[4] = 5, spot[5] = int(s), spot[6] = int(i);
        break;
      }
    }
  }
  m_data.SetIntArray(PLOT_HOT_SPOT, spot);
  return plHandleChartEvent(code, this) != 0;
}

void CPlotWidget::RedrawChart(bool now) {
  if (now) repaint();
  else update();
}

int CPlotWidget::TrackMenu(const std::vector<plMenuLine>& lines, int x, int y) {
  QMenu root(this);
  root.setObjectName("plotMenu");
  std::vector<QMenu*> open{&root};
  std::map<QAction*, int> numbers;
  for (const plMenuLine& line : lines) {
    QMenu* menu = open.back();
    switch (line.kind) {
      case plMenuLine::SubmenuBegin:
        open.push_back(menu->addMenu(QString::fromStdString(line.text)));
        break;
      case plMenuLine::SubmenuEnd:
        if (open.size() > 1) open.pop_back();
        break;
      case plMenuLine::Separator:
        menu->addSeparator();
        break;
      case plMenuLine::Item: {
        QAction* action = menu->addAction(QString::fromStdString(line.text));
        action->setCheckable((line.flags & PLOT_MENU_CHECKED) != 0);
        action->setChecked((line.flags & PLOT_MENU_CHECKED) != 0);
        action->setEnabled((line.flags & PLOT_MENU_GRAYED) == 0);
        numbers[action] = line.number;
        break;
      }
    }
  }
  QAction* chosen = root.exec(mapToGlobal(QPoint(x, y)));
  const auto it = numbers.find(chosen);
  return it == numbers.end() ? 0 : it->second;
}

bool CPlotWidget::PixelToGraph(int x, int y, double* gx, double* gy) {
  const plChartLayout layout = Layout();
  *gx = layout.xMap.toValue(x);
  *gy = layout.yMap.toValue(y);
  return x >= layout.plot.x && x <= layout.plot.right() && y >= layout.plot.y && y <= layout.plot.bottom();
}

void CPlotWidget::RunChartDialog(int dialog) {
  // The chart's maximised view is its window shown maximised; it has no options or export dialog.
  if (dialog == PLOT_DIALOG_MAXIMIZE) window()->showMaximized();
}

bool CPlotWidget::LeftButtonDown() { return (QApplication::mouseButtons() & Qt::LeftButton) != 0; }
