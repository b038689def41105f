#pragma once
// "Axis Titles": the x and y titles of a plot in two edits.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CDlgAxisTitles : public CDialogZELT {
 public:
  explicit CDlgAxisTitles(QWidget* parent = nullptr);

  std::string xTitle, yTitle;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};
