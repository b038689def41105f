/*
 * Keeps a number and its text in step while the user types. The validator judges user edits and
 * SetWindowText judges text set by code, while m_value holds the number that counts when the field
 * lacks the focus. Leaving the field commits changed text to m_value and then shows the value
 * formatted. Each change of text also pushes the number to the linked buddy, and TakeBuddyValue
 * breaks the loop that two linked controls would otherwise form.
 */
#include "uikit/ui/EditZELTFloat.h"

#include <QFocusEvent>
#include <QValidator>

#include "base/text/ScanNumber.h"
#include "uikit/NumberText.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

// Guards every way text reaches the field by the user (typing, pasting, dropping, the context menu):
// each change is judged against the text the field had before it.
class NumberValidator final : public QValidator {
 public:
  NumberValidator(bool integer, QLineEdit* edit)
      : QValidator(edit), accepted_(numberAcceptedCharacters(integer)), rejected_(numberRejectedCharacters(integer)) {
    // textChanged comes after a change is accepted, so during validate before_ still holds the
    // previous text. Text set by code updates it too.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text.toStdString(); });
  }
  State validate(QString& input, int&) const override {
    // Never answers Intermediate: an edit is either taken whole or refused.
    return acceptNumberEdit(before_, input.toStdString(), accepted_, rejected_) ? Acceptable : Invalid;
  }

 private:
  std::string accepted_;
  std::string rejected_;
  std::string before_;
};

}  // namespace

CEditZELTFloat::CEditZELTFloat(int id, QWidget* parent) : CEditZELTFloat(id, parent, false) {}

CEditZELTFloat::CEditZELTFloat(int id, QWidget* parent, bool integer)
    : CEditZELT(id, parent), m_value(integer), m_accepted(numberAcceptedCharacters(integer)) {
  setValidator(new NumberValidator(integer, this));
  // The lambda calls the virtual PushToBuddy when the signal fires, so the integer edit sends its
  // own kind of value.
  connect(this, &QLineEdit::textChanged, this, [this] { PushToBuddy(); });
}

double CEditZELTFloat::GetDouble() const { return m_hasFocus ? m_value.readText(text().toStdString()) : m_value.value(); }

void CEditZELTFloat::SetDouble(double value, int decimals) {
  m_value.setDouble(value, decimals);
  UpdateText();
}

void CEditZELTFloat::SetInt(int value) {
  m_value.setInt(value);
  UpdateText();
}

void CEditZELTFloat::SetDoubleRange(double a, double b) {
  if (m_value.setRange(a, b)) UpdateText();
}

void CEditZELTFloat::SetIntRange(int a, int b) { SetDoubleRange(a, b); }

void CEditZELTFloat::SetDecimals(int decimals) {
  m_value.setDecimals(decimals);
  UpdateText();
}

void CEditZELTFloat::SetMaxDecimals(int maxDecimals) {
  m_value.setMaxDecimals(maxDecimals);
  UpdateText();
}

void CEditZELTFloat::UpdateText() {
  // A real field that allows blanks stays empty instead of being filled with a formatted number;
  // an integer field is always rewritten.
  if (m_blankAllowed && !m_value.isInteger() && text().isEmpty()) return;
  SetWindowText(QString::fromStdString(m_value.formatText()));
}

bool CEditZELTFloat::SetWindowText(const QString& newText) {
  // Refused text leaves the field as it was, and no textChanged is sent.
  if (!acceptSetText(newText.toStdString(), text().toStdString(), m_accepted)) return false;
  setText(newText);
  return true;
}

void CEditZELTFloat::focusInEvent(QFocusEvent* event) {
  if (backFromOwnMenu(event)) return QLineEdit::focusInEvent(event);
  CEditZELT::focusInEvent(event);
  // Rewriting the text drops the selection the base class made, hence the second selectAll. The
  // text is saved again last, so that Escape and the test in focusOutEvent compare with what is
  // shown now.
  UpdateText();
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) selectAll();
  m_savedText = text();
}

void CEditZELTFloat::focusOutEvent(QFocusEvent* event) {
  if (leavesForOwnMenu(event)) return QLineEdit::focusOutEvent(event);
  // Must come before the base call, which clears m_hasFocus and so switches GetDouble from the
  // text to m_value. Unchanged text is not committed, so passing through a field does not re-read
  // the number from its formatted text.
  if (text() != m_savedText) m_value.commitText(text().toStdString());
  CEditZELT::focusOutEvent(event);
  UpdateText();
}

void CEditZELTFloat::LinkBuddy(int buddyId) {
  m_buddyId = buddyId;
  // Brings the new buddy up to date at once, without waiting for the next change.
  PushToBuddy();
}

void CEditZELTFloat::PushToBuddy() {
  BuddyValue value;
  value.kind = BuddyValue::Real;
  value.real = GetDouble();
  value.decimals = m_value.decimals();
  dlgPushBuddyValue(parentWidget(), m_buddyId, value);
}

void CEditZELTFloat::TakeBuddyValue(const BuddyValue& value) {
  const int savedBuddy = m_buddyId;
  // textChanged fires inside the setters below, so clearing the id for their duration is enough.
  m_buddyId = 0;  // what this control shows now is not pushed back
  switch (value.kind) {
    case BuddyValue::Integer: SetInt(value.integer); break;
    case BuddyValue::Real: SetDouble(value.real, value.decimals); break;
    case BuddyValue::Text: {
      double number = 0.0;  // the leading number of the text, 0 when there is none
      scanDouble(value.text ? value.text : "", number);
      SetDouble(number, -1);
      break;
    }
  }
  m_buddyId = savedBuddy;
}
