/*
 * Builds the particle display options page, including the capture zone controls and an editable
 * table of zone code colours, and exchanges it with a private copy of the options. ExchangeRecord
 * loads the copy before the page is initialised and stores it after OnOK. The pathline colour list
 * and the zone colours bypass DoDataExchange and are filled and read by their own code. The
 * autoComputeColors flag in the copy must match what the table shows, because it decides whether
 * the table's colours are read back as the user's.
 */
#include "geom/grid/ui/CDlgDispOptsParticles.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdio>
#include <limits>

#include "core/drawing/ui/DispAttExchange.h"
#include "geom/grid/GridModels.h"
#include "uikit/sheet/ui/GridCtrl.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDC_STARTS = 2056,
  IDC_STARTS_COLOR = 2057,
  IDC_START_INDICES = 2070,
  IDC_START_INDICES_COLOR = 2071,
  IDC_ENDS = 2069,
  IDC_ENDS_COLOR = 2068,
  IDC_PATHLINES = 2038,
  IDC_PATHLINES_COLOR = 2037,
  IDC_COLOR_LABEL = 70,
  IDC_PATHLINE_COLOR = 1778,
  IDC_ARROWS = 2059,
  IDC_ARROWS_COLOR = 2058,
  IDC_ARROW_LENGTH = 34,
  IDC_TIME_INTERVAL = 1829,
  IDC_AUTO_UPDATE = 2067,
  IDC_CAPTURE_GROUP = 2491,
  IDC_CAPTURE_NOTE = 2493,
  IDC_BY_WELL = 2061,
  IDC_BY_ZONE = 2062,
  IDC_BOUNDARY = 2043,
  IDC_BOUNDARY_COLOR = 2063,
  IDC_BOUNDARY_DEFAULT = 2044,
  IDC_BOUNDARY_BY_ZONE = 2064,
  IDC_FILL = 2045,
  IDC_FILL_COLOR = 2066,
  IDC_FILL_DEFAULT = 2049,
  IDC_FILL_BY_ZONE = 2065,
  IDC_THIN_LABEL = 2494,
  IDC_THIN_RATIO = 2298,
  IDC_ZONE_GROUP = 2492,
  IDC_AUTO_COLORS = 21,
  IDC_ZONE_GRID = 1783,
};

// The capture-zone and zone-colour controls, shown only with MODPATH data.
constexpr int kCaptureControls[] = {IDC_COLOR_LABEL,      IDC_PATHLINE_COLOR,   IDC_CAPTURE_GROUP, IDC_CAPTURE_NOTE,
                                    IDC_BY_WELL,          IDC_BY_ZONE,          IDC_BOUNDARY,      IDC_BOUNDARY_COLOR,
                                    IDC_BOUNDARY_DEFAULT, IDC_BOUNDARY_BY_ZONE, IDC_FILL,          IDC_FILL_COLOR,
                                    IDC_FILL_DEFAULT,     IDC_FILL_BY_ZONE,     IDC_THIN_LABEL,    IDC_THIN_RATIO,
                                    IDC_ZONE_GROUP,       IDC_AUTO_COLORS,      IDC_ZONE_GRID};

// Looked up afresh at each call, so the page follows the models present when updateEnabled runs.
bool captureZoneData() { return fdiGridModelExists(GridModel::Modpath); }

}  // namespace

