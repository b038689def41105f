#include "wingui/dialogs/ui/DlgAskMe.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "base/text/ScanNumber.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "platform/BusyLift.h"

namespace {

enum { IDC_VALUE = 3, IDC_PROMPT = 6 };
constexpr int kDigitsAreMaximum = 0x04;

}  // namespace

CDlgAskMe::CDlgAskMe(QWidget* parent)
    : CDialogZELT(34, parent), m_prompt(new QLabel(this)), m_layout(new QVBoxLayout(this)) {
  setKitControlId(m_prompt, IDC_PROMPT);
  m_prompt->setWordWrap(true);
  m_layout->addWidget(m_prompt);
  m_layout->addLayout(kitOkCancelRow(this));
}

int CDlgAskMe::DoModal() {
  BusyLift idle;
  return CDialogZELT::DoModal();
}

bool CDlgAskMe::OnInitDialog() {
  if (!m_edit) {
    // The edit of item 3 is the one of the mode asked for.
    if (m_nMode == INTEGER)
      m_edit = new CEditZELTInt(IDC_VALUE, this);
    else if (m_nMode == REAL)
      m_edit = new CEditZELTFloat(IDC_VALUE, this);
    else
      m_edit = new CEditZELT(IDC_VALUE, this);
    m_layout->insertWidget(1, m_edit);
    // Made while the dialog is being shown, the edit would stay hidden to the layout until later.
    m_edit->show();
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& typed) { m_typedText = typed; });
  }
  if (auto* number = dynamic_cast<CEditZELTFloat*>(m_edit)) {
    number->SetDoubleRange(m_dMinimum, m_dMaximum);
    if (m_nMode == REAL) {
      if (m_nEditFlags & kDigitsAreMaximum)
        number->SetMaxDecimals(m_nDigits);
      else
        number->SetDecimals(m_nDigits);
    }
  }
  CDialogZELT::OnInitDialog();
  // The wrapped prompt needs the height it takes at the dialog's width, which the layout's least size
  // does not count: the dialog opens, and stays, as large as its prompt, edit and buttons want.
  m_layout->activate();
  const int width = std::max(this->width(), sizeHint().width());
  resize(width, std::max(height(), heightForWidth(width)));
  SetMinTrackSize(this->width(), this->height());
  m_edit->setFocus();
  m_edit->selectAll();
  setWindowTitle(m_strTitle);
  return false;
}

void CDlgAskMe::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  if (!dx.m_bSaveAndValidate) m_prompt->setText(m_strPrompt);
  switch (m_nMode) {
    case INTEGER: dlgDDXInt(dx, IDC_VALUE, m_nValue); break;
    case REAL: dlgDDXDouble(dx, IDC_VALUE, m_dValue, m_nEditFlags & kDigitsAreMaximum ? -1 : m_nDigits); break;
    default: {
      std::string text = m_strText.toStdString();
      dlgDDXText(dx, IDC_VALUE, text);
      m_strText = QString::fromStdString(text);
    }
  }
}

bool CDlgAskMe::clampTypedNumber() {
  auto* number = dynamic_cast<CEditZELTFloat*>(m_edit);
  const QString typed = std::exchange(m_typedText, QString());
  double x = 0.0;
  if (!number || scanDouble(typed.toStdString(), x) != ScanResult::Converted) return false;
  if (x >= number->Minimum() && x <= number->Maximum()) return false;
  // Escape may have taken the typing back: only a field that still holds the typed number (or the
  // edit's clamp of it) refuses the OK.
  if (number->GetDouble() != std::clamp(x, number->Minimum(), number->Maximum())) return false;
  number->SetDouble(x, -1);  // the edit clamps it into its range
  number->setFocus();
  number->selectAll();
  return true;
}

void CDlgAskMe::OnOK() {
  if (clampTypedNumber()) return;
  m_edit->clearFocus();  // commits the typed text to the edit's value
  CDialogZELT::OnOK();
}

bool CDlgAskMe::run(bool* cancelled) {
  const bool confirmed = DoModal() == 1;
  if (cancelled) *cancelled = !confirmed;
  return confirmed;
}

bool CDlgAskMe::AskText(const QString& title, const QString& prompt, QString& text, bool* cancelled) {
  m_nMode = TEXT;
  m_strTitle = title;
  m_strPrompt = prompt;
  m_strText = text;
  if (!run(cancelled)) return false;
  text = m_strText;
  return true;
}

bool CDlgAskMe::AskInt(const QString& title, const QString& prompt, int* value, int minimum, int maximum,
                       bool* cancelled) {
  m_nMode = INTEGER;
  m_strTitle = title;
  m_strPrompt = prompt;
  m_nValue = *value;
  m_dMinimum = minimum;
  m_dMaximum = maximum;
  if (!run(cancelled)) return false;
  *value = m_nValue;
  return true;
}

bool CDlgAskMe::AskReal(const QString& title, const QString& prompt, double* value, double minimum, double maximum,
                        int digits, bool* cancelled, int editFlags) {
  m_nMode = REAL;
  m_strTitle = title;
  m_strPrompt = prompt;
  m_dValue = *value;
  m_dMinimum = minimum;
  m_dMaximum = maximum;
  m_nDigits = digits;
  m_nEditFlags = editFlags;
  if (!run(cancelled)) return false;
  *value = m_dValue;
  return true;
}
