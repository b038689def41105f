#pragma once
// A push button that shows a small picture of one curve of the store and opens the XY Series
// Editor on it when clicked. The owner tells it the curve and how to open the editor, and reads
// the curve's id back after a click: the editor may make a new curve or end with none.
#include <string>
#include <vector>

#include "data/series/ui/DlgXYSeries.h"
#include "uikit/ui/ButtonZELT.h"

class QPainter;

class CButtonXYSeries : public CButtonZELT {
 public:
  CButtonXYSeries(int id, QWidget* parent);

  // Stores the curve and the editor's arguments (no default x: none) and repaints.
  void SetSeries(int seriesId, const std::string& xTitle, const std::string& yTitle, const std::string& listName,
                 int options, int numRows, XYSeriesValidator validator, const std::vector<double>* defaultX);
  int SeriesId() const { return m_seriesId; }
  void SetShowName(bool show) { m_showName = show; }
  // Opens the editor on the curve and repaints.
  void OnClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawItem(QPainter& painter);

  int m_seriesId = -1;
  std::string m_listName = XY_NO_LIST;
  std::string m_xTitle, m_yTitle;
  int m_options = 0;
  int m_numRows = -1;
  bool m_showName = true;
  XYSeriesValidator m_validator = nullptr;
  std::vector<double> m_defaultX;
};
