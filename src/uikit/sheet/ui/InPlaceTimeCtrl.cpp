#include "uikit/sheet/ui/InPlaceTimeCtrl.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <cmath>

#include "uikit/sheet/PickerFormat.h"
#include "uikit/sheet/ui/EditorKeys.h"

namespace {

const QDate kDateZero(1899, 12, 30);

// The desktop's long time format, the one with seconds, less its time-zone fields: a picker cannot
// edit a zone, and the cell's time has none.
std::string timeFormatWithSeconds(const QLocale& locale) {
  const QString pattern = locale.timeFormat(QLocale::LongFormat);
  QString kept;
  bool quoted = false;
  for (const QChar c : pattern) {
    if (c == u'\'') quoted = !quoted;
    if (quoted || c != u't') kept += c;
  }
  return kept.trimmed().toStdString();
}

}  // namespace

QDateTime dateTimeFromGridDate(double date) {
  const double days = std::floor(date);
  const int seconds = int(std::lround((date - days) * 86400.0));
  return QDateTime(kDateZero.addDays(qint64(days)), QTime(0, 0)).addSecs(seconds);
}

double gridDateFromDateTime(const QDateTime& dateTime) {
  return double(kDateZero.daysTo(dateTime.date())) + dateTime.time().msecsSinceStartOfDay() / 86400000.0;
}

CInPlaceTimeCtrl::CInPlaceTimeCtrl(QWidget* parent, const GridDateTime& value, bool withTime, QPoint clickPoint)
    : QDateTimeEdit(parent), m_withTime(withTime) {
  setCalendarPopup(true);
  const QLocale locale;
  setDisplayFormat(QString::fromStdString(datePickerFormat(locale.dateFormat(QLocale::ShortFormat).toStdString(),
                                                           timeFormatWithSeconds(locale), withTime))
                       .trimmed());
  setDateTime(dateTimeFromGridDate(value.date));
  // The press waits until the grid has placed and shown the picker.
  if (clickPoint.x() >= 0) QTimer::singleShot(0, this, [this, clickPoint] { pressAt(clickPoint); });
}

// The press lands on the picker's own drop arrow, where the cell's button was, so that one click
// on the button shows the calendar; the two buttons need not be equally wide.
void CInPlaceTimeCtrl::pressAt(QPoint clickPoint) {
  if (!isVisible()) return;
  QStyleOptionComboBox option;
  option.initFrom(this);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
  const QPointF at = arrow.contains(clickPoint) ? QPointF(clickPoint) : QPointF(arrow.center());
  QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(this, &press);
}

GridDateTime CInPlaceTimeCtrl::value() const { return {gridDateFromDateTime(dateTime()), 0}; }

std::string CInPlaceTimeCtrl::EndEditText() const { return formatGridDateTime(value().date, m_withTime); }

void CInPlaceTimeCtrl::keyPressEvent(QKeyEvent* event) {
  if (const int key = ctrlNavigationKey(*event); key && m_onNavigate) {
    m_onNavigate(key);
    return;
  }
  QDateTimeEdit::keyPressEvent(event);
}
