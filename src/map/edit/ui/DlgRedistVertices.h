#pragma once
// The "Redistribute Vertices" dialog: statistics of the selected arcs and the way to respace them (by
// spacing, by a segment count with a bias, or by a minimum and a maximum length).
#include "uikit/ui/DialogZELT.h"

class coveragerec;

class CDlgRedistVertices : public CDialogZELT {
 public:
  explicit CDlgRedistVertices(QWidget* parent = nullptr);
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void ShowModeControls();
};

// Redistribute Vertices... on the coverage (null: the active one): false when the dialog is cancelled.
bool feRedistributeSelectedArcs(coveragerec* coverage);
