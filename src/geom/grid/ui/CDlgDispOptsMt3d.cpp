/*
 * Builds the MT3D display options page and exchanges its symbol attributes between the caller's
 * record, a private copy and the controls. The record is copied attribute by attribute, so a new
 * attribute needs a row, an exchange call and a line in the copying function.
 */
#include "geom/grid/ui/CDlgDispOptsMt3d.h"

#include "core/drawing/ui/DispAttExchange.h"
#include "uikit/ui/ColorButtonStyles.h"

namespace {

enum {
  IDC_SOURCES = 12,
  IDC_SOURCES_COLOR = 2075,
  IDC_NAPL = 36,
  IDC_NAPL_COLOR = 2076,
  IDC_CONSTANT = 32,
  IDC_CONSTANT_COLOR = 2077,
  IDC_LEGEND = 9,
};

// Members of the target that are not named here keep their values, unlike with a whole assignment.
// Passing the same record twice does nothing.
void copyAttributes(const mtgriddisprec& from, mtgriddisprec& to) {
  if (&from == &to) return;
  to.pointSources = from.pointSources;
  to.naplPointSources = from.naplPointSources;
  to.constantConcentration = from.constantConcentration;
  to.symbolLegend = from.symbolLegend;
}

}  // namespace

CDlgDispOptsMt3d::CDlgDispOptsMt3d(QWidget* parent) : CDlgModelSymbolsPage(3369, "MT3D", parent) {
  AddRow(IDC_SOURCES, "Point Sources/Sinks", new CColorButtonSymbol(IDC_SOURCES_COLOR, this));
  AddRow(IDC_NAPL, "NAPL Point Sources/Sinks", new CColorButtonSymbol(IDC_NAPL_COLOR, this));
  AddRow(IDC_CONSTANT, "Constant concentration", new CColorButtonSymbol(IDC_CONSTANT_COLOR, this));
  AddRow(IDC_LEGEND, "Display symbol legend", nullptr);
  AddCheckButtons();
}

// One function serves both directions with its arguments swapped, so loading and storing cover the
// same attributes.
void CDlgDispOptsMt3d::ExchangeRecord(DisplayOptionsDirection direction, mtgriddisprec& record) {
  if (direction == kToDialog)
    copyAttributes(record, m_options);
  else
    copyAttributes(m_options, record);
}

void CDlgDispOptsMt3d::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttSymbol(dx, IDC_SOURCES_COLOR, IDC_SOURCES, m_options.pointSources);
  DDX_DispAttSymbol(dx, IDC_NAPL_COLOR, IDC_NAPL, m_options.naplPointSources);
  DDX_DispAttSymbol(dx, IDC_CONSTANT_COLOR, IDC_CONSTANT, m_options.constantConcentration);
  DDX_DispAtt(dx, -1, IDC_LEGEND, m_options.symbolLegend);
}
