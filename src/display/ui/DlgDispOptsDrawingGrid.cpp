/*
 * Shows the drawing grid's settings as a property page and moves them between its controls and
 * m_general, the page's own copy of the record. ExchangeRecord swaps whole records with the
 * caller, while DoDataExchange moves single fields between the copy and the controls. The two grid
 * check boxes decide which colour buttons and increment fields can be used, both on opening and
 * after a click.
 */
#include "display/ui/DlgDispOptsDrawingGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

enum {
  IDC_SPACING = 4, IDC_SNAP = 7, IDC_LINE_INCREMENT = 8, IDC_GRID_LINES = 11, IDC_GRID_POINTS = 12,
  IDC_POINT_INCREMENT = 14, IDC_LINE_COLOR = 2070, IDC_POINT_COLOR = 2071,
};

}  // namespace

CDlgDispOptsDrawingGrid::CDlgDispOptsDrawingGrid(QWidget* parent) : CPropertyPageZELT(-1, parent) {
  SetPageTitle("Drawing Grid");
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Spacing:", this), 0, 0);
  grid->addWidget(new CEditZELTFloat(IDC_SPACING, this), 0, 1);
  grid->addWidget(new CToggleBoxZELT("Snap", IDC_SNAP, this), 1, 0);
  grid->addWidget(new CToggleBoxZELT("Display grid lines", IDC_GRID_LINES, this), 2, 0);
  grid->addWidget(new CColorButtonLine(IDC_LINE_COLOR, this), 2, 1);
  grid->addWidget(new QLabel("Line spacing increment:", this), 3, 0);
  grid->addWidget(new CEditZELTInt(IDC_LINE_INCREMENT, this), 3, 1);
  grid->addWidget(new CToggleBoxZELT("Display grid points", IDC_GRID_POINTS, this), 4, 0);
  grid->addWidget(new CColorButtonPoint(IDC_POINT_COLOR, this), 4, 1);
  grid->addWidget(new QLabel("Point spacing increment:", this), 5, 0);
  grid->addWidget(new CEditZELTInt(IDC_POINT_INCREMENT, this), 5, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  // Qt sends clicked for the user's clicks but not for setChecked, so OnInitDialog has to call
  // EnableControls itself.
  for (int id : {IDC_GRID_LINES, IDC_GRID_POINTS})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { EnableControls(); });
}

// The whole record travels both ways, so fields without a control here go back as they came in.
void CDlgDispOptsDrawingGrid::ExchangeRecord(DisplayOptionsDirection direction, generaldisplayrec& record) {
  if (direction == kToDialog)
    m_general = record;
  else
    record = m_general;
}

bool CDlgDispOptsDrawingGrid::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // Reads the check boxes, so it has to follow the base call.
  EnableControls();
  return true;
}

void CDlgDispOptsDrawingGrid::DoDataExchange(CDataExchange& dx) {
  // The check box id goes along with the colour button's, as the on state and the look belong to
  // one attribute.
  DDX_DispAttLine(dx, IDC_LINE_COLOR, IDC_GRID_LINES, m_general.gridLine);
  DDX_DispAttPoint(dx, IDC_POINT_COLOR, IDC_GRID_POINTS, m_general.gridPoint);
  dlgDDXCheckByte(dx, IDC_SNAP, m_general.snap);
  dlgDDXDouble(dx, IDC_SPACING, m_general.gridSpacing, -1);
  dlgDDXInt(dx, IDC_LINE_INCREMENT, m_general.lineSpacingIncrement);
  dlgDDXInt(dx, IDC_POINT_INCREMENT, m_general.pointSpacingIncrement);
}

void CDlgDispOptsDrawingGrid::EnableControls() {
  // With lines on and points off, ids 2070 and 8 are enabled and ids 2071 and 14 disabled.
  const bool lines = dlgIsChecked(this, IDC_GRID_LINES), points = dlgIsChecked(this, IDC_GRID_POINTS);
  dlgEnableItem(this, IDC_LINE_COLOR, lines);
  dlgEnableItem(this, IDC_LINE_INCREMENT, lines);
  dlgEnableItem(this, IDC_POINT_COLOR, points);
  dlgEnableItem(this, IDC_POINT_INCREMENT, points);
}
