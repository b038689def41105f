#pragma once
// "Source/Sink Mixing Package": the point sources/sinks of every stress period (cell, type and one
// concentration per mobile species), whether a period repeats the previous one, the maximum number
// of point sources/sinks and the river or stream choice. The entries are edited in a working copy
// that OK checks and stores; the initialise buttons, Reset, the radios and the count act at once.
#include <string>

#include "models/mt3d/simulation/MixingPackageEdits.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QWidget;

class CDlgMtMixingPackage : public CDialogZELT, public GridNotifyHandler {
 public:
  // Grid columns: entry number, row, column, layer, type, then one per mobile species.
  enum { kRowColumn = 1, kColColumn = 2, kLayerColumn = 3, kTypeColumn = 4, kFirstSpeciesColumn = 5 };

  // Shows the 1-based stress period first.
  explicit CDlgMtMixingPackage(int initialPeriod, QWidget* parent = nullptr);

  int initialPeriod;
  mtmixingcopy copy;
  bool hasConstantHeadCells = false;
  std::string savedCellText;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void OnAdd();
  void OnDelete();
  void OnUsePrevious();
  void OnReset();
  // Kind 0 constant head, 1 well, 2 river or stream, 3 general head.
  void OnInitialize(int kind);
  void OnStressPeriodChange();
  // "Recharge..." (kind 0) and "Evapotrans..." (kind 1) for the species chosen in the list.
  void OnArealConcentrations(int kind);
  CSpreadSheetZELT* Grid() const { return m_grid; }
  // The stress period shown, 1-based.
  int CurrentPeriod() const;

 protected:
  bool OnInitDialog() override;

 private:
  void loadData();
  void buildColumns();
  void fillGrid();
  void updateControls();
  void updateInitializeButtons();
  void showPeriodTimes();
  void setMaxPointSources();

  CSpreadSheetZELT* m_grid;
};

// The Source/Sink Mixing Package command: the dialog on stress period 1; OK marks the transport
// display and the project.
bool mtMixingPackageDialog();
// Adds the species names of the dialog (all or the mobile ones) to the list, which is disabled
// while there are no species; the list is not emptied first.
void mtiFillSpeciesListBox(int dialogId, QWidget* dialog, int listId, QWidget* list, bool allSpecies);
