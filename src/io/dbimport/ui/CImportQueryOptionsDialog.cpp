/*
 * Two radio buttons decide whether imported queries are appended or replace the list, and the
 * answer ends up in m_choice. DoModal resets both the field and the buttons, and OnOK copies the
 * button state back before the base class handles OK.
 */
#include "io/dbimport/ui/CImportQueryOptionsDialog.h"

#include <QVBoxLayout>

#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"

namespace {

enum { IDD_QUERY_FILE_OPTIONS = 4386, IDC_ADD = 2496, IDC_REPLACE = 2495, IDC_OK = 1 };

}  // namespace

CImportQueryOptionsDialog::CImportQueryOptionsDialog(QWidget* parent)
    : CDialogZELT(IDD_QUERY_FILE_OPTIONS, parent),
      m_add(new CRadioButtonZELT("Add queries to the end of the current query list", IDC_ADD, this)),
      m_replace(new CRadioButtonZELT("Replace the current query list", IDC_REPLACE, this)) {
  setWindowTitle("Query File Import Options");
  auto* ok = new CButtonZELT("OK", IDC_OK, this);
  ok->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_add);
  layout->addWidget(m_replace);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

int CImportQueryOptionsDialog::DoModal() {
  // Reset on every showing, so a reused dialog does not keep an earlier "replace". After a cancel
  // m_choice is also 0, so only DoModal's result tells that from "add".
  m_choice = 0;
  m_add->setChecked(true);
  return CDialogZELT::DoModal();
}

void CImportQueryOptionsDialog::OnOK() {
  m_choice = m_replace->isChecked() ? 1 : 0;
  CDialogZELT::OnOK();
}
