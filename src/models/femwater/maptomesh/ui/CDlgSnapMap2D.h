#pragma once
// "Map -> 2DMesh": the options of snapping map points and nodes and the 2D mesh nodes onto each
// other. Its texts follow the direction; every click and edit updates the options at once.
#include "models/femwater/maptomesh/SnapMapAnd2DMesh.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CRadioButtonZELT;
class CToggleBoxZELT;

class CDlgSnapMap2D : public CDialogZELT {
 public:
  explicit CDlgSnapMap2D(const FmSnapOptions& options, QWidget* parent = nullptr);

  FmSnapOptions options;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void showOptions();

  CRadioButtonZELT* m_selected;
  CRadioButtonZELT* m_all;
  CToggleBoxZELT* m_vertices;
  CEditZELTFloat* m_tolerance;
  CRadioButtonZELT* m_active;
  CRadioButtonZELT* m_visible;
};

// Runs the dialog on the options; true on OK with the options taken.
bool fmDoSnapOptionsDialog(FmSnapOptions& options);
