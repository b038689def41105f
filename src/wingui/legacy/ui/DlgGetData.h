#pragma once
// The one-value input box over a value item: the prompt beside one edit. A typed text is read into
// the item when the edit is left (clamped, then shown again), so the item always holds a value within
// its bounds; the item outlives the dialog and keeps what was read even after Cancel.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CEditZELT;
class EGetData;
class QLabel;

class CDlgGetData : public CDialogZELT {
 public:
  explicit CDlgGetData(EGetData& item, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillEdit();
  void readEdit();

  EGetData& m_item;
  QLabel* m_prompt;
  CEditZELT* m_edit;
  std::string m_lastShown;
  bool m_openedBlank;
};

// Each runs the dialog; true, with the value written to the caller's variable, when the user pressed
// OK and the item holds a value. Otherwise the variable is left alone and the result is false.
bool gnGetDouble(const std::string& caption, const std::string& prompt, double& value, bool blank, double minimum,
                 double maximum);
bool gnGetInt(const std::string& caption, const std::string& prompt, int& value, bool blank, int minimum, int maximum);
// A text of blanks only is written to the variable but answers false.
bool gnGetString(const std::string& caption, const std::string& prompt, std::string& value, bool blank);