CDlgDispOptsParticles::CDlgDispOptsParticles(QWidget* parent) : CPropertyPageZELT(3370, parent) {
  SetPageTitle("Particles");
  auto* layout = new QVBoxLayout(this);
  auto* rows = new QGridLayout;
  layout->addLayout(rows);
  int row = 0;
  // Captures row by reference and moves it on after placing the button, so calls to it can be
  // mixed with rows laid out by hand, which advance the same counter with their last widget.
  auto addRow = [&](int checkId, const char* text, QWidget* button) {
    rows->addWidget(new CToggleBoxZELT(text, checkId, this), row, 0);
    rows->addWidget(button, row++, 1);
  };
  addRow(IDC_STARTS, "Starting locations", new CColorButtonSymbol(IDC_STARTS_COLOR, this));
  addRow(IDC_START_INDICES, "Starting location indices", new CColorButtonText(IDC_START_INDICES_COLOR, this));
  addRow(IDC_ENDS, "Ending locations", new CColorButtonSymbol(IDC_ENDS_COLOR, this));
  addRow(IDC_PATHLINES, "Pathlines", new CColorButtonLine(IDC_PATHLINES_COLOR, this));
  rows->addWidget(kitLabel("Color:", IDC_COLOR_LABEL, this), row, 0);
  rows->addWidget(new CComboBoxZELT(IDC_PATHLINE_COLOR, this), row++, 1);
  addRow(IDC_ARROWS, "Direction arrows", new CColorButtonLine(IDC_ARROWS_COLOR, this));
  rows->addWidget(new QLabel("Length:", this), row, 0);
  auto* length = new QHBoxLayout;
  length->addWidget(new CEditZELTInt(IDC_ARROW_LENGTH, this));
  length->addWidget(new QLabel("(pixels)", this));
  rows->addLayout(length, row++, 1);
  rows->addWidget(new QLabel("Time interval:", this), row, 0);
  rows->addWidget(new CEditZELTFloat(IDC_TIME_INTERVAL, this), row++, 1);
  rows->addWidget(new CToggleBoxZELT("Auto-update", IDC_AUTO_UPDATE, this), row++, 0);

  m_captureZones = new QGroupBox("Capture zones", this);
  setKitControlId(m_captureZones, IDC_CAPTURE_GROUP);
  auto* capture = new QGridLayout(m_captureZones);
  capture->addWidget(kitLabel("Capture zones only display in plan view.", IDC_CAPTURE_NOTE, this), 0, 0, 1, 3);
  // The three radio pairs share the box, so each pair is its own button group.
  const auto radioPair = [&](int row, const char* first, int firstId, const char* second, int secondId) {
    auto* group = new QButtonGroup(m_captureZones);
    group->addButton(new CRadioButtonZELT(first, firstId, this));
    group->addButton(new CRadioButtonZELT(second, secondId, this));
    // The group lists its buttons in the order they were added, so index 0 is the first of the
    // pair and goes on the left.
    capture->addWidget(group->buttons()[0], row, 0);
    capture->addWidget(group->buttons()[1], row, 1);
  };
  radioPair(1, "Delineate by well", IDC_BY_WELL, "Delineate by zone code", IDC_BY_ZONE);
  capture->addWidget(new CToggleBoxZELT("Boundary", IDC_BOUNDARY, this), 2, 0);
  capture->addWidget(new CColorButtonLine(IDC_BOUNDARY_COLOR, this), 2, 1);
  radioPair(3, "Default color", IDC_BOUNDARY_DEFAULT, "Color by zone code", IDC_BOUNDARY_BY_ZONE);
  capture->addWidget(new CToggleBoxZELT("Poly fill", IDC_FILL, this), 4, 0);
  capture->addWidget(new CColorButtonPattern(IDC_FILL_COLOR, this), 4, 1);
  radioPair(5, "Default color", IDC_FILL_DEFAULT, "Color by zone code", IDC_FILL_BY_ZONE);
  capture->addWidget(kitLabel("Thin triangle ratio:", IDC_THIN_LABEL, this), 6, 0);
  capture->addWidget(new CEditZELTFloat(IDC_THIN_RATIO, this), 6, 1);
  layout->addWidget(m_captureZones);

  m_zoneGroup = new QGroupBox("Zone code colors", this);
  setKitControlId(m_zoneGroup, IDC_ZONE_GROUP);
  auto* zones = new QVBoxLayout(m_zoneGroup);
  auto* autoColors = new CToggleBoxZELT("Auto compute colors", IDC_AUTO_COLORS, this);
  zones->addWidget(autoColors);
  m_zoneColors = new CGridCtrl(this);
  setKitControlId(m_zoneColors, IDC_ZONE_GRID);
  zones->addWidget(m_zoneColors);
  // The zone-colour table takes any room the page is given beyond its rows; without it the rows
  // stay at the top.
  layout->addWidget(m_zoneGroup, 1);
  layout->addStretch();

  // Both radio buttons of a pair are listed because choosing one clears the other without a click
  // signal from it: picking "Delineate by well" must also grey the zone colour choices. The loop
  // looks the buttons up by id, so it has to follow their creation.
  for (int id : {IDC_PATHLINES, IDC_ARROWS, IDC_BOUNDARY, IDC_FILL, IDC_BY_WELL, IDC_BY_ZONE, IDC_BOUNDARY_DEFAULT,
                 IDC_BOUNDARY_BY_ZONE, IDC_FILL_DEFAULT, IDC_FILL_BY_ZONE})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { updateEnabled(); });
  // This box has its own handler, since the user's colours must be saved from the table before it
  // is refilled.
  connect(autoColors, &QAbstractButton::clicked, this, [this] { onAutoCompute(); });
}

// Copies the options without touching the controls. The pathline colour list and the zone table
// are filled from the copy in OnInitDialog, so a load has to come before that.
void CDlgDispOptsParticles::ExchangeRecord(DisplayOptionsDirection direction, ptdisprec& record) {
  if (direction == kToDialog)
    m_options = record;
  else
    record = m_options;
}

