#pragma once
// A time bar with tick marks and triangular markers below it. Markers are added with a double click,
// selected with a click, dragged along the bar (snapping to the ticks) and removed by dragging them
// off the control, by dropping them on another marker's time (which removes that one) or with
// Delete. The animation wizard's variant passes every marker edit on to its page.
#include <QPoint>
#include <QRect>
#include <array>
#include <limits>
#include <vector>

#include "uikit/ui/CanvasWindowZELT.h"

class QPainter;

class CTimeLineCtrl : public CCanvasWindowZELT {
 public:
  // The time of a marker dragged off the line: it is not drawn and cannot be hit.
  static constexpr double kOffLine = std::numeric_limits<double>::max();
  static constexpr int kSnapToTicks = 1;

  CTimeLineCtrl(int id, QWidget* parent);

  // Ascending tick times; kinds 1 major, 0 minor (all major without them).
  void SetTicks(const std::vector<double>& ticks, const std::vector<unsigned char>* kinds = nullptr);
  void SetMarkers(const std::vector<double>& markers);
  const std::vector<double>& GetMarkers() const { return m_markers; }
  int GetSelectedMarker() const { return m_selected; }
  int m_style = 11;

  // Each does nothing for an index outside the markers, and repaints.
  virtual void SelectMarker(int index);
  // The selection follows its marker when an earlier one goes, and is cleared when its own goes.
  virtual void RemoveMarker(int index, double time);
  virtual void AddMarker(int index, double time, int frame);
  virtual void MoveMarker(int index, double time, int frame);

  QRect GetBarRect() const;
  // False for a time outside the ticks' range (or without ticks).
  bool TimeToPoint(double time, QPoint& point) const;
  // The time at x, with the frame of the tick it snapped to (-1 without snapping); false without ticks.
  bool PointToTime(int x, double& time, int& frame) const;
  // The first marker whose triangle's box holds the point; -1 for none.
  int HitMarker(QPoint point) const;
  // Apex, then the two base corners, of the marker at the bar point.
  std::array<QPoint, 3> MarkerTriangle(QPoint point) const;

 protected:
  virtual void Draw(QPainter& painter);
  virtual void DrawMarker(QPainter& painter, int index);
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool validIndex(int index) const { return index >= 0 && static_cast<std::size_t>(index) < m_markers.size(); }

  std::vector<double> m_ticks;
  std::vector<unsigned char> m_tickKinds;
  std::vector<double> m_markers;
  int m_sideMargin = 6;
  int m_topMargin = 5;
  int m_markerGap = 4;
  int m_markerSize = 9;
  QColor m_barColor = Qt::black;
  QColor m_minorTickColor = Qt::black;
  QColor m_markerColor = Qt::black;
  int m_selected = -1;
  bool m_dragging = false;
};
