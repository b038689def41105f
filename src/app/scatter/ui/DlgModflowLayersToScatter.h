#pragma once
// "MODFLOW Layers -> Scatter Points": the new scatter set's name and the number of vertical
// subdivisions per layer.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CEditZELT;
class CEditZELTInt;

class CDlgModflowLayersToScatter : public CDialogZELT {
 public:
  CDlgModflowLayersToScatter(const std::string& name, int subdivisions, QWidget* parent = nullptr);

  std::string m_name;
  int m_subdivisions;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  // Refuses an empty name and a count below 0 (it sizes the datasets), keeping the dialog open.
  void OnOK() override;

 private:
  // Removes the characters a name cannot hold, with a warning when any were there.
  void OnNameChanged();

  CEditZELT* m_nameEdit;
  CEditZELTInt* m_count;
};

// The dialog on the name and count; on OK the project is marked modified and both are replaced.
bool scRunModflowLayersDialog(std::string& name, int& subdivisions);
