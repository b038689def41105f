#pragma once
// "File Import Wizard - Step 1 of 2": delimited or fixed width, the delimiters, the text qualifier,
// the start row and the heading row, with a live preview; Next hands the cut table to step 2.
#include <cstdio>
#include <string>

#include "io/textimport/TextImportOptions.h"
#include "uikit/ui/PropertyPageZELT.h"

class CComboBoxZELT;
class CDlgTextImportWiz2Base;
class CEditZELT;
class CEditZELTInt;
class CRadioButtonZELT;
class CScrollBarZELT;
class CSpinButtonCtrlZELT;
class CStaticZELT;
class CToggleBoxZELT;
class QScrollBar;
class TextPreviewCanvas;

class CDlgTextImportWiz1 : public CPropertyPageZELT {
 public:
  CDlgTextImportWiz1(CDlgTextImportWiz2Base* step2, QWidget* parent = nullptr);

  void SetFile(std::FILE* file, const std::string& fileName, const ETextImportOptions& options);
  const ETextImportOptions& Options() const { return m_options; }
  TextPreviewCanvas* Preview() const { return m_preview; }

  bool OnSetActive() override;
  int OnWizardNext() override;

 protected:
  bool OnInitDialog() override;

 private:
  void UpdateStates();
  void LoadPreview();
  void ToggleDelimiter(unsigned bit, bool on);

  CDlgTextImportWiz2Base* m_step2;
  ETextImportOptions m_options;
  std::FILE* m_file = nullptr;
  std::string m_fileName;
  CRadioButtonZELT* m_delimited;
  CRadioButtonZELT* m_fixed;
  CStaticZELT* m_setLabel;
  CToggleBoxZELT* m_delimiterChecks[5];
  CEditZELT* m_other;
  CToggleBoxZELT* m_merge;
  CToggleBoxZELT* m_skipLeading;
  CStaticZELT* m_qualifierLabel;
  CComboBoxZELT* m_qualifier;
  CEditZELTInt* m_startRow;
  CSpinButtonCtrlZELT* m_spin;
  CToggleBoxZELT* m_headingRow;
  CStaticZELT* m_help1;
  CStaticZELT* m_help2;
  TextPreviewCanvas* m_preview;
  QScrollBar* m_vertical;
  QScrollBar* m_horizontal;
};
