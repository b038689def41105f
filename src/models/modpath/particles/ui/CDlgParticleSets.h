#pragma once
// The particle sets of one container in a table, edited on a copy of the container that OK hands
// back. For the MODFLOW container only the settings columns show: its sets are made, deleted,
// ordered, shown and activated through the explorer. Its layout grows the grid with the dialog and
// keeps the buttons at the bottom.
#include <string>
#include <vector>

#include "data/RefTime.h"
#include "models/modpath/particles/Particles.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QPushButton;

struct ParticleSetsDialogArgs {
  bool hideStartTime = false;
  bool useDates = false;
  EDate referenceDate;
  double defaultBackwardStart = 0.0;  // the flow simulation's last output time
};

class CDlgParticleSets : public CDialogZELT, public GridNotifyHandler {
 public:
  enum {
    IDD = 268, IDC_GRID = 1783, IDC_NEW = 124, IDC_DELETE = 17, IDC_COPY = 1003, IDC_MOVE_UP = 1004,
    IDC_MOVE_DOWN = 1005, IDC_HIDE_ALL = 125, IDC_SHOW_ALL = 18, IDC_PATHLINE_REPORT = 3066
  };
  enum Column {
    COL_ROW = 0, COL_ACTIVE, COL_DISPLAY, COL_NAME, COL_NUM_POINTS, COL_DIRECTION, COL_START_TIME, COL_TRACK,
    COL_DURATION, NUM_COLUMNS
  };

  CDlgParticleSets(const EParticles& container, const ParticleSetsDialogArgs& args, QWidget* parent = nullptr);

  EParticles& Sets() { return m_sets; }
  int ActiveRow() const { return m_activeRow; }
  int CurrentRow() const { return m_currentRow; }
  CSpreadSheetZELT* Grid() const { return m_grid; }

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnNew();
  void OnDelete();
  void OnCopy();
  void OnMove(int step);
  void OnShowAll(bool shown);
  void OnPathlineReport();

 protected:
  bool OnInitDialog() override;

 private:
  bool isModflow() const { return m_sets.kind == kContainerModflow; }
  QPushButton* addButton(const char* text, int id);
  void buildGrid();
  void fillRow(int row);
  void updateButtons();
  void afterButton();
  void makeCurrent(int row);
  void endEdit(int row, int column);
  std::string trackName(const EParticleSet& s) const;

  EParticles m_sets;
  ParticleSetsDialogArgs m_args;
  int m_activeRow;
  int m_currentRow;
  CSpreadSheetZELT* m_grid;
  std::vector<QPushButton*> m_buttons;  // "New" to "Pathline Report"
  bool m_building = false;               // the grid is being rebuilt
};
