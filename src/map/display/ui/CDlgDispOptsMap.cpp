/*
 * Lets the user edit the map's display options on a property page, working on a private copy of
 * the records. Exchange loads that copy and later stores it back, while DoDataExchange moves the
 * simple settings between it and the controls. The sheet shows the general attributes and those of
 * the model chosen in the combo box; its rows are rebuilt from the same copy whenever they are
 * needed, so a changed cell is written straight into it. OnInitDialog must run before the page can
 * be accepted, because it fills the controls and the sheet.
 */
#include "map/display/ui/CDlgDispOptsMap.h"

#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>
#include <limits>

#include "core/drawing/ui/DispAttExchange.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "display/ObservationDisplay.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/features/ProjectFlowModels.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SliderCtrlZELT.h"

namespace {

constexpr int kGeneralRows = 3;
constexpr const char* kGeneral = "General";

// The active coverage's attribute set, or null without either.
ECovAtts* activeAtts() {
  const coveragerec* active = feGetActiveCoverage();
  return active ? fcGetCoverageAtts(active) : nullptr;
}

// The cell that shows an attribute takes the attribute's own kind of picker.
SpreadSheetCellKind cellKindOf(const EDispAtt& att, int column) {
  SpreadSheetCellKind kind;
  kind.column = column;
  kind.color = static_cast<int>(att.GetColorRef());
  if (const auto* font = dynamic_cast<const EDispAttFont*>(&att)) {
    kind.kind = SHEET_TEXT_STYLE;
    kind.font = font->font;
  } else if (const auto* symbol = dynamic_cast<const EDispAttSymbol*>(&att)) {
    kind.kind = SHEET_SYMBOL;
    kind.symbol = symbol->id;
    kind.size = symbol->size;
  } else if (const auto* line = dynamic_cast<const EDispAttLine*>(&att)) {
    kind.kind = SHEET_LINE;
    kind.lineStyle = line->style;
    kind.width = line->width;
  } else {
    kind.kind = SHEET_COLOR_PICKER;
  }
  return kind;
}

// The reverse of cellKindOf. The colour is taken from a matching cell whatever the attribute's
// type, but font, symbol and line details only when the attribute is of that type. A null cell, or
// a styled cell without data, changes nothing.
void storeCell(const CGridCell* cell, EDispAtt& att) {
  if (const auto* text = dynamic_cast<const CGridCellTextCtrl*>(cell); text && text->GetData()) {
    att.SetColorRef(static_cast<uint32_t>(text->GetData()->color));
    if (auto* font = dynamic_cast<EDispAttFont*>(&att)) font->font = text->GetData()->font;
  } else if (const auto* symbolCell = dynamic_cast<const CGridCellSymbolCtrl*>(cell);
             symbolCell && symbolCell->GetData()) {
    att.SetColorRef(static_cast<uint32_t>(symbolCell->GetData()->color));
    if (auto* symbol = dynamic_cast<EDispAttSymbol*>(&att)) {
      symbol->id = symbolCell->GetData()->symbol;
      symbol->size = symbolCell->GetData()->size;
    }
  } else if (const auto* lineCell = dynamic_cast<const CGridCellLineCtrl*>(cell); lineCell && lineCell->GetData()) {
    att.SetColorRef(static_cast<uint32_t>(lineCell->GetData()->color));
    if (auto* line = dynamic_cast<EDispAttLine*>(&att)) {
      line->style = lineCell->GetData()->style;
      line->width = lineCell->GetData()->width;
    }
  } else if (const auto* colour = dynamic_cast<const CGridCellColorCtrl*>(cell)) {
    att.SetColorRef(colour->GetData());
  }
}

// Column 0 is the row header and has no attribute. Null also comes back when the row has none for
// that feature kind.
EDispAtt* attOf(const MapDisplayRow& row, int column) {
  return column == 1 ? row.point : column == 2 ? row.arc : column == 3 ? row.polygon : nullptr;
}

}  // namespace