bool CDlgDispOptsParticles::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  auto* colour = qobject_cast<QComboBox*>(kitDialogItem(this, IDC_PATHLINE_COLOR));
  // Emptied first, so that initialising the page again does not add the entries twice.
  colour->clear();
  for (const char* text : {"Default color", "Starting code", "Ending code"}) colour->addItem(text);
  // The stored option is the list index: 0 for the default colour, 1 for the starting code, 2 for
  // the ending code.
  colour->setCurrentIndex(m_options.pathlineColorOption);
  // The cast is unchecked and relies on the constructor having made this id as a CColorButtonText;
  // the same holds for the time interval field below.
  static_cast<CColorButtonText*>(kitDialogItem(this, IDC_START_INDICES_COLOR))->m_strSample = "123";
  // Gives the time interval a lower limit of zero and in effect no upper one.
  static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_TIME_INTERVAL))
      ->SetDoubleRange(0.0, std::numeric_limits<double>::max());
  fillZoneColors();
  updateEnabled();
  return true;
}

void CDlgDispOptsParticles::DoDataExchange(CDataExchange& dx) {
  ptdisprec& o = m_options;
  DDX_DispAttSymbol(dx, IDC_STARTS_COLOR, IDC_STARTS, o.startingLocations);
  DDX_DispAttFont(dx, IDC_START_INDICES_COLOR, IDC_START_INDICES, o.startingLocationIndices);
  DDX_DispAttSymbol(dx, IDC_ENDS_COLOR, IDC_ENDS, o.endingLocations);
  DDX_DispAttLine(dx, IDC_PATHLINES_COLOR, IDC_PATHLINES, o.pathlines);
  DDX_DispAttLine(dx, IDC_ARROWS_COLOR, IDC_ARROWS, o.directionArrows);
  DDX_DispAttLine(dx, IDC_BOUNDARY_COLOR, IDC_BOUNDARY, o.captureZoneBoundary);
  DDX_DispAttFill(dx, IDC_FILL_COLOR, IDC_FILL, o.captureZoneFill);
  dlgDDXInt(dx, IDC_ARROW_LENGTH, o.arrowLength);
  dlgDDXDouble(dx, IDC_TIME_INTERVAL, o.arrowTimeInterval, -1);
  dlgDDXDouble(dx, IDC_THIN_RATIO, o.thinTriangleRatio, -1);
  // Naming the first id is enough here, as the pair's ids are consecutive (2061 and 2062): 0 is by
  // well and 1 is by zone code.
  dlgDDXRadio(dx, IDC_BY_WELL, o.delineationOption);
  // The colour radios' ids do not follow on.
  dlgDDXRadio(dx, {IDC_BOUNDARY_DEFAULT, IDC_BOUNDARY_BY_ZONE}, o.boundaryColorOption);
  dlgDDXRadio(dx, {IDC_FILL_DEFAULT, IDC_FILL_BY_ZONE}, o.polyFillColorOption);
  // The check box exchange takes bytes, so both flags go through locals and are turned back into
  // flags afterwards.
  unsigned char autoUpdate = o.autoUpdate ? 1 : 0, autoColors = o.autoComputeColors ? 1 : 0;
  dlgDDXCheckByte(dx, IDC_AUTO_UPDATE, autoUpdate);
  dlgDDXCheckByte(dx, IDC_AUTO_COLORS, autoColors);
  o.autoUpdate = autoUpdate != 0;
  o.autoComputeColors = autoColors != 0;
}

// Runs at start-up and after each click that matters, and derives the state of the controls from
// the check boxes rather than from m_options, which may lag behind them.
void CDlgDispOptsParticles::updateEnabled() {
  dlgEnableItem(this, IDC_PATHLINE_COLOR, dlgIsChecked(this, IDC_PATHLINES));
  const bool arrows = dlgIsChecked(this, IDC_ARROWS);
  dlgEnableItem(this, IDC_ARROW_LENGTH, arrows);
  dlgEnableItem(this, IDC_TIME_INTERVAL, arrows);
  const bool capture = captureZoneData();
  for (int id : kCaptureControls) dlgShowItem(this, id, capture);
  // Auto-update and the capture zone controls exclude each other: one or the other is visible,
  // depending on the MODPATH data.
  dlgShowItem(this, IDC_AUTO_UPDATE, !capture);
  // The capture controls are hidden at this point, so whether they are enabled does not matter.
  if (!capture) return;
  const bool boundary = dlgIsChecked(this, IDC_BOUNDARY), fill = dlgIsChecked(this, IDC_FILL);
  const bool byZone = dlgIsChecked(this, IDC_BY_ZONE);
  // With Boundary ticked, Poly fill not, and zone code delineation chosen, this pair and the ratio
  // are enabled, the boundary colour pair too, and the fill colour pair is grey. Choosing
  // delineation by well greys both colour pairs.
  for (int id : {IDC_BY_WELL, IDC_BY_ZONE, IDC_THIN_RATIO}) dlgEnableItem(this, id, boundary || fill);
  for (int id : {IDC_BOUNDARY_DEFAULT, IDC_BOUNDARY_BY_ZONE}) dlgEnableItem(this, id, boundary && byZone);
  for (int id : {IDC_FILL_DEFAULT, IDC_FILL_BY_ZONE}) dlgEnableItem(this, id, fill && byZone);
}

