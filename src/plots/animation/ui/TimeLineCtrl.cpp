/*
 * Draws a time bar with its ticks and markers and turns mouse and key input into marker edits.
 * TimeToPoint and PointToTime convert between times and pixels over the bar rectangle, and both
 * drawing and hit testing go through the first. A press selects a marker and starts a drag, moves
 * change its time, and the release settles whether it stays, goes, or replaces others. The edits
 * run through the virtual marker methods, so a subclass can see each one.
 */
#include "plots/animation/ui/TimeLineCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "wingui/draw/Attributes.h"

namespace {

constexpr int kSelectedColor = 6;

// Equal within the single-precision epsilon of their magnitude.
bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= 1.1920929e-7 * std::fabs(a + b); }

// The packed colour holds red in its lowest byte, then green, then blue.
QColor standardColor(int number) {
  const uint32_t packed = drGetStandardColorPacked(number);
  return QColor(static_cast<int>(packed & 0xFF), static_cast<int>(packed >> 8 & 0xFF), static_cast<int>(packed >> 16 & 0xFF));
}

}  // namespace

CTimeLineCtrl::CTimeLineCtrl(int id, QWidget* parent) : CCanvasWindowZELT(id, parent) {}

// Kinds of a different length than the ticks are ignored and every tick becomes major, so Draw can
// index both arrays alike.
void CTimeLineCtrl::SetTicks(const std::vector<double>& ticks, const std::vector<unsigned char>* kinds) {
  m_ticks = ticks;
  m_tickKinds = kinds && kinds->size() == ticks.size() ? *kinds : std::vector<unsigned char>(ticks.size(), 1);
  update();
}

// The selection is an index, not a time: it stays on the same position in the new list and is
// cleared only when that position no longer exists.
void CTimeLineCtrl::SetMarkers(const std::vector<double>& markers) {
  m_markers = markers;
  if (!validIndex(m_selected)) m_selected = -1;
  update();
}

// An index outside the markers clears the selection; a press on empty space relies on this,
// passing on the -1 of HitMarker.
void CTimeLineCtrl::SelectMarker(int index) {
  m_selected = validIndex(index) ? index : -1;
  update();
}

// Later markers move down one place, so the selected index moves with them: with marker 3
// selected, removing marker 1 leaves 2 selected.
void CTimeLineCtrl::RemoveMarker(int index, double) {
  if (!validIndex(index)) return;
  m_markers.erase(m_markers.begin() + index);
  if (m_selected == index)
    m_selected = -1;
  else if (m_selected > index)
    --m_selected;
  update();
}

// The marker goes to the end whatever its time, so the markers are not sorted by time.
void CTimeLineCtrl::AddMarker(int, double time, int) {
  m_markers.push_back(time);
  update();
}

void CTimeLineCtrl::MoveMarker(int index, double time, int) {
  if (!validIndex(index)) return;
  m_markers[static_cast<std::size_t>(index)] = time;
  update();
}

// Built from two corner points, so right() and bottom() are exactly the second corner. At a height
// of 48 the bar runs from row 5 to 48 - 9 - 4 - 5 = 30, leaving room for the triangles below.
QRect CTimeLineCtrl::GetBarRect() const {
  return QRect(QPoint(m_sideMargin, m_topMargin),
               QPoint(width() - m_sideMargin, height() - m_markerSize - m_markerGap - m_topMargin));
}

bool CTimeLineCtrl::TimeToPoint(double time, QPoint& point) const {
  if (m_ticks.empty() || time < m_ticks.front() || time > m_ticks.back()) return false;
  const QRect bar = GetBarRect();
  const double span = m_ticks.back() - m_ticks.front();
  // The offset is cut to whole pixels: with ticks from 0 to 10 and a bar from 6 to 106, time 2.5
  // lands on 6 + 25 = 31. A single tick has no span and sits at the left end.
  const int dx = span > 0 ? static_cast<int>((bar.right() - bar.left()) * (time - m_ticks.front()) / span) : 0;
  point = {bar.left() + dx, (bar.top() + bar.bottom()) / 2};
  return true;
}

bool CTimeLineCtrl::PointToTime(int x, double& time, int& frame) const {
  if (m_ticks.empty()) return false;
  const QRect bar = GetBarRect();
  const bool snap = (m_style & kSnapToTicks) != 0;
  const int last = static_cast<int>(m_ticks.size()) - 1;
  // Positions beyond either end of the bar are held to the first or last tick, even without
  // snapping.
  if (x < bar.left()) {
    time = m_ticks.front();
    frame = snap ? 0 : -1;
    return true;
  }
  if (x > bar.right()) {
    time = m_ticks.back();
    frame = snap ? last : -1;
    return true;
  }
  const int width = bar.right() - bar.left();
  time = m_ticks.front() + (width > 0 ? (m_ticks.back() - m_ticks.front()) * (x - bar.left()) / width : 0.0);
  frame = -1;
  if (!snap) return true;
  // The last tick stands if rounding leaves the time past all of them.
  frame = last;
  for (int i = 0; i <= last; ++i) {
    const double tick = m_ticks[static_cast<std::size_t>(i)];
    if (nearlyEqual(time, tick)) {
      frame = i;
      break;
    }
    // The first later tick and the one before it enclose the time: with ticks 0, 10 and 20, time
    // 14 is 4 from 10 and 6 from 20, so frame 1 is taken.
    if (tick > time) {
      // A tie goes to the later tick.
      frame = i > 0 && time - m_ticks[static_cast<std::size_t>(i - 1)] < tick - time ? i - 1 : i;
      break;
    }
  }
  // Taking the tick's own value makes markers on one tick compare exactly equal, which the release
  // handler depends on.
  time = m_ticks[static_cast<std::size_t>(frame)];
  return true;
}