CDlgDispOptsMap::CDlgDispOptsMap(QWidget* parent)
    : CPropertyPageZELT(308, parent),
      m_sheet(new CSpreadSheetZELT(this)),
      m_combo(new CComboBoxZELT(IDC_COVERAGE_TYPE, this)) {
  SetPageTitle("Map");
  // The controls stand where the page's template puts them; OnSize moves the right half's.
  auto place = [this](QWidget* w, int x, int y, int width, int height) { w->setGeometry(x, y, width, height); };
  // Group boxes are lowered so that they lie behind the controls placed inside their frames.
  auto group = [&](int id, int x, int y, int width, int height) {
    auto* box = new QGroupBox(this);
    setKitControlId(box, id);
    place(box, x, y, width, height);
    box->lower();
  };
  auto check = [&](const char* text, int id, int x, int y, int width = 170) {
    place(new CToggleBoxZELT(text, id, this), x, y, width, 20);
  };
  auto label = [&](const char* text, int id, int x, int y, int width) {
    place(kitLabel(text, id, this), x, y, width, 20);
  };
  group(IDC_LEFT_GROUP, 6, 4, 206, 424);
  group(IDC_RIGHT_GROUP, 216, 4, 300, 424);
  check("ID", IDC_IDS, 14, 14, 80);
  check("Labels", IDC_LABELS, 104, 14, 100);
  check("Points", IDC_POINTS, 14, 36, 80);
  check("Nodes", IDC_NODES, 104, 36, 100);
  check("Vertices", IDC_VERTICES, 14, 58, 80);
  check("Arcs", IDC_ARCS, 104, 58, 100);
  check("Polygons (fill)", IDC_POLYGONS, 14, 80);
  label("Transparency:", IDC_TRANSPARENCY_LABEL, 26, 102, 90);
  place(new CEditZELTFloat(IDC_TRANSPARENCY, this), 120, 100, 60, 22);
  place(new CSliderCtrlZELTFloat(IDC_TRANSPARENCY_SLIDER, this), 26, 126, 170, 22);
  check("Legend", IDC_LEGEND, 14, 152);
  check("Grid frame", IDC_GRID_FRAME, 14, 176, 100);
  place(new CColorButtonLine(IDC_GRID_FRAME_COLOR, this), 120, 174, 76, 24);
  check("Show inactive coverages", IDC_INACTIVE, 14, 202, 190);
  place(new CRadioButtonZELT("Use coverage colors", IDC_COVERAGE_COLORS, this), 26, 224, 170, 20);
  // The colour button follows the radio's text, however wide the font draws it.
  auto* solid = new CRadioButtonZELT("Use solid color", IDC_SOLID_COLOR, this);
  // With a text needing 130 pixels the radio spans x 26 to 156 and the button starts at 160; the
  // minimum of 110 puts the button at 140. The gap is 4 pixels either way.
  const int solidWidth = std::max(110, solid->sizeHint().width());
  place(solid, 26, 246, solidWidth, 20);
  place(new CColorButton(IDC_INACTIVE_COLOR, this), 30 + solidWidth, 244, 56, 24);
  check("Arc Direction Arrows", IDC_ARROWS, 14, 274, 190);
  label("Length:", IDC_LENGTH_LABEL, 26, 298, 50);
  place(new CEditZELTInt(IDC_ARROW_LENGTH, this), 80, 296, 56, 22);
  label("(pixels)", IDC_PIXELS_LABEL, 140, 298, 60);
  check("Well Screens", IDC_WELL_SCREENS, 14, 324, 190);
  label("Width:", IDC_SCREEN_WIDTH_LABEL, 26, 348, 50);
  place(new CEditZELTFloat(IDC_SCREEN_WIDTH, this), 80, 346, 56, 22);
  label("units", IDC_UNITS, 140, 348, 60);
  label("Coverage Tye:", IDC_COVERAGE_TYPE_LABEL, 224, 16, 90);
  place(m_combo, 318, 14, 190, 24);
  setKitControlId(m_sheet, IDC_SHEET);
  place(m_sheet, 224, 44, 284, 300);
  check("Calibration targets", IDC_TARGETS, 224, 356, 150);
  label("Scale:", IDC_SCALE_LABEL, 380, 358, 40);
  place(new CEditZELTFloat(IDC_TARGET_SCALE, this), 424, 356, 70, 22);
  check("Segment ID", IDC_SEGMENT_IDS, 224, 390, 110);
  place(new CColorButtonText(IDC_SEGMENT_IDS_STYLE, this), 340, 388, 80, 24);

  // These six buttons decide which other controls are enabled, so a click on one of them refreshes
  // the states.
  for (int id : {IDC_ARROWS, IDC_WELL_SCREENS, IDC_TARGETS, IDC_INACTIVE, IDC_COVERAGE_COLORS, IDC_SOLID_COLOR})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { UpdateControlStates(); });
  // The activated signal is sent for a user's choice only, not for setCurrentIndex, which is why
  // OnInitDialog calls OnCoverageTypeChange itself.
  connect(m_combo, qOverload<int>(&QComboBox::activated), this, [this] { OnCoverageTypeChange(); });
  // The controls stand at fixed places: laid narrower, the page would cut the coverage type list.
  setMinimumSize(sizeHint());
}

