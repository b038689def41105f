#pragma once
// The Offset Arc dialog and the command that adds offset copies of the selected arcs.
#include "uikit/ui/DialogZELT.h"

class CDlgArcOffset : public CDialogZELT {
 public:
  explicit CDlgArcOffset(QWidget* parent = nullptr);

  unsigned char m_right = 1;
  unsigned char m_left = 1;
  double m_distance = 10.0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

// Offset Arc... over the active coverage's selected arcs: the dialog, then a copy on each chosen side.
void feOffsetSelectedArcs();
