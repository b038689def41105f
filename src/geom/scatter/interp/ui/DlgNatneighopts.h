#pragma once
// "Natural Neighbor Options": the nodal function, the points it is fitted to and the bounding
// pseudo-points beyond the convex hull.
#include "geom/scatter/interp/InterpOptions.h"
#include "uikit/ui/DialogZELT.h"

class CDlgNatneighopts : public CDialogZELT {
 public:
  CDlgNatneighopts(const ENatNeighOptions& options, bool recordWeights, QWidget* parent = nullptr);
  ENatNeighOptions GetOptions() const { return m_options; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void enableControls();

  ENatNeighOptions m_options;
  bool m_recordWeights;
};

// The dialog on the natural-neighbour part; OK marks the project modified and copies it back.
void scRunNatNeighOptions(ENatNeighOptions& options, bool recordWeights, QWidget* parent);
