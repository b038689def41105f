#pragma once
// The TSIM options of a run: the simulation's name, the number of realizations, the quenching
// settings, what the realizations become (material sets, or HUF arrays once a MODFLOW simulation
// uses the HUF package), the background grid TSIM runs on when the 3D grid is not uniform, and the
// material probability datasets.
#include "uikit/ui/DialogZELT.h"

class CEditZELT;
class CEditZELTFloat;
class CEditZELTInt;
class CSpinButtonCtrlZELT;
class QCheckBox;
class QRadioButton;

class CDlgTsimOpts : public CDialogZELT {
 public:
  explicit CDlgTsimOpts(QWidget* parent = nullptr);

  void OnMaterialSets();
  void OnHufArrays();
  void OnNameChange();
  // needsBackgroundGrid from the 3D grid; the background grid's counts are editable only then.
  void CheckGridRegularity();

  CEditZELT* Name() const { return m_name; }
  CEditZELTInt* NumX() const { return m_numX; }
  CEditZELTInt* NumY() const { return m_numY; }
  CEditZELTInt* NumZ() const { return m_numZ; }
  QRadioButton* HufArrays() const { return m_hufArrays; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  bool hufOutput() const { return m_output == 1; }

  int m_output = 0;  // the dialog's own choice of output: 0 material sets, 1 HUF arrays
  CEditZELT* m_name;
  CEditZELTInt* m_realizations;
  CSpinButtonCtrlZELT* m_realizationSpin;
  CEditZELTInt* m_quenchIterations;
  CSpinButtonCtrlZELT* m_quenchSpin;
  CEditZELTFloat* m_quenchTolerance;
  QRadioButton* m_materialSets;
  QRadioButton* m_hufArrays;
  CEditZELTInt* m_numX;
  CEditZELTInt* m_numY;
  CEditZELTInt* m_numZ;
  QCheckBox* m_probabilities;
};

// The TSIM options of a run; true on OK.
bool tpRunTsimOptionsDialog();
