#pragma once
// Help > About: the product and its build date scrolling as credits.
#include "uikit/ui/DialogZELT.h"

class CCredits;

class CDlgAboutKVX : public CDialogZELT {
 public:
  explicit CDlgAboutKVX(QWidget* parent = nullptr);
  CCredits* Credits() const { return m_credits; }

 private:
  CCredits* m_credits;
};

void ShowAboutBox(QWidget* parent);
