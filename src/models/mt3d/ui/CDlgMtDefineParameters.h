#pragma once
// "Define Parameters": the named reaction parameters of the user-defined RT3D reaction model on a
// working copy: New, Delete, rename, and the "Spatially var." check, the varied ones first. Import...
// takes the parameters of a super file once the transport files install their reader.
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QPushButton;

class CDlgMtDefineParameters : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgMtDefineParameters(const std::vector<EMtReactionParameter>& parameters, QWidget* parent = nullptr);

  // The working copy; after OK the caller takes it.
  std::vector<EMtReactionParameter> parameters;

  CSpreadSheetZELT* Grid() const { return m_grid; }
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnNew();
  void OnDelete();
  void OnImport();

 protected:
  bool OnInitDialog() override;

 private:
  // The varied parameters first, then every row filled again.
  void FillGrid();
  void endNameEdit(int row);

  std::string m_editedText;
  CSpreadSheetZELT* m_grid;
  QPushButton* m_delete;
};

// Runs the dialog on a copy of the reaction parameters; on OK they become the copy, every cell
// keeps its value of each parameter whose name stayed (new ones start at 0.0), the project is
// marked modified and the result is true.
bool mtiRunDefineParametersDialog();
