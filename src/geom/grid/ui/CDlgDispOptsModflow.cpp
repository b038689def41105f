/*
 * Builds the MODFLOW display options page and exchanges its controls with a private copy of the
 * options. ExchangeRecord moves that copy to and from the caller's record, while DoDataExchange
 * moves it to and from the controls, so a changed setting needs both steps to reach the record. A
 * new row has to be added in the constructor and in DoDataExchange under the same ids.
 */
#include "geom/grid/ui/CDlgDispOptsModflow.h"

#include <QHBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"

namespace {

// The numbers count within this page: IDC_LEGEND is 49 here and 9 on the MT3D page, which is why
// each page keeps its own unnamed enum.
enum {
  IDC_WELLS = 6,
  IDC_WELLS_COLOR = 2069,
  IDC_DRAINS = 18,
  IDC_DRAINS_COLOR = 2049,
  IDC_RIVERS = 19,
  IDC_RIVERS_COLOR = 2050,
  IDC_STREAMS = 20,
  IDC_STREAMS_COLOR = 2051,
  IDC_GENERAL_HEAD = 24,
  IDC_GENERAL_HEAD_COLOR = 2052,
  IDC_CONSTANT_HEAD = 31,
  IDC_CONSTANT_HEAD_COLOR = 2053,
  IDC_TRANSIENT_HEAD = 51,
  IDC_TRANSIENT_HEAD_COLOR = 2054,
  IDC_BARRIERS = 25,
  IDC_BARRIERS_COLOR = 2055,
  IDC_DRY = 52,
  IDC_DRY_COLOR = 2060,
  IDC_WATER_TABLE = 54,
  IDC_WATER_TABLE_COLOR = 2061,
  IDC_FLOODED = 101,
  IDC_FLOODED_COLOR = 2062,
  IDC_LAKES = 55,
  IDC_LAKES_COLOR = 2063,
  IDC_LAKE_IDS = 102,
  IDC_LAKE_IDS_COLOR = 1798,
  IDC_UNITS = 56,
  IDC_LEGEND = 49,
  // The two value ids must stay consecutive, as the exchange names just the first of them.
  IDC_FINAL_VALUES = 2947,
  IDC_KEY_VALUES = 2948,
};

}  // namespace

CDlgDispOptsModflow::CDlgDispOptsModflow(QWidget* parent) : CDlgModelSymbolsPage(3368, "MODFLOW", parent) {
  AddRow(IDC_WELLS, "Wells", new CColorButtonSymbol(IDC_WELLS_COLOR, this));
  AddRow(IDC_DRAINS, "Drains", new CColorButtonSymbol(IDC_DRAINS_COLOR, this));
  AddRow(IDC_RIVERS, "Rivers", new CColorButtonSymbol(IDC_RIVERS_COLOR, this));
  AddRow(IDC_STREAMS, "Streams", new CColorButtonSymbol(IDC_STREAMS_COLOR, this));
  AddRow(IDC_GENERAL_HEAD, "General head", new CColorButtonSymbol(IDC_GENERAL_HEAD_COLOR, this));
  AddRow(IDC_CONSTANT_HEAD, "Constant head", new CColorButtonSymbol(IDC_CONSTANT_HEAD_COLOR, this));
  AddRow(IDC_TRANSIENT_HEAD, "Transient head", new CColorButtonSymbol(IDC_TRANSIENT_HEAD_COLOR, this));
  AddRow(IDC_BARRIERS, "Horiz. flow barriers", new CColorButtonLine(IDC_BARRIERS_COLOR, this));
  AddRow(IDC_DRY, "Dry cells", new CColorButtonSymbol(IDC_DRY_COLOR, this));
  AddRow(IDC_WATER_TABLE, "Water Table", new CColorButtonLine(IDC_WATER_TABLE_COLOR, this));
  AddRow(IDC_FLOODED, "Mark flooded cells", new CColorButtonSymbol(IDC_FLOODED_COLOR, this));
  AddRow(IDC_LAKES, "Lake cells", new CColorButtonSymbol(IDC_LAKES_COLOR, this));
  AddRow(IDC_LAKE_IDS, "Lake ID's", new CColorButtonText(IDC_LAKE_IDS_COLOR, this));
  // Rows without a colour button pass nullptr here and -1 for the button id in DoDataExchange.
  AddRow(IDC_LEGEND, "Display symbol legend", nullptr);
  AddRow(IDC_UNITS, "Display hydrogeologic units", nullptr);
  auto* values = new QHBoxLayout;
  values->addWidget(new CRadioButtonZELT("Display final array values", IDC_FINAL_VALUES, this));
  values->addWidget(new CRadioButtonZELT("Display key values", IDC_KEY_VALUES, this));
  AddLayoutRow(values);
  AddCheckButtons();
}

// Copies the whole record, so members without a control on the page travel along unchanged.
void CDlgDispOptsModflow::ExchangeRecord(DisplayOptionsDirection direction, mfgriddisprec& record) {
  if (direction == kToDialog)
    m_options = record;
  else
    record = m_options;
}

void CDlgDispOptsModflow::DoDataExchange(CDataExchange& dx) {
  // A reference, so that the exchange works on m_options itself; with a copy the user's changes
  // would be dropped on return.
  mfgriddisprec& o = m_options;
  DDX_DispAttSymbol(dx, IDC_WELLS_COLOR, IDC_WELLS, o.wells);
  // The button id comes first and the check box id second. Both are values of one enum, so the
  // compiler would not notice a swap. The kind of call, symbol, line or font, matches the kind of
  // button the constructor made for that id.
  DDX_DispAttSymbol(dx, IDC_DRAINS_COLOR, IDC_DRAINS, o.drains);
  DDX_DispAttSymbol(dx, IDC_RIVERS_COLOR, IDC_RIVERS, o.rivers);
  DDX_DispAttSymbol(dx, IDC_STREAMS_COLOR, IDC_STREAMS, o.streams);
  DDX_DispAttSymbol(dx, IDC_GENERAL_HEAD_COLOR, IDC_GENERAL_HEAD, o.generalHead);
  DDX_DispAttSymbol(dx, IDC_CONSTANT_HEAD_COLOR, IDC_CONSTANT_HEAD, o.constantHead);
  // The row labelled "Transient head" is stored in specifiedHead; constant head has its own
  // attribute above.
  DDX_DispAttSymbol(dx, IDC_TRANSIENT_HEAD_COLOR, IDC_TRANSIENT_HEAD, o.specifiedHead);
  DDX_DispAttLine(dx, IDC_BARRIERS_COLOR, IDC_BARRIERS, o.barrier);
  DDX_DispAttSymbol(dx, IDC_DRY_COLOR, IDC_DRY, o.dryCells);
  DDX_DispAttLine(dx, IDC_WATER_TABLE_COLOR, IDC_WATER_TABLE, o.waterTable);
  DDX_DispAttSymbol(dx, IDC_FLOODED_COLOR, IDC_FLOODED, o.floodedCells);
  DDX_DispAttSymbol(dx, IDC_LAKES_COLOR, IDC_LAKES, o.lakeCells);
  DDX_DispAttFont(dx, IDC_LAKE_IDS_COLOR, IDC_LAKE_IDS, o.lakeIds);
  DDX_DispAtt(dx, -1, IDC_LEGEND, o.symbolLegend);
  DDX_DispAtt(dx, -1, IDC_UNITS, o.hydrogeologicUnits);
  // The value is the place of the chosen button in its pair: 0 for final array values, 1 for key
  // values.
  dlgDDXRadio(dx, IDC_FINAL_VALUES, o.displayKeyValues);
}
