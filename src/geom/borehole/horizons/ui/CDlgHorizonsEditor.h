#pragma once
// "Horizons Editor": the horizon table in a grid (a column per borehole, a row per horizon, the
// row's ID and material in front), edited through the toolbar, the grid's pop-up menu and typed row
// IDs, with undo and redo. OK asks about invalid and unnamed rows first.
#include "geom/borehole/horizons/HorizonsEditorModel.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class CToolBarInDialog;
class QAction;

class CDlgHorizonsEditor : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgHorizonsEditor(const EHorizonTable& table, QWidget* parent = nullptr);

  EHorizonsEditorModel& Model() { return m_model; }
  CSpreadSheetZELT* Grid() const { return m_grid; }

  void DoCommand(int command);
  // The pop-up menu of a grid cell: its entries, then the chosen one carried out.
  std::vector<std::string> ContextMenuEntries(int gridRow, int gridColumn);
  void OnContextChoice(int gridRow, int gridColumn, const std::string& choice);
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void FillGrid();
  void FillMaterials();
  void ShowXY();
  void UpdateToolBar();
  void SelectCells();
  void AfterCommand();
  void ReadSelection();
  void ShowContextMenu(const QPoint& at);

  EHorizonsEditorModel m_model;
  CSpreadSheetZELT* m_grid;
  CToolBarInDialog* m_toolBar;
  unsigned char showXY = 0;
  unsigned char showInteractions = 0;
  bool m_filling = false;
};

// Runs the editor on the table; true with the editor's table when it ended with OK.
bool bhRunHorizonsEditorDialog(const EHorizonTable& table, EHorizonTable& accepted);
