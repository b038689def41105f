#pragma once
// "Point Source/Sink BC": for the selected grid cells, one row each, whether the cell has each of
// the six kinds of point source/sink and its concentration for one species at a time, constant or
// by stress period; in SEAM3D with the NAPL package also the cells' NAPL sources. Edits live in the
// working table; OK stores them.
#include <string>
#include <vector>

#include "models/mt3d/simulation/CellPointSources.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QGroupBox;
class QListWidget;
struct gridcellrec;

// The NAPL source of one cell.
struct mtnaplrowrec {
  int used = 0;
  double rate = 0.0;
  double initialConc = 0.0;
};

class CDlgPointSourceSink : public CDialogZELT, public GridNotifyHandler {
 public:
  // Upper grid: "Cell ID", then per type a check box, its value and a hidden series column.
  static constexpr int checkColumn(int type) { return 1 + 3 * type; }
  static constexpr int valueColumn(int type) { return 2 + 3 * type; }
  static constexpr int seriesColumn(int type) { return 3 + 3 * type; }
  // Lower grid columns.
  enum { kNaplUsed = 1, kNaplInitialConc = 2, kNaplRate = 3 };
  // Rows of both grids: titles, "All", then one per cell.
  enum { kAllRow = 1, kFirstCellRow = 2 };

  // Gathers the cells' stored sources; periods from the shared stress-period data.
  CDlgPointSourceSink(std::vector<gridcellrec*> cells, QWidget* parent = nullptr);

  int naplMode = 0;
  int cellCount = 0;
  int periodCount = 0;
  int speciesIndex = 0;
  std::vector<std::string> speciesNames;
  std::vector<int> cellIds;
  std::vector<double> periodTimes;
  mtcellsourcetable sources;
  std::vector<mtnaplrowrec> naplRows;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void OnSpeciesChange(int index);
  CSpreadSheetZELT* Grid() const { return m_grid; }
  CSpreadSheetZELT* NaplGrid() const { return m_naplGrid; }

 protected:
  bool OnInitDialog() override;

 private:
  void buildGrid();
  void buildNaplGrid();
  void fillGrid();
  void applyEnabling();
  bool checked(CSpreadSheetZELT* grid, int row, int column) const;
  void setChecked(CSpreadSheetZELT* grid, int row, int column, bool on);
  void onCheckChanged(CSpreadSheetZELT* grid, int row, int column);
  // The upper grid's check boxes into the table's used flags.
  void storeTicks();
  void onValueEdited(int row, int type);
  void onNaplValueEdited(int row, int column);
  void editSeries(int row, int type);
  std::vector<int> enabledCellRows(CSpreadSheetZELT* grid, int column) const;
  void setConstant(int row, int type, double value);

  std::vector<gridcellrec*> m_cells;
  CSpreadSheetZELT* m_grid;
  CSpreadSheetZELT* m_naplGrid;
  QGroupBox* m_gridBox;
  QGroupBox* m_naplBox;
  QListWidget* m_species;
};

// The Point Sources/Sinks command on the selected grid cells; the dialog's temporary curves are
// discarded afterwards.
void mtCellPointSourceSinkDialog();
