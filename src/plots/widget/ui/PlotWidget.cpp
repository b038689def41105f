/*
 * Draws a chart and turns mouse input into zooming and plot events. Paint is the one drawing
 * routine for screen, image and printer: it lays the chart out for the given area, then draws from
 * back to front. Mouse handlers recompute the same layout to relate pixels to data, and
 * SendChartEvent records what lies under the mouse in m_data before passing the event to the plot
 * code. Menus and dialogs requested by the plot also run here, on the same m_data, so their
 * changes show at the next repaint.
 */
#include "plots/widget/ui/PlotWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/BusyState.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/CDlgChartExport.h"
#include "plots/widget/ui/CDlgChartOptions.h"

namespace {

// The first chart gets 1, and the count only goes up, so a closed chart's id is not handed out
// again.
int nextChartId() {
  static int last = 0;
  return ++last;
}

plTextMetrics metricsOf(const QFontMetrics& fm) {
  plTextMetrics text;
  text.lineHeight = fm.height();
  // The metrics are captured by value because the function is called after the reference fm may be
  // gone.
  text.width = [fm](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); };
  return text;
}

// Filled bars with a dark outline, so that neighbouring bars of one colour stay apart.
void drawBars(QPainter& p, const plSeries& s, const plChartLayout& layout) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(plColour(s.colour));
  // Lists of unequal length are drawn up to the shorter one.
  const size_t n = std::min(s.x.size(), s.y.size());
  for (size_t i = 0; i < n; ++i) {
    if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i])) continue;
    const plBox bar = plBarBox(s, i);
    const QPointF a(layout.xMap.toPixel(bar.x0), layout.yMap.toPixel(bar.y0));
    const QPointF b(layout.xMap.toPixel(bar.x1), layout.yMap.toPixel(bar.y1));
    // The two corners can come in either order, as with a bar below zero; normalizing gives the
    // rectangle a positive width and height.
    p.drawRect(QRectF(a, b).normalized());
  }
}

Qt::PenStyle penStyle(int lineStyle) {
  constexpr Qt::PenStyle kStyles[kPlotLineStyles] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                     Qt::DashDotDotLine};
  // Out-of-range numbers go to the nearest end of the table: -1 draws solid, a number past the end
  // takes the last style.
  return kStyles[std::clamp(lineStyle, 0, kPlotLineStyles - 1)];
}

// One point's symbol, size pixels across, centred on the pixel.
void drawSymbol(QPainter& p, int symbol, const QColor& colour, QPointF at, double size) {
  // A size of 5 at (100, 50) gives a box from 97.5 to 102.5 across and 47.5 to 52.5 down.
  const double h = size / 2.0;
  const QRectF box(at.x() - h, at.y() - h, size, size);
  // Filled shapes get no outline, which would make them larger than size; the stroked symbols
  // below set their own pen.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  switch (symbol) {
    case kPlotPlus:
    case kPlotCross:
      p.setPen(QPen(colour, 1));
      if (symbol == kPlotPlus) {
        p.drawLine(QPointF(box.left(), at.y()), QPointF(box.right(), at.y()));
        p.drawLine(QPointF(at.x(), box.top()), QPointF(at.x(), box.bottom()));
      } else {
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.bottomLeft(), box.topRight());
      }
      break;
    case kPlotCircle: p.drawEllipse(box); break;
    case kPlotDiamond:
      p.drawPolygon(
          QPolygonF({{at.x(), box.top()}, {box.right(), at.y()}, {at.x(), box.bottom()}, {box.left(), at.y()}}));
      break;
    case kPlotTriangleUp:
      p.drawPolygon(QPolygonF({{at.x(), box.top()}, box.bottomRight(), box.bottomLeft()}));
      break;
    case kPlotTriangleDown:
      p.drawPolygon(QPolygonF({box.topLeft(), box.topRight(), {at.x(), box.bottom()}}));
      break;
    case kPlotHollowSquare:
      p.setPen(QPen(colour, 1));
      p.setBrush(Qt::NoBrush);
      // The one-pixel outline is centred on the rectangle's edge, so half a pixel of inset keeps
      // it inside the box.
      p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
      break;
    // Any symbol number without a case becomes a filled square.
    default: p.drawRect(box); break;
  }
}

