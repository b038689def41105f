#pragma once
// "Iso-surface Volumes": the volume of each band between consecutive iso values with running totals,
// their sum against the model's volume, and the dataset the surfaces show.
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgIsoSurfaceVolumes : public CDialogZELT {
 public:
  // module: kIsoModuleGrid or kIsoModuleMesh.
  explicit CDlgIsoSurfaceVolumes(int module, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;

 private:
  void showDataset();

  int m_module;
  CSpreadSheetZELT* m_table;
};