// The right group ends at x 516 and y 428, which leaves a margin of 6 pixels on both sides.
QSize CDlgDispOptsMap::sizeHint() const { return {522, 434}; }

// Towards the dialog it only loads the working copy. On the way back it marks as changed the
// options whose look depends on plain numbers, then stores the copy.
void CDlgDispOptsMap::Exchange(DisplayOptionsDirection direction) {
  if (direction == kToDialog) {
    m_records.Load();
    return;
  }
  const MapDisplayOptions& global = feMapDisplayOptions();
  MapDisplayOptions& working = m_records.options;
  // These comparisons stand before Store() because they need the global values in force until now.
  // Transparency and screen width are separate numbers, so the attributes drawn with them have to
  // be marked by hand.
  if (working.polygonTransparency != global.polygonTransparency) working.polygons.SetDirty(1);
  if (working.wellScreenWidth != global.wellScreenWidth) {
    working.wellScreens.SetDirty(1);
    // The screen width marks the points as well as the well screens.
    working.points.SetDirty(1);
  }
  if (working.wellScreens.IsOn() != global.wellScreens.IsOn()) working.wellScreens.SetDirty(1);
  m_records.Store();
}

// Sets ranges, fills the combo box and the sheet, and records the page's size as its minimum.
bool CDlgDispOptsMap::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  auto* slider = static_cast<CSliderCtrlZELTFloat*>(kitDialogItem(this, IDC_TRANSPARENCY_SLIDER));
  // The range is set before the position, so the transparency is placed on the 0 to 1 scale.
  slider->SetRange(0.0, 1.0);
  slider->SetDecimals(2);
  auto* transparency = static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_TRANSPARENCY));
  transparency->SetDoubleRange(0.0, 1.0);
  dlgPairControls(this, IDC_TRANSPARENCY, IDC_TRANSPARENCY_SLIDER);
  slider->SetPos(m_records.options.polygonTransparency);
  static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_SCREEN_WIDTH))
      ->SetDoubleRange(0.0, std::numeric_limits<double>::max());

  // The preferred name stays empty unless the active coverage lies under a conceptual model in the
  // tree and has attributes.
  std::string preferred;
  if (const coveragerec* active = feGetActiveCoverage(); active && active->treeItem)
    if (ptFindAncestorOfKind(active->treeItem, TI_CONMOD))
      if (const ECovAtts* atts = fcGetCoverageAtts(active)) preferred = atts->GetConModName();
  m_combo->clear();
  m_combo->AddString(kGeneral);
  // "General" is the fallback. It stays selected when the coverage's model is not among the
  // project's flow models, for example "NONE", which that list leaves out.
  m_combo->setCurrentIndex(0);
  for (const std::string& name : feProjectFlowModelNames()) {
    const int index = m_combo->AddString(QString::fromStdString(name));
    if (name == preferred) m_combo->setCurrentIndex(index);
  }
  OnCoverageTypeChange();
  m_minTrackWidth = width();
  m_minTrackHeight = height();
  setMinimumSize(m_minTrackWidth, m_minTrackHeight);
  // Set last, so that OnOK takes values only from a page whose controls have been filled.
  m_initialised = true;
  return true;
}

