#pragma once
// "Save Options" of ZOPA files (".h5", ".kvj"): whether and how strongly the writers compress. The
// values are the program's preferences, changed only by OK.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CToggleBoxZELT;
class CEditZELTInt;

class CDlgSaveOptionsZOPA : public CDialogZELT {
 public:
  CDlgSaveOptionsZOPA(const std::string& extension, QWidget* parent = nullptr);

  unsigned char m_bUseCompression;
  int m_nCompressionLevel;  // 1 to 9

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void OnUseCompression();

  std::string m_extension;
  CToggleBoxZELT* m_useCompression;
  CEditZELTInt* m_level;
};