void drawSeries(QPainter& p, const plSeries& s, const plChartLayout& layout) {
  // Bars exclude the other looks: the lines and points flags are not consulted.
  if (s.bars) return drawBars(p, s, layout);
  const QColor colour = plColour(s.colour);
  const size_t n = std::min(s.x.size(), s.y.size());
  if (s.lines) {
    // A gap (non-finite value) breaks the line.
    QPainterPath path;
    // True while the previous point was drawable. Heights 1, 2, gap, 4, 5 give two strokes, the
    // second starting with moveTo at 4. A lone point between gaps adds no stroke and shows only if
    // points are drawn.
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
    p.setPen(QPen(colour, 1, penStyle(s.lineStyle)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  // Symbols come after the path so that they lie on top of it.
  if (s.points) {
    for (size_t i = 0; i < n; ++i) {
      if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i])) continue;
      drawSymbol(p, s.symbol, colour, {layout.xMap.toPixel(s.x[i]), layout.yMap.toPixel(s.y[i])}, s.pointSize);
    }
  }
}

// Labels under the x axis at their values; every k-th only, so that neighbours never overlap.
void drawPointLabels(QPainter& p, const std::vector<plAxisLabel>& labels, const plChartLayout& layout,
                     const QFontMetrics& fm) {
  const int top = layout.plot.bottom() + kPlotTickLength + 2;
  int widest = 0;
  for (const plAxisLabel& label : labels)
    widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(label.text)));
  // A single label has no neighbour, so its own width stands in for the spacing and the step below
  // becomes 1.
  double spacing = widest + 4.0;
  if (labels.size() > 1)
    spacing = std::fabs(layout.xMap.toPixel(labels[1].x) - layout.xMap.toPixel(labels[0].x));
  // The gap between the first two labels stands for all, so labels are taken as evenly spaced.
  // With a widest text of 36 and 15 pixels between labels, ceil(40 / 15) = 3 shows labels 0, 3, 6
  // and so on. The lower limit of 1.0 avoids dividing by zero when two labels share a pixel.
  const std::size_t every = std::max<std::size_t>(1, std::size_t(std::ceil((widest + 4.0) / std::max(1.0, spacing))));
  for (std::size_t i = 0; i < labels.size(); i += every) {
    const int px = static_cast<int>(std::lround(layout.xMap.toPixel(labels[i].x)));
    p.drawLine(px, layout.plot.bottom() + 1, px, layout.plot.bottom() + kPlotTickLength);
    const QString label = QString::fromStdString(labels[i].text);
    const int w = fm.horizontalAdvance(label);
    // The rectangle is one pixel wider than the text on either side: a 20-pixel text at 100 starts
    // at 89 and is 22 wide.
    p.drawText(QRect(px - w / 2 - 1, top, w + 2, fm.height()), Qt::AlignCenter, label);
  }
}

// A framed column of lines, or a row of them, each a sample of the subset's look and its text.
void drawLegend(QPainter& p, const std::vector<plLegendLine>& lines, const plChartLayout& layout,
                const QFontMetrics& fm) {
  const QRect legend(layout.legend.x, layout.legend.y, layout.legend.width, layout.legend.height);
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(legend);
  p.save();
  // Entries too long for the frame are cut at its edge; the save and restore around the loop keep
  // this clip from affecting later drawing.
  p.setClipRect(legend);
  int x = legend.left() + kPlotPadding, y = legend.top() + kPlotPadding / 2;
  for (const plLegendLine& line : lines) {
    const int mid = y + fm.height() / 2;
    const QColor c = plColour(line.colour);
    // The 12-pixel bar sample starts 4 pixels in, so it is centred on the 20-pixel line sample.
    if (line.bars) p.fillRect(x + 4, mid - 5, 12, 10, c);
    if (line.lines) {
      p.setPen(QPen(c, 1, penStyle(line.lineStyle)));
      p.drawLine(x, mid, x + 20, mid);
    }
    // The symbol has a fixed size here, whatever the series' pointSize, so that it fits a text
    // line.
    if (line.points) drawSymbol(p, line.symbol, c, QPointF(x + 10.5, mid + 0.5), 5.0);
    p.setPen(Qt::black);
    const QString text = QString::fromStdString(line.text);
    p.drawText(QRect(x + kPlotLegendSample, y, fm.horizontalAdvance(text) + 2, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, text);
    // In a row the next entry starts after this one's measured width and a gap; in a column, one
    // text line lower.
    if (layout.legendRow)
      x += plLegendLineWidth(line, metricsOf(fm)) + kPlotLegendGap;
    else
      y += fm.height();
  }
  p.restore();
}

}  // namespace

