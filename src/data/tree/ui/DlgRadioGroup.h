#pragma once
// A choice between two options, with an optional prompt line above them. Without a prompt the line
// is left out, so the first option is the dialog's first line.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CDlgRadioGroup : public CDialogZELT {
 public:
  CDlgRadioGroup(const std::string& title, const std::string& first, const std::string& second, int selected,
                 const std::string& prompt, QWidget* parent = nullptr);

  int m_selected;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};
