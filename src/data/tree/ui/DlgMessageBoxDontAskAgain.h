#pragma once
// "Inquiry": a yes/no question with "Don't ask me again.". The box counts on both ways out: Yes
// commits it through the data exchange, No (also Escape and the close box) reads it directly.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CDlgMessageBoxDontAskAgain : public CDialogZELT {
 public:
  CDlgMessageBoxDontAskAgain(const std::string& message, bool ticked, QWidget* parent = nullptr);

  unsigned char m_ticked;
  std::string m_message;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnCancel() override;
};