// Red is in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255. Bits above 24 are
// ignored.
QColor plColour(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

CPlotWidget::CPlotWidget(int kind, int plotId, QWidget* parent)
    : QWidget(parent), m_nKind(kind), m_nPlotId(plotId), m_nChartId(nextChartId()) {
  // Qt then skips clearing the background, which relies on Paint filling its whole area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_data.AttachView(this);
}

void CPlotWidget::SetData(const EPlotChart& data) {
  m_data = data;
  update();
}

// Computed afresh for the present size and font, from the same displayed chart as Paint uses. The
// two must agree, or clicks would be matched to places other than those drawn.
plChartLayout CPlotWidget::Layout() const {
  return plLayoutChart(plDisplayedChart(m_data), width(), height(), metricsOf(fontMetrics()));
}

QImage CPlotWidget::RenderImage(const QSize& size) const {
  QImage image(size, QImage::Format_RGB32);
  // A new QImage has undefined pixels; the white fill in Paint covers them.
  QPainter p(&image);
  // A painter on an image doesn't start with the widget's font, and the layout depends on text
  // sizes.
  p.setFont(font());
  Paint(p, QRect(QPoint(0, 0), size), m_data);
  return image;
}

void CPlotWidget::Paint(QPainter& p, const QRect& area, const EPlotChart& chart) {
  const EPlotChart data = plDisplayedChart(chart);
  p.save();
  // The layout counts from (0, 0), so the origin moves to the area's corner, which need not be
  // zero on a printer.
  p.translate(area.topLeft());
  // Taking the metrics from the painter measures text for the device being drawn on, which matters
  // for a printer's resolution.
  const QFontMetrics fm = p.fontMetrics();
  const plChartLayout layout = plLayoutChart(data, area.width(), area.height(), metricsOf(fm));
  p.fillRect(QRect(0, 0, area.width(), area.height()), Qt::white);
  const QRect box(layout.plot.x, layout.plot.y, layout.plot.width, layout.plot.height);

  p.setPen(Qt::black);
  if (!data.title.empty())
    p.drawText(QRect(0, layout.titleY, area.width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromStdString(data.title));
  if (!data.subtitle.empty())
    p.drawText(QRect(0, layout.subtitleY, area.width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromStdString(data.subtitle));

  // Ticks and labels first, then the series clipped to the box, then the box over them. A bar
  // chart's point labels take the place of the x numbers.
  const std::vector<plAxisLabel> pointLabels = plPointAxisLabels(data);
  if (pointLabels.empty()) {
    for (double v : plTickValues(layout.x)) {
      const int px = static_cast<int>(std::lround(layout.xMap.toPixel(v)));
      p.drawLine(px, box.bottom() + 1, px, box.bottom() + kPlotTickLength);
      const QString label = QString::fromStdString(plTickLabel(v, layout.x.step));
      const int w = fm.horizontalAdvance(label);
      p.drawText(QRect(px - w / 2 - 1, box.bottom() + kPlotTickLength + 2, w + 2, fm.height()), Qt::AlignCenter,
                 label);
    }
  } else {
    drawPointLabels(p, pointLabels, layout, fm);
  }
  for (double v : plTickValues(layout.y)) {
    const int py = static_cast<int>(std::lround(layout.yMap.toPixel(v)));
    p.drawLine(box.left() - kPlotTickLength, py, box.left() - 1, py);
    const QString label = QString::fromStdString(plTickLabel(v, layout.y.step));
    const int w = fm.horizontalAdvance(label);
    // Right alignment lets numbers of different widths end at the same distance, just left of the
    // ticks.
    p.drawText(QRect(box.left() - kPlotTickLength - 3 - w, py - fm.height() / 2, w, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, label);
  }
  if (!data.xTitle.empty())
    p.drawText(QRect(box.left(), layout.xTitleY, box.width(), fm.height()), Qt::AlignHCenter,
               QString::fromStdString(data.xTitle));
  if (!data.yTitle.empty()) {
    p.save();
    p.translate(layout.yTitleX, box.center().y());
    // After this turn the local x axis runs up the screen. The text rectangle is therefore as wide
    // as the box is high, and starting at minus half that height centres it on the box.
    p.rotate(-90);
    const QString t = QString::fromStdString(data.yTitle);
    p.drawText(QRect(-box.height() / 2, 0, box.height(), fm.height()), Qt::AlignHCenter | Qt::AlignTop, t);
    p.restore();
  }

  p.save();
  // With a one-pixel pen the frame from drawRect reaches one pixel beyond box at the right and
  // bottom; the clip is widened to match, so data on those edges still shows.
  p.setClipRect(box.adjusted(0, 0, 1, 1));
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const plSeries& s : data.series) drawSeries(p, s, layout);
  p.restore();

  p.save();
  p.setClipRect(box.adjusted(0, 0, 1, 1));
  // Annotation lines come after the series and so cross over them, under the same clip.
  for (const plAnnotationLine& line : plAnnotationLines(data, layout)) {
    p.setPen(QPen(plColour(line.colour), 1));
    p.drawLine(QPointF(layout.xMap.toPixel(line.x0), layout.yMap.toPixel(line.y0)),
               QPointF(layout.xMap.toPixel(line.x1), layout.yMap.toPixel(line.y1)));
  }
  p.restore();

  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(box);

  // A width of 0 means the layout gave the legend no room, so none is drawn.
  if (layout.legend.width > 0) drawLegend(p, plLegendLines(data), layout, fm);
  p.restore();
}

void CPlotWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Paint(p, rect(), m_data);
  // The zoom box is drawn here and not in Paint, so it stays out of exported and printed charts.
  if (m_zoomStart) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(*m_zoomStart, m_zoomAt).normalized());
  }
}

void CPlotWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const bool right = event->button() == Qt::RightButton;
  // The plot gets the press first, because the test below needs to know whether a drag or a line
  // was begun by it.
  const bool handled = SendChartEvent(right ? 3968 : 3954, at);
  // A left press inside the plot box of a chart that zooms begins a zoom box, unless the plot took
  // it to move a point or draw a line.
  const plRect box = Layout().plot;
  const plInteraction& gesture = plInteractionState();
  // Being handled isn't enough to block zooming: an owner must also be dragging or drawing a line.
  const bool plotGesture = handled && gesture.owner && (gesture.dragging || gesture.line);
  if (!plotGesture && !right && m_data.GetIntProperty(PLOT_ZOOM_MODE) != 0 && at.x() >= box.x &&
      at.x() <= box.right() && at.y() >= box.y && at.y() <= box.bottom())
    m_zoomStart = m_zoomAt = at;
  // With a notice function set, it is called even for presses the plot handled, and the event is
  // not passed on to QWidget.
  if (m_notice) return m_notice(right ? kPlotNoticeContextMenu : kPlotNoticeClick);
  // The base class ignores the press, which lets Qt offer it to the parent widget.
  if (!handled && !m_zoomStart) QWidget::mousePressEvent(event);
}

void CPlotWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const bool handled = SendChartEvent(3955, event->position().toPoint());
  if (m_notice) return m_notice(kPlotNoticeDoubleClick);
  if (!handled) QWidget::mouseDoubleClickEvent(event);
}

void CPlotWidget::mouseMoveEvent(QMouseEvent* event) {
  // While a zoom box is open, moves only resize it and don't reach the plot.
  if (m_zoomStart) {
    m_zoomAt = event->position().toPoint();
    update();
    return;
  }
  if (!SendChartEvent(3969, event->position().toPoint())) QWidget::mouseMoveEvent(event);
}

void CPlotWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (m_zoomStart && event->button() == Qt::LeftButton) {
    const QPoint start = *m_zoomStart, end = event->position().toPoint();
    // The start is copied first, since this clears it; with it cleared, the repaint no longer
    // draws the box.
    m_zoomStart.reset();
    // The plot is told only when the zoom took effect and a plot is registered for this widget.
    if (plZoomChart(m_data, Layout(), start.x(), start.y(), end.x(), end.y()) &&
        plPlotList().FindByWindow(this))
      plHandleChartEvent(PLOT_NOTICE_ZOOMED, this);
    // Needed even when no zoom resulted, to erase the box.
    update();
    return;
  }
  if (event->button() != Qt::LeftButton || !SendChartEvent(3971, event->position().toPoint()))
    QWidget::mouseReleaseEvent(event);
}

void CPlotWidget::SendCommand(int command) {
  if (command != PLOT_COMMAND_UNZOOM) return;
  plUnzoomChart(m_data);
  update();
}

