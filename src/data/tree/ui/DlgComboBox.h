/*
 * Declares a dialog that takes texts and a starting row and gives back a row number.
 */
#pragma once
// A choice from a list of texts, under a prompt.
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;

class CDlgComboBox : public CDialogZELT {
 public:
  CDlgComboBox(const std::string& title, const std::string& prompt, const std::vector<std::string>& choices,
               int selected, QWidget* parent = nullptr);

  CComboBoxZELT* Combo() const { return m_combo; }
  // Zero-based position in m_choices, both the starting row and the result.
  int m_selected;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CComboBoxZELT* m_combo;
  // Own copy, so the caller's vector may go away after construction.
  std::vector<std::string> m_choices;
};
