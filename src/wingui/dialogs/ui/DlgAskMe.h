#pragma once
// "Prompt For Name": asks for one value, a text, an integer or a real number, in one kit edit.
// A number typed outside [minimum, maximum] is clamped into it and the dialog stays up, so the user
// sees what would be taken; OK again accepts it.
#include <QString>

#include "uikit/ui/DialogZELT.h"

class QLabel;
class QVBoxLayout;
class CEditZELT;

class CDlgAskMe : public CDialogZELT {
 public:
  enum Mode { TEXT = 0, INTEGER = 1, REAL = 2 };
  explicit CDlgAskMe(QWidget* parent = nullptr);

  int DoModal() override;
  // Each runs the dialog once; on OK writes the value back, sets *cancelled to false and returns
  // true; otherwise sets *cancelled to true and leaves the value untouched. cancelled may be null.
  bool AskText(const QString& title, const QString& prompt, QString& text, bool* cancelled);
  bool AskInt(const QString& title, const QString& prompt, int* value, int minimum, int maximum, bool* cancelled);
  // editFlags bit 0x04: digits are the maximum number of decimals (trailing zeros dropped).
  bool AskReal(const QString& title, const QString& prompt, double* value, double minimum, double maximum,
               int digits, bool* cancelled, int editFlags);

  CEditZELT* Edit() const { return m_edit; }

  QString m_strPrompt, m_strText, m_strTitle;
  int m_nValue = 0;
  double m_dValue = 0.0;
  int m_nDigits = 2;
  int m_nEditFlags = 4;
  int m_nMode = TEXT;
  double m_dMinimum = -10000.0;
  double m_dMaximum = 10000.0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  bool run(bool* cancelled);
  // Shows a typed number that lies outside the range, and that the field still holds, clamped into
  // it; true when it had to.
  bool clampTypedNumber();

  QLabel* m_prompt;
  QVBoxLayout* m_layout;
  CEditZELT* m_edit = nullptr;
  QString m_typedText;  // what the user typed last, before the edit clamped it
};