// Stores the mouse position, hot spot and shown ranges in m_data, then hands the code to the plot.
// The result tells the caller whether to skip Qt's default handling.
bool CPlotWidget::SendChartEvent(int code, const QPoint& at) {
  // A widget that belongs to no plot in the list leaves the event to the caller.
  if (!plPlotList().FindByWindow(this)) return false;
  if (ouIsBusy()) return true;  // while busy every event counts as handled and does nothing
  m_data.SetIntArray(PLOT_MOUSE, {at.x(), at.y()});
  // The point under the mouse (within a few pixels) is the hot spot: kind 5, subset and point.
  constexpr int kPick = 5;
  const plChartLayout layout = Layout();
  // The first four numbers are the square around the mouse: (100, 60) gives 95, 55, 105, 65. The
  // last three are kind, subset and point, and kind 0 means nothing was hit.
  std::vector<int> spot{at.x() - kPick, at.y() - kPick, at.x() + kPick, at.y() + kPick, 0, 0, 0};
  // The test on spot[4] ends the outer loop after a hit, since break leaves only the inner one.
  // The first point within reach wins, even if a later one is nearer.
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
  // Axes fitted to the data report the range they show, as fixed ones report theirs.
  if (!m_data.fixedX) m_data.xMin = layout.x.min, m_data.xMax = layout.x.max;
  if (!m_data.fixedY) m_data.yMin = layout.y.min, m_data.yMax = layout.y.max;
  // This comes last so that the handler finds the position, hot spot and ranges of this very
  // event.
  return plHandleChartEvent(code, this) != 0;
}

void CPlotWidget::RedrawChart(bool now) {
  // repaint draws before returning; update only queues a paint, and Qt merges several such
  // requests into one.
  if (now) repaint();
  else update();
}

// Builds nested menus from a flat list and returns the chosen line's number. Item A, SubmenuBegin
// L, Item T, SubmenuEnd, Item F puts A, L and F in the root and T inside L.
int CPlotWidget::TrackMenu(const std::vector<plMenuLine>& lines, int x, int y) {
  QMenu root(this);
  root.setObjectName("plotMenu");
  // A stack of the menus being filled; new entries go into the last.
  std::vector<QMenu*> open{&root};
  std::map<QAction*, int> numbers;
  for (const plMenuLine& line : lines) {
    QMenu* menu = open.back();
    switch (line.kind) {
      case plMenuLine::SubmenuBegin:
        open.push_back(menu->addMenu(QString::fromStdString(line.text)));
        break;
      case plMenuLine::SubmenuEnd:
        // The root is kept even if an end has no matching begin, so open.back() stays valid.
        if (open.size() > 1) open.pop_back();
        break;
      case plMenuLine::Separator:
        menu->addSeparator();
        break;
      case plMenuLine::Item: {
        QAction* action = menu->addAction(QString::fromStdString(line.text));
        // This must precede setChecked, which has no effect on an action that isn't checkable.
        action->setCheckable((line.flags & PLOT_MENU_CHECKED) != 0);
        action->setChecked((line.flags & PLOT_MENU_CHECKED) != 0);
        action->setEnabled((line.flags & PLOT_MENU_GRAYED) == 0);
        numbers[action] = line.number;
        break;
      }
    }
  }
  QAction* chosen = root.exec(mapToGlobal(QPoint(x, y)));
  // Dismissing the menu gives a null action, which isn't in the map, so the result is 0. An item
  // numbered 0 could not be told from that.
  const auto it = numbers.find(chosen);
  return it == numbers.end() ? 0 : it->second;
}

bool CPlotWidget::PixelToGraph(int x, int y, double* gx, double* gy) {
  // Both values are written even for a pixel outside the plot box; the return value tells whether
  // it lies inside, edges included.
  const plChartLayout layout = Layout();
  *gx = layout.xMap.toValue(x);
  *gy = layout.yMap.toValue(y);
  return x >= layout.plot.x && x <= layout.plot.right() && y >= layout.plot.y && y <= layout.plot.bottom();
}

void CPlotWidget::RunChartDialog(int dialog) {
  switch (dialog) {
    case PLOT_DIALOG_OPTIONS: {
      CDlgChartOptions options(m_data, this);
      // The dialog has already written its choices into m_data when it returns 1; only the redraw
      // remains.
      if (options.DoModal() == 1) update();
      break;
    }
    case PLOT_DIALOG_EXPORT: {
      // The widget is passed twice: as the chart to export and as the dialog's parent.
      CDlgChartExport output(*this, this);
      output.DoModal();
      break;
    }
    case PLOT_DIALOG_MAXIMIZE:  // the chart's maximised view is its window shown maximised
      window()->showMaximized();
      break;
    default:
      break;
  }
}

// Asks for the button state as Qt last knew it, so it can be called outside a mouse event.
bool CPlotWidget::LeftButtonDown() { return (QApplication::mouseButtons() & Qt::LeftButton) != 0; }
