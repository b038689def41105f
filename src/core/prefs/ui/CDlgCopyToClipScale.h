#pragma once
// Asks for the scale of a bitmap copy of the graphics window, and whether to ask again. Both are
// preferences ("Copy Bitmap Scale", "Show Copy Scale Dlg").
#include "uikit/ui/DialogZELT.h"

class CDlgCopyToClipScale : public CDialogZELT {
 public:
  enum { IDD = 491, IDC_SCALE = 15, IDC_DONT_SHOW_AGAIN = 2839 };

  explicit CDlgCopyToClipScale(QWidget* parent = nullptr);
  void OnOK() override;

  double m_scale;
  unsigned char m_dontShowAgain;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// Before a copy to the clipboard: shows the dialog while the preference asks for it. Returns the
// scale to copy at, or a value of 0 or less when the user cancelled (then nothing is copied).
double ConfirmCopyScale(QWidget* parent = nullptr);