// Binds each control to the working copy, not to the global options; those are reached through
// Exchange. An id of -1 stands where an option has a check box here but no style button.
void CDlgDispOptsMap::DoDataExchange(CDataExchange& dx) {
  MapDisplayOptions& o = m_records.options;
  DDX_DispAttLine(dx, IDC_GRID_FRAME_COLOR, IDC_GRID_FRAME, o.gridFrame);
  DDX_DispAtt(dx, IDC_INACTIVE_COLOR, IDC_INACTIVE, o.inactiveCoverages);
  DDX_DispAttFont(dx, IDC_SEGMENT_IDS_STYLE, IDC_SEGMENT_IDS, o.streamIds);
  DDX_DispAtt(dx, -1, IDC_IDS, o.ids);
  DDX_DispAttFont(dx, -1, IDC_LABELS, o.featureLabels);
  DDX_DispAttSymbol(dx, -1, IDC_POINTS, o.points);
  DDX_DispAtt(dx, -1, IDC_NODES, o.nodes);
  DDX_DispAtt(dx, -1, IDC_VERTICES, o.vertices);
  DDX_DispAtt(dx, -1, IDC_POLYGONS, o.polygons);
  DDX_DispAtt(dx, -1, IDC_LEGEND, o.legend);
  DDX_DispAtt(dx, -1, IDC_TARGETS, o.calibrationTargets);
  DDX_DispAtt(dx, -1, IDC_ARROWS, o.arrows);
  DDX_DispAtt(dx, -1, IDC_WELL_SCREENS, o.wellScreens);
  DDX_DispAttLine(dx, -1, IDC_ARCS, o.arcs);
  dlgDDXInt(dx, IDC_ARROW_LENGTH, o.arrowLength);
  dlgDDXDouble(dx, IDC_SCREEN_WIDTH, o.wellScreenWidth, -1);
  dlgDDXDouble(dx, IDC_TARGET_SCALE, o.calibrationTargetScale, -1);
  dlgDDXDouble(dx, IDC_TRANSPARENCY, o.polygonTransparency, -1);
  dlgDDXRadio(dx, IDC_COVERAGE_COLORS, o.inactiveColorMode);
}

void CDlgDispOptsMap::OnOK() {
  // A page never shown has filled no control, so it has nothing to take back.
  if (m_initialised) CPropertyPageZELT::OnOK();
}

// The rows point into m_records, so writing through them edits the working copy. General rows come
// first, and model rows follow only when the active coverage has attributes. The order must be the
// same at each call for an unchanged combo box, because OnGridCellChanged finds the attribute by
// row number.
std::vector<MapDisplayRow> CDlgDispOptsMap::rows() {
  std::vector<MapDisplayRow> all = feMapGeneralDisplayRows(m_records);
  ECovAtts* atts = activeAtts();
  if (!atts) return all;
  const std::string model = m_combo->currentText().toStdString();
  for (const MapDisplayRow& row : feMapModelDisplayRows(m_records, model, atts->GetWashDimension())) all.push_back(row);
  return all;
}