// The order matters: the table is read while the flag still describes what it shows. Switching on
// saves the user's colours, sets the flag and shows the automatic ones; switching off reads
// nothing and brings the saved colours back. With the flag set first, switching on would skip the
// read and lose the edits.
void CDlgDispOptsParticles::onAutoCompute() {
  if (!m_options.autoComputeColors) readZoneColors();
  m_options.autoComputeColors = dlgIsChecked(this, IDC_AUTO_COLORS);
  fillZoneColors();
  updateEnabled();
}

// Column 1 shows each zone code's colour, column 2 the code; the user's colours can be changed only
// while the automatic ones are off.
void CDlgDispOptsParticles::fillZoneColors() {
  // Comes before the table is chosen, so the rows are counted and filled from the colours as they
  // stand after the computation.
  m_options.ComputeZoneCodeColors();
  const std::map<int, drColor>& table =
      m_options.autoComputeColors ? m_options.autoZoneColors : m_options.userZoneColors;
  CGridCtrl& grid = *m_zoneColors;
  grid.SetColumnCount(3);
  // One row more than there are codes, for the header: four codes give five rows, with data in
  // rows 1 to 4. An empty map leaves the header alone. The map yields the codes in ascending
  // order.
  grid.SetRowCount(static_cast<int>(table.size()) + 1);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(1);
  grid.SetItemText(0, 1, "Color");
  grid.SetItemText(0, 2, "Zone Code");
  int row = 1;
  for (const auto& [code, colour] : table) {
    grid.SetItemText(row, 0, std::to_string(row));
    CGridCell* cell = grid.GetCell(row, 1);
    cell->SetBackColor(gridRgb(colour.red, colour.green, colour.blue));
    grid.SetItemState(row, 1, m_options.autoComputeColors ? static_cast<unsigned>(CELL_READONLY) : 0u);
    grid.SetItemText(row, 2, std::to_string(code));
    grid.SetItemState(row, 2, CELL_READONLY);
    ++row;
  }
  grid.resizeColumnsToContents();
  grid.Refresh();
}

// Rebuilds the user's colours from the table's rows alone, so fillZoneColors must have run before.
// While automatic colours are shown it returns at once, as otherwise they would overwrite the
// user's own.
void CDlgDispOptsParticles::readZoneColors() {
  if (m_options.autoComputeColors) return;
  m_options.userZoneColors.clear();
  for (int row = 1; row < m_zoneColors->GetRowCount(); ++row) {
    int code = 0;
    // A row whose code cell does not start with a number is skipped and gets no entry.
    if (std::sscanf(m_zoneColors->GetItemText(row, 2).c_str(), "%d", &code) != 1) continue;
    const GridColor back = m_zoneColors->GetCell(row, 1)->GetBackColor();
    drColor colour;
    // Red is the lowest byte, then green, then blue: 0xC08040 gives red 64, green 128 and blue
    // 192.
    colour.red = static_cast<unsigned char>(back & 0xFF);
    colour.green = static_cast<unsigned char>(back >> 8 & 0xFF);
    colour.blue = static_cast<unsigned char>(back >> 16 & 0xFF);
    m_options.userZoneColors[code] = colour;
  }
}

void CDlgDispOptsParticles::OnOK() {
  // The table is read first, while autoComputeColors still matches the colours on show, and before
  // the base class handles the OK.
  readZoneColors();
  CPropertyPageZELT::OnOK();
  // The exchange does not cover this list, so its index is stored here.
  m_options.pathlineColorOption = qobject_cast<QComboBox*>(kitDialogItem(this, IDC_PATHLINE_COLOR))->currentIndex();
  m_options.captureZoneFill.SetDirty(1);
  gdParticleDisp.SetDirty(true);
}
