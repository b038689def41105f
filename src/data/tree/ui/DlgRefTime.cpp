/*
 * Edits a date and time of day through two pickers, each of which counts only while its check box
 * is ticked. OnInitDialog splits m_value into record fields for the pickers, and OnOK builds a new
 * m_value from them. The two free functions run the dialog and convert its m_value for their
 * callers; fnEditRefTime also moves the work to the GUI thread.
 */
#include "data/tree/ui/DlgRefTime.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "data/ui/QtDates.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "wingui/os/GuiThreadCall.h"

namespace {
enum { IDC_GROUP = 17438, IDC_DATE = 17436, IDC_TIME = 17437 };

// A row of the group: the box that says whether the picker holds a value, then the picker.
QHBoxLayout* pickerRow(QCheckBox* set, QWidget* picker) {
  auto* row = new QHBoxLayout;
  row->addWidget(set);
  row->addWidget(picker, 1);
  // Ticking the box enables the picker and clearing it disables the picker, with no further code
  // in the dialog.
  QObject::connect(set, &QCheckBox::toggled, picker, &QWidget::setEnabled);
  return row;
}

}  // namespace

CDlgRefTime::CDlgRefTime(const EDate& value, QWidget* parent)
    : CDialogZELT(3359, parent),
      m_value(value),
      m_date(new QDateEdit(this)),
      m_time(new QTimeEdit(this)),
      m_dateSet(new QCheckBox(this)),
      m_timeSet(new QCheckBox(this)) {
  setWindowTitle("Reference Time");
  setKitControlId(m_date, IDC_DATE);
  setKitControlId(m_time, IDC_TIME);
  m_date->setCalendarPopup(true);
  m_date->setDisplayFormat("yyyy-MM-dd");
  m_time->setDisplayFormat("HH:mm:ss");
  auto* group = new QGroupBox("Select the Beginning (Reference) Time", this);
  setKitControlId(group, IDC_GROUP);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel("Date:", group), 0, 0);
  grid->addLayout(pickerRow(m_dateSet, m_date), 0, 1);
  grid->addWidget(new QLabel("Time:", group), 1, 0);
  grid->addLayout(pickerRow(m_timeSet, m_time), 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  buttons->addStretch();
  auto* select = new CButtonZELT("Select", IDC_KIT_OK, this);
  select->setDefault(true);
  buttons->addWidget(select);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
}

bool CDlgRefTime::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  const reftimerec r = fnRefTimeFromDate(m_value);
  // A year of -1 marks a record without a date, so it counts as no value even when the valid flag
  // is set.
  const bool valid = m_value.valid && r.year != -1;
  m_dateSet->setChecked(valid);
  m_timeSet->setChecked(valid);
  // The toggled signal comes only when a box changes state. A box that starts cleared and stays so
  // sends none, so the pickers are set here directly.
  m_date->setEnabled(valid);
  m_time->setEnabled(valid);
  if (valid) {
    m_date->setDate(QDate(r.year, r.month, r.day));
    // The cast drops the fraction: 59.9 seconds show as 59, and OK then stores 59.
    m_time->setTime(QTime(r.hour, r.minute, static_cast<int>(r.seconds)));
  }
  return true;
}

void CDlgRefTime::OnOK() {
  // Each part starts as unset, and a cleared box leaves it so: with only the date ticked, hour and
  // minute stay -1 and seconds -1.0.
  reftimerec r{-1, -1, -1, -1, -1, -1.0, true};
  if (m_dateSet->isChecked() && m_date->date().isValid()) {
    r.year = m_date->date().year();
    r.month = m_date->date().month();
    r.day = m_date->date().day();
  }
  if (m_timeSet->isChecked() && m_time->time().isValid()) {
    r.hour = m_time->time().hour();
    r.minute = m_time->time().minute();
    r.seconds = m_time->time().second();
  }
  m_value = fnDateFromRefTime(r);
  CDialogZELT::OnOK();
}

void utChooseReferenceTime(EDate& value) {
  if (value.valid && fnRefTimeFromDate(value).year == 1899) value = fnDateFromQt(QDateTime::currentDateTime());
  CDlgRefTime dialog(value, QApplication::activeWindow());
  dialog.DoModal();
  // Runs after Cancel too, when m_value is still the starting value. The round trip brings the
  // result to what the record can hold.
  value = fnDateFromRefTime(fnRefTimeFromDate(dialog.m_value));
}

bool fnEditRefTime(reftimerec& refTime, QWidget* parent) {
  return ouCallInGuiThread([&] {
    CDlgRefTime dialog(fnDateFromRefTime(refTime), parent ? parent : QApplication::activeWindow());
    // Returns before refTime is touched, so Cancel leaves the whole record as it was.
    if (dialog.DoModal() != 1) return 0;
    // The assignment below replaces the whole record, so the flag is saved first and put back
    // after it.
    const bool used = refTime.used;
    refTime = fnRefTimeFromDate(dialog.m_value);
    refTime.used = used;
    return 1;
  }) == 1;
}