void CDlgDispOptsMap::fillRow(int row, const MapDisplayRow& entry) {
  m_sheet->SetItemText(row, 0, entry.header);
  for (int column = 1; column <= 3; ++column) {
    if (const EDispAtt* att = attOf(entry, column)) {
      m_sheet->SetCellKind(row, column, cellKindOf(*att, column));
      continue;
    }
    // A kind without an attribute in this row gets a read-only cell in the button colour, so it
    // looks unavailable.
    m_sheet->SetItemState(row, column, CELL_READONLY);
    const QColor face = palette().color(QPalette::Button);
    if (CGridCell* cell = m_sheet->GetCell(row, column))
      cell->SetBackColor(gridRgb(face.red(), face.green(), face.blue()));
  }
}

// Rebuilds the sheet for the chosen model, then shows or hides the controls that depend on the
// model or the coverage.
void CDlgDispOptsMap::OnCoverageTypeChange() {
  const std::vector<MapDisplayRow> all = rows();
  // Emptying the sheet first drops the cells of the previous model, whose kinds and read-only
  // states could differ.
  m_sheet->SetRowCount(0);
  m_sheet->SetColumnCount(4);
  // One row more than the entries, for the headings: 5 entries make 6 rows, and entry 0 goes to
  // row 1.
  m_sheet->SetRowCount(static_cast<int>(all.size()) + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  m_sheet->SetItemText(0, 1, "Points");
  m_sheet->SetItemText(0, 2, "Arcs");
  m_sheet->SetItemText(0, 3, "Polygons");
  // The grid frame settings can be changed only while the project tree has a grid frame item.
  const bool frame = ptGetGridFrameItem() != nullptr;
  dlgEnableItem(this, IDC_GRID_FRAME, frame);
  dlgEnableItem(this, IDC_GRID_FRAME_COLOR, frame);
  for (size_t i = 0; i < all.size(); ++i) fillRow(static_cast<int>(i) + 1, all[i]);
  m_sheet->resizeColumnToContents(3);
  // Points and arcs share the wider of their two widths.
  const int width = std::max(m_sheet->columnWidth(1), m_sheet->columnWidth(2));
  m_sheet->SetColumnWidth(1, width);
  m_sheet->SetColumnWidth(2, width);

  ECovAtts* atts = activeAtts();
  // Without attributes the controls below keep the visibility they had.
  if (atts) {
    const std::string model = m_combo->currentText().toStdString();
    const bool modflow = model == "MODFLOW";
    dlgShowItem(this, IDC_SEGMENT_IDS, modflow);
    dlgShowItem(this, IDC_SEGMENT_IDS_STYLE, modflow);
    const bool screens = modflow || model == "FEMWATER" || model == "WASH123D";
    for (int id : {IDC_WELL_SCREENS, IDC_SCREEN_WIDTH_LABEL, IDC_SCREEN_WIDTH, IDC_UNITS})
      dlgShowItem(this, id, screens);
    // Segment ids need both conditions: MODFLOW chosen in the combo box and an active coverage
    // whose own model has code 1. Choosing MODFLOW for a coverage of another model therefore hides
    // them again here.
    if (feGetModelCode(atts->GetConModName()) != 1) {
      dlgShowItem(this, IDC_SEGMENT_IDS, 0);
      dlgShowItem(this, IDC_SEGMENT_IDS_STYLE, 0);
    }
    const bool targets = atts->GetNumObservationTypes() > 0;
    for (int id : {IDC_TARGETS, IDC_SCALE_LABEL, IDC_TARGET_SCALE}) dlgShowItem(this, id, targets);
    for (int id : {IDC_ARROWS, IDC_LENGTH_LABEL, IDC_ARROW_LENGTH, IDC_PIXELS_LABEL}) dlgShowItem(this, id, 1);
  }
  m_sheet->resizeColumnToContents(0);
  m_sheet->Refresh();
  // Runs after showing and hiding, so that the enabled states match the check boxes.
  UpdateControlStates();
}

// Writes the edited cell back to the attribute it shows and passes the observation settings on.
void CDlgDispOptsMap::OnGridCellChanged(int row, int column) {
  const std::vector<MapDisplayRow> all = rows();
  // Subtracting the heading row turns sheet row 1 into entry 0. The heading row and rows past the
  // end are ignored, as are cells without an attribute.
  if (row >= 1 && row <= static_cast<int>(all.size()))
    if (EDispAtt* att = attOf(all[static_cast<size_t>(row - 1)], column))
      storeCell(m_sheet->GetCell(row, column), *att);
  MapDisplayOptions& o = m_records.options;
  ObservationDisplay& observations = dpObservationDisplay();
  // These settings go into the shared observation display at once, without waiting for Exchange,
  // and come from the working copy as it stands.
  observations.calibrationTargets = o.calibrationTargets.IsOn();
  observations.calibrationTargetScale = o.calibrationTargetScale;
  observations.inactiveColorMode = o.inactiveColorMode;
  o.SetDirty();
}

int CDlgDispOptsMap::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid == m_sheet && code == GRID_CELL_CHANGED) OnGridCellChanged(row, column);
  return 0;
}

