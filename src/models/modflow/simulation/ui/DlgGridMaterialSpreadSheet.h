#pragma once
// The material ID editor: the array sheet over the cells' material ids with a legend of the materials; an id
// typed in the sheet creates its material on OK.
#include "models/modflow/simulation/ui/DlgMf2kSpreadSheet.h"

class CDlgGridMaterialSpreadSheet : public CDlgMf2kSpreadSheet {
 public:
  CDlgGridMaterialSpreadSheet(ArrayEditRequest &request, QWidget *parent = nullptr);
  bool OnInitDialog() override;
  void OnOK() override;

  // The request the editor works on: the ids titled "Materials", units "REMOVE", every cell active.
  static ArrayEditRequest materialRequest(const mfintarray3d &ids, int layer);
};
