/*
 * Edits a UTCHEM display record through the page's own copy. ExchangeRecord copies the caller's
 * record into m_options or back out of it, and DoDataExchange ties m_options to the controls. The
 * rows made in the constructor and the exchange calls share the ids above, so a new attribute
 * needs its row, its exchange call and its line in copyAttributes.
 */
#include "geom/grid/ui/CDlgDispOptsUtchem.h"

#include "core/drawing/ui/DispAttExchange.h"
#include "uikit/ui/ColorButtonStyles.h"

namespace {

enum {
  IDC_WELLS = 6,
  IDC_WELLS_COLOR = 2069,
  IDC_WELL_NAMES = 7,
  IDC_WELL_NAMES_COLOR = 2070,
  IDC_BOUNDARIES = 8,
  IDC_BOUNDARIES_COLOR = 2071,
  IDC_LEGEND = 9,
};

void copyAttributes(const utgriddisprec& from, utgriddisprec& to) {
  // A record exchanged with itself has nothing to copy.
  if (&from == &to) return;
  to.wells = from.wells;
  to.wellNames = from.wellNames;
  to.boundaries = from.boundaries;
  to.symbolLegend = from.symbolLegend;
}

}  // namespace

CDlgDispOptsUtchem::CDlgDispOptsUtchem(QWidget* parent) : CDlgModelSymbolsPage(1412, "UTCHEM", parent) {
  AddRow(IDC_WELLS, "Wells", new CColorButtonSymbol(IDC_WELLS_COLOR, this));
  AddRow(IDC_WELL_NAMES, "Well names", new CColorButtonText(IDC_WELL_NAMES_COLOR, this));
  AddRow(IDC_BOUNDARIES, "Specified boundaries", new CColorButtonSymbol(IDC_BOUNDARIES_COLOR, this));
  // The legend has no colour button, hence the null here and the -1 in DoDataExchange.
  AddRow(IDC_LEGEND, "Display symbol legend", nullptr);
  // Without a list of ids, Check All and Check None act on all four boxes.
  AddCheckButtons();
}

void CDlgDispOptsUtchem::ExchangeRecord(DisplayOptionsDirection direction, utgriddisprec& record) {
  if (direction == kToDialog)
    copyAttributes(record, m_options);
  else
    copyAttributes(m_options, record);
}

bool CDlgDispOptsUtchem::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  ShowNumberSamples({IDC_WELL_NAMES_COLOR});
  return true;
}

void CDlgDispOptsUtchem::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttSymbol(dx, IDC_WELLS_COLOR, IDC_WELLS, m_options.wells);
  DDX_DispAttFont(dx, IDC_WELL_NAMES_COLOR, IDC_WELL_NAMES, m_options.wellNames);
  DDX_DispAttSymbol(dx, IDC_BOUNDARIES_COLOR, IDC_BOUNDARIES, m_options.boundaries);
  DDX_DispAtt(dx, -1, IDC_LEGEND, m_options.symbolLegend);
}