// Enabling follows the check boxes as they are on screen, not the stored options, so it also works
// before the data has been exchanged.
void CDlgDispOptsMap::UpdateControlStates() {
  dlgEnableItem(this, IDC_ARROW_LENGTH, dlgIsChecked(this, IDC_ARROWS));
  dlgEnableItem(this, IDC_TARGET_SCALE, dlgIsChecked(this, IDC_TARGETS));
  dlgEnableItem(this, IDC_SCREEN_WIDTH, dlgIsChecked(this, IDC_WELL_SCREENS));
  const bool inactive = dlgIsChecked(this, IDC_INACTIVE);
  dlgEnableItem(this, IDC_COVERAGE_COLORS, inactive);
  dlgEnableItem(this, IDC_SOLID_COLOR, inactive);
  // The colour button needs both the inactive coverages shown and the solid colour chosen.
  dlgEnableItem(this, IDC_INACTIVE_COLOR, inactive && dlgIsChecked(this, IDC_SOLID_COLOR));
}

// Spreads the change in size since the last call over the controls. Growing from 522 by 434 to 622
// by 484 gives 100 and 50: the sheet goes from 284 by 300 to 384 by 350, and the targets box moves
// from y 356 to 406.
void CDlgDispOptsMap::OnSize(int type, int width, int height) {
  // The first size is only the starting point for later differences, as the controls already stand
  // where the constructor put them.
  if (m_firstSize) {
    m_firstSize = false;
    m_lastWidth = width;
    m_lastHeight = height;
    return;
  }
  // Type 1 means minimised. The last size is kept then, so restoring the page yields the
  // difference from its size before.
  if (type == 1 || (m_lastWidth == 0 && m_lastHeight == 0)) return;
  const int dx = width - m_lastWidth, dy = height - m_lastHeight;
  dlgMoveItem(this, IDC_SHEET, 0, 0, dx, dy);
  dlgMoveItem(this, IDC_RIGHT_GROUP, 0, 0, dx, dy);
  dlgMoveItem(this, IDC_LEFT_GROUP, 0, 0, 0, dy);
  for (int id : {IDC_TARGETS, IDC_SCALE_LABEL, IDC_TARGET_SCALE, IDC_SEGMENT_IDS, IDC_SEGMENT_IDS_STYLE})
    dlgMoveItem(this, id, 0, dy, 0, 0);
  update();
  m_lastWidth = width;
  m_lastHeight = height;
}

void CDlgDispOptsMap::resizeEvent(QResizeEvent* event) {
  CPropertyPageZELT::resizeEvent(event);
  OnSize(isMinimized() ? 1 : 0, event->size().width(), event->size().height());
}
