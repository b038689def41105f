#pragma once
// A line colour button whose chooser offers colour and width only: the line-style controls are
// shown but disabled, for lines that are always drawn solid (the plot axes and their ticks).
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DlgChooseLineStyle.h"

class CDlgChooseLineStyleWOStyle : public CDlgChooseLineStyle {
 public:
  CDlgChooseLineStyleWOStyle(int width, uint32_t colour, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
};

class CColorButtonLineWOStyle : public CColorButtonLine {
 public:
  using CColorButtonLine::CColorButtonLine;

 protected:
  // On OK takes the colour and width, repaints and tells the parent (CPN_SELCHANGE with its id).
  void ChooseValue() override;
};
