#pragma once
// "Node BC": the kind of a node condition (head, exit face, flow rate) and its value. The value is
// taken from an edit when the edit loses the focus; the exit face is offered only while the
// simulation is unconfined.
#include "uikit/ui/DialogZELT.h"

class CEditZELT;

enum {
  IDD_SEEP2D_NODE_BC = 1256, IDC_SP_BC_HEAD = 9, IDC_SP_BC_EXIT_FACE = 10, IDC_SP_BC_FLOW_RATE = 11,
  IDC_SP_HEAD_VALUE = 83, IDC_SP_HEAD_LABEL = 28, IDC_SP_MAGNITUDE = 2509, IDC_SP_MAGNITUDE_LABEL = 2510,
};

class CDlgSeep2dBC : public CDialogZELT {
 public:
  CDlgSeep2dBC(int type, double value, QWidget* parent = nullptr);

  int type;
  double value;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void choose(int chosen);
  void update();

  CEditZELT* m_head;
  CEditZELT* m_magnitude;
};

// SEEP2D > Node BC...: the condition of the selected nodes (or of the node strings' nodes).
void spAssignSeep2DNodeBC();
