#pragma once
// The date picker that edits a date cell in place, shown in the user's short date (and time) format.
#include <QDateTimeEdit>
#include <QPoint>
#include <functional>

#include "uikit/sheet/DateTimeText.h"

class CInPlaceTimeCtrl : public QDateTimeEdit {
 public:
  // A click point (in the cell, x >= 0) is the cell's drop button that started the edit: the picker
  // then drops its month calendar down once it stands over the cell.
  CInPlaceTimeCtrl(QWidget* parent, const GridDateTime& value, bool withTime, QPoint clickPoint = QPoint(-1, -1));
  // Ctrl with Page Up, Page Down or an arrow hands the key to the handler, which ends the edit.
  void SetNavigationHandler(std::function<void(int key)> handler) { m_onNavigate = std::move(handler); }

  GridDateTime value() const;
  // The text handed back to the grid: the date, with its time when the cell shows time.
  std::string EndEditText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void pressAt(QPoint clickPoint);

  bool m_withTime;
  std::function<void(int key)> m_onNavigate;
};

// Automation dates (days since 30 December 1899) and Qt's date-times.
QDateTime dateTimeFromGridDate(double date);
double gridDateFromDateTime(const QDateTime& dateTime);
