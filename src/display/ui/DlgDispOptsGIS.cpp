/*
 * Shows the symbology of shapefile points, lines and polygons and the selection colour, and edits
 * them in m_options. ExchangeRecord brings the record in and takes it out, and DoDataExchange ties
 * its fields to the controls. OnOK goes further than the exchange: it passes the settings on to
 * the shape drawing itself.
 */
#include "display/ui/DlgDispOptsGIS.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "core/project/ProjectState.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  IDC_POLYGONS = 18, IDC_POINTS = 34, IDC_LINES = 36,
  IDC_POINTS_COLOR = 2842, IDC_LINES_COLOR = 2843, IDC_POLYGONS_COLOR = 2844, IDC_SELECTION_COLOR = 2845,
};
constexpr int kDispOptsGISMainGraphicsWindow = 0;

}  // namespace

CDlgDispOptsGIS::CDlgDispOptsGIS(QWidget* parent) : CPropertyPageZELT(-1, parent) {
  SetPageTitle("Shape Files");
  auto* grid = new QGridLayout;
  grid->addWidget(new CToggleBoxZELT("Points:", IDC_POINTS, this), 0, 0);
  grid->addWidget(new CColorButtonPoint(IDC_POINTS_COLOR, this), 0, 1);
  grid->addWidget(new CToggleBoxZELT("Lines:", IDC_LINES, this), 1, 0);
  grid->addWidget(new CColorButtonLine(IDC_LINES_COLOR, this), 1, 1);
  grid->addWidget(new CToggleBoxZELT("Polygons:", IDC_POLYGONS, this), 2, 0);
  grid->addWidget(new CColorButtonLine(IDC_POLYGONS_COLOR, this), 2, 1);
  grid->addWidget(new QLabel("Selection color:", this), 3, 0);
  grid->addWidget(new CColorButton(IDC_SELECTION_COLOR, this), 3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
}

void CDlgDispOptsGIS::ExchangeRecord(DisplayOptionsDirection direction, gisdisplayrec& record) {
  if (direction == kToDialog)
    m_options = record;
  else
    record = m_options;
}

void CDlgDispOptsGIS::DoDataExchange(CDataExchange& dx) {
  // Each attribute is exchanged through a pair of controls, the check box for its on state and the
  // colour button for its look.
  DDX_DispAttPoint(dx, IDC_POINTS_COLOR, IDC_POINTS, m_options.points);
  DDX_DispAttLine(dx, IDC_LINES_COLOR, IDC_LINES, m_options.lines);
  DDX_DispAttLine(dx, IDC_POLYGONS_COLOR, IDC_POLYGONS, m_options.polygons);
  // The selection colour has no check box, so it moves as three plain components.
  dlgDDXColor(dx, IDC_SELECTION_COLOR, m_options.selection.red, m_options.selection.green, m_options.selection.blue);
}

void CDlgDispOptsGIS::OnOK() {
  CPropertyPageZELT::OnOK();
  // This reads m_options, so the base call that saves the page has to come first.
  dpPushGisShapeSettings(m_options);
  setProjectModifiedFlags(PM_DATA, 1);
  // The redraw is asked for last, when the new settings have already been handed over.
  drRequestRedraw(kDispOptsGISMainGraphicsWindow);
}
