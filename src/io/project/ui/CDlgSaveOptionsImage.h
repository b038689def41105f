#pragma once
// "Save Options" of images: the scale of the saved picture and, for JPEG files, the compression
// (the quality is 100 less it). The values are the program's preferences, changed only by OK.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CEditZELTInt;
class CSliderCtrlZELT;

class CDlgSaveOptionsImage : public CDialogZELT {
 public:
  CDlgSaveOptionsImage(const std::string& extension, QWidget* parent = nullptr);

  double m_dScale;        // 0.1 to 10
  int m_nJpegCompression;  // 0 to 100

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  std::string m_extension;
  CEditZELTFloat* m_scale;
  CSliderCtrlZELT* m_slider;
  CEditZELTInt* m_compression;
};
