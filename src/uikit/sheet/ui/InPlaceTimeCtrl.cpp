#include "uikit/sheet/ui/InPlaceTimeCtrl.h"

#include <QLocale>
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

CInPlaceTimeCtrl::CInPlaceTimeCtrl(QWidget* parent, const GridDateTime& value, bool withTime)
    : QDateTimeEdit(parent), m_withTime(withTime) {
  setCalendarPopup(true);
  const QLocale locale;
  setDisplayFormat(QString::fromStdString(datePickerFormat(locale.dateFormat(QLocale::ShortFormat).toStdString(),
                                                           timeFormatWithSeconds(locale), withTime))
                       .trimmed());
  setDateTime(dateTimeFromGridDate(value.date));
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
