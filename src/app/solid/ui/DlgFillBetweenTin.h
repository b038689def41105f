#pragma once
// Fill Between TINs: a disclaimer and the new solid's name.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CDlgFillBetweenTin : public CDialogZELT {
 public:
  CDlgFillBetweenTin(const std::string& name, QWidget* parent);
  std::string m_name;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

bool spRunFillBetweenTinDialog(std::string& name);
