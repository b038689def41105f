/*
 * Asks a yes/no question and keeps the state of a check box in m_ticked whichever button ends the
 * dialog. The constructor builds the controls, and the data exchange then fills in the message and
 * the tick.
 */
#include "data/tree/ui/DlgMessageBoxDontAskAgain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"

namespace {
enum { IDC_DONT_ASK = 17954, IDC_MESSAGE = 1016 };
}

CDlgMessageBoxDontAskAgain::CDlgMessageBoxDontAskAgain(const std::string& message, bool ticked, QWidget* parent)
    : CDialogZELT(4519, parent), m_ticked(ticked ? 1 : 0), m_message(message) {
  setWindowTitle("Inquiry");
  auto* icon = new QLabel(this);
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(side, side));
  // Placeholder text, replaced when DoDataExchange writes m_message to the control with this id.
  auto* text = new QLabel("Inquiry goes here.", this);
  setKitControlId(text, IDC_MESSAGE);
  text->setWordWrap(true);
  text->setMinimumWidth(380);
  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addWidget(text, 1);
  // Yes and No carry the kit's OK and Cancel ids, so they end the dialog by the same paths as
  // those buttons.
  auto* yes = new CButtonZELT("Yes", IDC_KIT_OK, this);
  yes->setDefault(true);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new CToggleBoxZELT("Don't ask me again.", IDC_DONT_ASK, this));
  bottom->addStretch();
  bottom->addWidget(yes);
  bottom->addWidget(new CButtonZELT("No", IDC_KIT_CANCEL, this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
}

void CDlgMessageBoxDontAskAgain::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXCheckByte(dx, IDC_DONT_ASK, m_ticked);
  if (!dx.m_bSaveAndValidate) dlgDDXText(dx, IDC_MESSAGE, m_message);
}

void CDlgMessageBoxDontAskAgain::OnCancel() {
  // The box is found by its id; if it isn't there, m_ticked keeps its value. It is read before the
  // base call ends the dialog.
  if (auto* box = qobject_cast<QCheckBox*>(kitDialogItem(this, IDC_DONT_ASK))) m_ticked = box->isChecked() ? 1 : 0;
  CDialogZELT::OnCancel();
}
