#pragma once
// "Subset Definition": how many of the nearest points take part (overall or per quadrant/octant)
// and how they are searched for.
#include "geom/scatter/interp/InterpOptions.h"
#include "uikit/ui/DialogZELT.h"

class CDlgSubsetdef : public CDialogZELT {
 public:
  CDlgSubsetdef(const ESubsetDefinition& subset, bool is2D, QWidget* parent = nullptr);
  ESubsetDefinition GetSubset() const { return m_subset; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void enableControls();

  ESubsetDefinition m_subset;
  bool m_is2D;
};

// The dialog on one subset; OK marks the project modified and copies the dialog's subset over it.
void scRunSubsetDefinition(ESubsetDefinition& subset, bool is2D, QWidget* parent);
