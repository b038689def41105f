#pragma once
// "2D/3D IDW Interpolation Options": the nodal function, the weight function and the points the
// nodal coefficients and the weights are computed from.
#include "geom/scatter/interp/InterpOptions.h"
#include "uikit/ui/DialogZELT.h"

class CDlgIdwopts : public CDialogZELT {
 public:
  CDlgIdwopts(const EIdwOptions& options, bool is2D, bool recordWeights, QWidget* parent = nullptr);
  EIdwOptions GetOptions() const { return m_options; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void enableControls();
  void editSubset(ESubsetDefinition& subset);

  EIdwOptions m_options;
  bool m_is2D;
  bool m_recordWeights;
};

// The dialog on the IDW part; OK marks the project modified and copies it back.
void scRunIdwOptions(bool is2D, EIdwOptions& options, bool recordWeights, QWidget* parent);
