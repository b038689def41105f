#pragma once
// "View Data File": the program to open a file with, from the programs the desktop associates with
// text and document files and the editor chosen before; "Find Other..." adds any program.
#include <string>

#include "data/tree/EditorChoices.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;

class CDialogChooseTextEditor : public CDialogZELT {
 public:
  CDialogChooseTextEditor(const std::string& file, const std::string& editor, bool neverAsk,
                          QWidget* parent = nullptr);

  CComboBoxZELT* Combo() const { return m_combo; }
  // The list is built with this lookup (tests give their own).
  void SetLookup(ProgramLookup lookup, ProgramDescription describe);

  std::string m_chosenEditor;
  int m_neverAsk;
  std::string m_fileName;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void FillList();
  void OnFindOther();

  CComboBoxZELT* m_combo;
  EditorList m_list;
  ProgramLookup m_lookup = utFindAssociatedProgram;
  ProgramDescription m_describe = utDescribeProgram;
};
