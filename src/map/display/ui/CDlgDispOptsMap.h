#pragma once
// The "Map" page of the display options: the on flags of the feature kinds, labels and ids, the
// grid frame, the legend, inactive coverages, well screens and arc direction arrows on the left;
// on the right a table of the point, arc and polygon attributes of one model's boundary
// conditions at a time, chosen in the "Coverage Tye:" combo. Edits copies of the six records.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/ui/DisplayOptionsKinds.h"
#include "map/display/MapDisplayRows.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/PropertyPageZELT.h"

class CComboBoxZELT;
class CSpreadSheetZELT;

class CDlgDispOptsMap : public CPropertyPageZELT, public GridNotifyHandler {
 public:
  enum {
    IDC_LEFT_GROUP = 3, IDC_RIGHT_GROUP = 4, IDC_IDS = 5, IDC_POINTS = 6, IDC_VERTICES = 8, IDC_ARCS = 9,
    IDC_INACTIVE = 13, IDC_TARGET_SCALE = 15, IDC_NODES = 17, IDC_POLYGONS = 18, IDC_ARROW_LENGTH = 34,
    IDC_SCREEN_WIDTH = 35, IDC_GRID_FRAME = 49, IDC_TRANSPARENCY_SLIDER = 1010, IDC_ARROWS = 1022,
    IDC_WELL_SCREENS = 1023, IDC_GRID_FRAME_COLOR = 1024, IDC_TARGETS = 1025, IDC_TRANSPARENCY = 1858,
    IDC_SCREEN_WIDTH_LABEL = 2061, IDC_LENGTH_LABEL = 2060, IDC_PIXELS_LABEL = 2062, IDC_TRANSPARENCY_LABEL = 2063,
    IDC_LABELS = 2176, IDC_LEGEND = 2177, IDC_SEGMENT_IDS = 2234, IDC_SEGMENT_IDS_STYLE = 2235, IDC_SHEET = 2237,
    IDC_INACTIVE_COLOR = 2238, IDC_SCALE_LABEL = 2239, IDC_COVERAGE_TYPE_LABEL = 2240, IDC_COVERAGE_COLORS = 2308,
    IDC_SOLID_COLOR = 2309, IDC_COVERAGE_TYPE = 2880, IDC_UNITS = 20000,
  };

  explicit CDlgDispOptsMap(QWidget* parent = nullptr);

  // To the dialog copies every global record into the working copies; from it first marks what
  // needs a rebuild and then stores the copies.
  void Exchange(DisplayOptionsDirection direction);
  void OnOK() override;

  // Rebuilds the table for the combo's selection.
  void OnCoverageTypeChange();
  // Stores the edited cell into its attribute of the working copies.
  void OnGridCellChanged(int row, int column);
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void UpdateControlStates();
  // Size type 1 is a minimise.
  void OnSize(int type, int width, int height);

  MapDisplayRecords m_records;
  CSpreadSheetZELT* Sheet() const { return m_sheet; }
  CComboBoxZELT* Combo() const { return m_combo; }
  QSize sizeHint() const override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The rows of the table as the selection and the active coverage give them.
  std::vector<MapDisplayRow> rows();
  void fillRow(int row, const MapDisplayRow& entry);

  CSpreadSheetZELT* m_sheet;
  CComboBoxZELT* m_combo;
  int m_lastWidth = 0, m_lastHeight = 0;
  bool m_firstSize = true;
  int m_minTrackWidth = -1, m_minTrackHeight = -1;
  bool m_initialised = false;
};

// The "Map" entry of the display options, present while the map module's root exists.
void feRegisterMapDisplayOptionsPage();
// Pages of a simulator interface that join the "Map" entry after its own page, one set per owner
// (a later call of the same owner replaces it); the factory gives null while they do not apply.
// They take the records back after the "Map" page does, and a page code that their FirstPage
// answers (0 or more) opens the entry on them.
using MapDisplayPagesFactory = std::function<std::unique_ptr<DisplayOptionsPages>()>;
void feSetMapDisplayOptionsPages(const std::string& owner, MapDisplayPagesFactory factory);
