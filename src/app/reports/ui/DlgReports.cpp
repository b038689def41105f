/*
 * Shows the report rows in a list and writes the chosen report into a text box. The dialog knows
 * nothing of single reports: it takes names and texts from the report table by row number.
 * Installing the command also fills the WASH rows and gives the contour report its source, so both
 * depend on that call having been made before the dialog is used.
 */
#include "app/reports/ui/DlgReports.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/reports/ContourReportSource.h"
#include "app/reports/ReportRows.h"
#include "app/reports/WashReportRows.h"
#include "core/commands/CommandRouter.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

enum { IDD_REPORTS = 4486, IDC_REPORT_TEXT = 2133, IDC_REPORT_LIST = 2776, IDC_CREATE_REPORT = 1004 };
constexpr int kReportsCommand = 37824;

QPushButton* button(const QString& label, int id, QWidget* parent) {
  // The parent widget owns the button and deletes it, so callers keep plain pointers.
  auto* b = new QPushButton(label, parent);
  setKitControlId(b, id);
  return b;
}

}  // namespace

CDlgReports::CDlgReports(QWidget* parent)
    : CDialogZELT(IDD_REPORTS, parent),
      m_list(new CListCtrlZELT(IDC_REPORT_LIST, this)),
      m_text(new QPlainTextEdit(this)) {
  setKitControlId(m_text, IDC_REPORT_TEXT);
  // Without wrapping, a report line stays one line on screen and its columns keep their places;
  // long lines scroll sideways.
  m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
  QPushButton* create = button("Create Report", IDC_CREATE_REPORT, this);
  connect(create, &QPushButton::clicked, this, [this] { OnCreateReport(); });
  QPushButton* ok = button("OK", IDC_KIT_OK, this);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Reports:", this));
  // The stretch factor gives spare height to the list, while the label and the button keep theirs.
  left->addWidget(m_list, 1);
  left->addWidget(create);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(m_text, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  resize(620, 380);
}

bool CDlgReports::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  setWindowTitle("Reports");
  // Items go in by ReportRow order, so an index in the list is also the row number that
  // OnCreateReport passes on.
  for (int row = 0; row < REPORT_ROW_COUNT; ++row) m_list->InsertItem(row, QString::fromStdString(gnReportRowName(row)));
  return true;
}

void CDlgReports::OnCreateReport() {
  const int row = m_list->GetSelectedItem();
  if (row < 0) return;
  // Writers append to their argument, so every click starts from an empty string; a row without a
  // writer therefore clears the box.
  std::string text;
  gnWriteReport(row, text);
  m_text->setPlainText(QString::fromStdString(text));
}

void gnDoReportsDialog() {
  // Commands run on the application thread; the dialog lives on the UI thread.
  ouCallInGuiThread([] {
    CDlgReports dialog;
    return dialog.DoModal();
  });
}

void ptInstallReportsCommand() {
  cmSetCommandHandler(kReportsCommand, gnDoReportsDialog);
  gnInstallWashReportRows();
  cnSetContourListingSource(gnContourListingOf);
}