std::array<QPoint, 3> CTimeLineCtrl::MarkerTriangle(QPoint point) const {
  const QRect bar = GetBarRect();
  const int apex = point.y() + (bar.bottom() - bar.top()) / 2 + m_markerGap, half = m_markerSize / 2;
  return {QPoint(point.x(), apex), QPoint(point.x() - half, apex + m_markerSize),
          QPoint(point.x() + half, apex + m_markerSize)};
}

int CTimeLineCtrl::HitMarker(QPoint point) const {
  for (std::size_t i = 0; i < m_markers.size(); ++i) {
    QPoint at;
    if (!TimeToPoint(m_markers[i], at)) continue;
    const std::array<QPoint, 3> t = MarkerTriangle(at);
    // The edges count as hits. Where boxes overlap, the lowest index wins, even over a selected
    // marker drawn on top.
    if (point.x() >= t[1].x() && point.x() <= t[2].x() && point.y() >= t[0].y() && point.y() <= t[1].y())
      return static_cast<int>(i);
  }
  return -1;
}

void CTimeLineCtrl::Draw(QPainter& painter) {
  QPoint first;
  if (!TimeToPoint(m_ticks.empty() ? 0.0 : m_ticks.front(), first)) return;
  const QRect bar = GetBarRect();
  const int h = bar.bottom() - bar.top();
  painter.fillRect(QRect(first.x(), first.y(), width() - m_sideMargin - first.x(), 1), m_barColor);
  for (std::size_t i = 0; i < m_ticks.size(); ++i) {
    QPoint at;
    if (!TimeToPoint(m_ticks[i], at)) continue;
    if (m_tickKinds[i])
      painter.fillRect(QRect(at.x(), at.y() - h / 2, 1, h), m_barColor);
    else
      painter.fillRect(QRect(at.x(), at.y() - h / 4, 1, h / 2), m_minorTickColor);
  }
  for (std::size_t i = 0; i < m_markers.size(); ++i) DrawMarker(painter, static_cast<int>(i));
  // Drawn a second time so that the selected marker lies above any that overlap it.
  if (validIndex(m_selected)) DrawMarker(painter, m_selected);
}

void CTimeLineCtrl::DrawMarker(QPainter& painter, int index) {
  QPoint at;
  if (!validIndex(index) || !TimeToPoint(m_markers[static_cast<std::size_t>(index)], at)) return;
  const QColor colour = index == m_selected ? standardColor(kSelectedColor) : m_markerColor;
  const std::array<QPoint, 3> t = MarkerTriangle(at);
  painter.setPen(colour);
  painter.setBrush(colour);
  painter.drawPolygon(QPolygon({t[0], t[1], t[2]}));
  // The line ends just above the triangle. Its fixed 3 and 19 go with the default margins and
  // marker size: at height 48 it covers rows 3 to 31 and the apex is at 33.
  painter.fillRect(QRect(at.x(), 3, 1, height() - 19), colour);
}

void CTimeLineCtrl::paintEvent(QPaintEvent* event) {
  CCanvasWindowZELT::paintEvent(event);
  QPainter painter(this);
  Draw(painter);
}

void CTimeLineCtrl::mousePressEvent(QMouseEvent* event) {
  CCanvasWindowZELT::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  m_dragging = true;
  SelectMarker(HitMarker(event->position().toPoint()));
}

void CTimeLineCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  if (const int hit = HitMarker(p); hit >= 0) return SelectMarker(hit);
  double time = 0.0;
  int frame = -1;
  if (PointToTime(p.x(), time, frame)) AddMarker(static_cast<int>(m_markers.size()), time, frame);
}

void CTimeLineCtrl::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging || !(event->buttons() & Qt::LeftButton) || !validIndex(m_selected)) return;
  const QPoint p = event->position().toPoint();
  // The marker keeps its place in the list and its selection while off the line, so dragging back
  // inside gives it a time again. Removal waits for the release.
  if (!rect().contains(p)) return MoveMarker(m_selected, kOffLine, -1);
  double time = 0.0;
  int frame = -1;
  if (PointToTime(p.x(), time, frame)) MoveMarker(m_selected, time, frame);
}

void CTimeLineCtrl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !m_dragging) return;
  m_dragging = false;
  if (!validIndex(m_selected)) return;
  // Read before any removal, since removing an earlier marker shifts the selected index. The scan
  // below runs from the end, so a removal does not disturb the indices still to be visited.
  const double time = m_markers[static_cast<std::size_t>(m_selected)];
  if (!rect().contains(event->position().toPoint())) return RemoveMarker(m_selected, time);
  // A marker dropped on another's time replaces it.
  for (int i = static_cast<int>(m_markers.size()) - 1; i >= 0; --i)
    if (i != m_selected && m_markers[static_cast<std::size_t>(i)] == time) RemoveMarker(i, time);
}

void CTimeLineCtrl::keyPressEvent(QKeyEvent* event) {
  // Without a selected marker these keys go on to the base class like any other.
  if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && validIndex(m_selected))
    return RemoveMarker(m_selected, m_markers[static_cast<std::size_t>(m_selected)]);
  CCanvasWindowZELT::keyPressEvent(event);
}
