#include "wingui/dialogs/ui/DlgYesNoCancel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/MessageBoxes.h"
#include "uikit/ui/ButtonZELT.h"
#include "platform/BusyLift.h"

namespace {

constexpr int kNoButtonId = 7;

void applyCaption(CButtonZELT* button, const QString& caption) {
  if (caption == "NONE")
    button->hide();
  else if (!caption.isEmpty())
    button->setText(caption);
}

}  // namespace

CDlgYesNoCancel::CDlgYesNoCancel(QWidget* parent)
    : CDialogZELT(656, parent),
      m_picture(new QLabel(this)),
      m_label(new QLabel(this)),
      m_yes(new CButtonZELT("Yes", IDC_KIT_OK, this)),
      m_no(new CButtonZELT("No", kNoButtonId, this)),
      m_cancel(new CButtonZELT("Cancel", IDC_KIT_CANCEL, this)) {
  setKitControlId(m_picture, 3048);
  setKitControlId(m_label, 3047);
  m_label->setWordWrap(true);
  m_yes->setDefault(true);
  connect(m_no, &QPushButton::clicked, this, [this] {
    m_answer = 0;
    CDialogZELT::OnOK();
  });
  auto* top = new QHBoxLayout;
  top->addWidget(m_picture);
  top->addWidget(m_label, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_yes);
  buttons->addWidget(m_no);
  buttons->addWidget(m_cancel);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // the dialog fits its text
}

int CDlgYesNoCancel::DoModal() {
  BusyLift idle;
  return CDialogZELT::DoModal();
}

bool CDlgYesNoCancel::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  const QStyle::StandardPixmap icon = m_type == 2 ? QStyle::SP_MessageBoxWarning
                                      : m_type == 3 ? QStyle::SP_MessageBoxCritical
                                                    : QStyle::SP_MessageBoxInformation;
  if (m_type <= 3) m_picture->setPixmap(style()->standardIcon(icon).pixmap(32, 32));
  m_label->setText(m_text);
  applyCaption(m_yes, m_yesCaption);
  applyCaption(m_no, m_noCaption);
  applyCaption(m_cancel, m_cancelCaption);
  setWindowTitle(ouApplicationName());
  return true;
}

void CDlgYesNoCancel::OnOK() {
  m_answer = 1;
  CDialogZELT::OnOK();
}

void CDlgYesNoCancel::OnCancel() {
  m_answer = -1;
  CDialogZELT::OnCancel();
}
