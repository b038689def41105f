#pragma once
// "Interpolation Options": the source, the method with its sub-dialogs, log values, truncation,
// anisotropy and the default extrapolation value of an options record.
#include "geom/scatter/interp/InterpOptions.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class functionrec;
struct scatterrec;

class CDlgInterpOpts : public CDialogZELT {
 public:
  CDlgInterpOpts(const EInterpOptions& options, QWidget* parent = nullptr);
  EInterpOptions GetOptions() const { return m_options; }
  // Callers whose interpolation cannot krige grey out "Kriging" and its options; before the dialog runs.
  void WithholdKriging() { m_withholdKriging = true; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void chooseSet(int index);
  void chooseDataSet(int index);
  void chooseStep(int index);
  // The step list of the data set, its step selected.
  void fillSteps();
  void fillDataSets();
  void enableControls();
  // Takes the controls into the copy, then applies the enabling rules.
  void refresh();
  int stepCount() const;

  EInterpOptions m_options;
  scatterrec* m_set = nullptr;
  functionrec* m_dataSet = nullptr;
  int m_step = 0;
  bool m_withholdKriging = false;
  CComboBoxZELT* m_sets;
  CComboBoxZELT* m_dataSets;
  CComboBoxZELT* m_steps;
};

// "Interpolation Options..." on a record; true on OK with the record replaced.
bool scRunInterpOptionsDialog(EInterpOptions& options);
