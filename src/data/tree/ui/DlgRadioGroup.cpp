/*
 * Shows two radio buttons under an optional prompt and carries the choice in m_selected. The
 * constructor builds the controls, and the data exchange moves the choice between the buttons and
 * the member in both directions.
 */
#include "data/tree/ui/DlgRadioGroup.h"

#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {
enum { IDC_FIRST = 2266, IDC_SECOND = 2267, IDC_PROMPT = 2439 };
}

CDlgRadioGroup::CDlgRadioGroup(const std::string& title, const std::string& first, const std::string& second,
                               int selected, const std::string& prompt, QWidget* parent)
    : CDialogZELT(319, parent), m_selected(selected) {
  setWindowTitle(QString::fromStdString(title));
  auto* layout = new QVBoxLayout(this);
  auto* promptLabel = new QLabel(QString::fromStdString(prompt), this);
  setKitControlId(promptLabel, IDC_PROMPT);
  promptLabel->setWordWrap(true);
  // A hidden widget takes no room in the layout: the options and buttons move up.
  promptLabel->setVisible(!prompt.empty());
  layout->addWidget(promptLabel);
  layout->addWidget(new CRadioButtonZELT(QString::fromStdString(first), IDC_FIRST, this));
  layout->addWidget(new CRadioButtonZELT(QString::fromStdString(second), IDC_SECOND, this));
  layout->addLayout(kitOkCancelRow(this));
  setMinimumWidth(330);
}

void CDlgRadioGroup::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // One call covers both buttons although only the first id is passed, so the second is found from
  // the first. Keep their ids and their order of creation together.
  dlgDDXRadio(dx, IDC_FIRST, m_selected);
}
