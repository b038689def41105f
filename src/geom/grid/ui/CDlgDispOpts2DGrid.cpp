/*
 * Builds the 2D grid's display options page, moves the options between its controls and a private
 * copy, and greys out what does not apply. The copy has to be loaded with ExchangeRecord before
 * the page is initialised, and stored with it after OnOK. The edge colouring list stays outside
 * the control exchange: OnInitDialog sets it and OnOK reads it.
 */
#include "geom/grid/ui/CDlgDispOpts2DGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "core/drawing/ui/DispAttExchange.h"
#include "geom/grid/GridRecord.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

// An id ties a control made in the constructor to its attribute in DoDataExchange. The ids are
// local to this file: IDC_TRIAD is 2168 here but 24 on the 3D page.
enum {
  IDC_SCALARS = 15,
  IDC_SCALARS_COLOR = 2064,
  IDC_IJ = 2169,
  IDC_IJ_COLOR = 2172,
  IDC_TRIAD = 2168,
  IDC_TRIAD_COLOR = 2171,
  IDC_TRIAD_FONT = 2173,
  IDC_BOUNDARY = 2043,
  IDC_BOUNDARY_COLOR = 2059,
  IDC_INACTIVE = 12,
  IDC_INACTIVE_COLOR = 2063,
  IDC_FACES = 8,
  IDC_VECTORS_COLOR = 2065,
  IDC_TEXTURE = 2757,
  IDC_TRIAD_SIZE = 41,
};
constexpr int kModule2DGrid = 4;

}  // namespace

CDlgDispOpts2DGrid::CDlgDispOpts2DGrid(QWidget* parent) : CDlgGridDispOptsPage(298, "2D Grid ", kModule2DGrid, parent) {
  AddGridRows({IDC_COLOR_METHOD, IDC_SCALARS, IDC_SCALARS_COLOR, IDC_IJ, IDC_IJ_COLOR, IDC_TRIAD, IDC_TRIAD_COLOR,
               IDC_TRIAD_FONT, IDC_TRIAD_SIZE, "IJ indices", "IJ triad"});
  AddRow(IDC_BOUNDARY, "Grid boundary", new CColorButtonLine(IDC_BOUNDARY_COLOR, this));
  AddRow(IDC_INACTIVE, "Inactive cells", new CColorButtonLine(IDC_INACTIVE_COLOR, this));
  AddRow(IDC_FACES, "Cell faces", nullptr);
  AddRow(IDC_CONTOURS, "Contours", nullptr);
  AddOptionsButton(IDC_CONTOUR_OPTIONS);
  AddRow(IDC_VECTORS, "Vectors", new CColorButton(IDC_VECTORS_COLOR, this));
  AddOptionsButton(IDC_VECTOR_OPTIONS);
  AddRow(IDC_TEXTURE, "Texture map image", nullptr);
  m_layout->addStretch();
  UpdateOnClick({IDC_TRIAD, IDC_CONTOURS, IDC_VECTORS});
}

void CDlgDispOpts2DGrid::ExchangeRecord(DisplayOptionsDirection direction, grid2ddisprec& record) {
  if (direction == kToDialog)
    m_options = record;
  else
    record = m_options;
}

bool CDlgDispOpts2DGrid::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // The stored value is the list index itself, so the order of the list's entries must not change.
  ColorCombo()->setCurrentIndex(m_options.cellEdgeColoring);
  UpdateEnabled();
  return true;
}

void CDlgDispOpts2DGrid::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttPoint(dx, IDC_NODES_COLOR, IDC_NODES, m_options.node);
  DDX_DispAttLine(dx, IDC_CELLS_COLOR, IDC_CELLS, m_options.cell);
  DDX_DispAttFont(dx, IDC_CELL_NUMBERS_COLOR, IDC_CELL_NUMBERS, m_options.cellNumber);
  DDX_DispAttFont(dx, IDC_NODE_NUMBERS_COLOR, IDC_NODE_NUMBERS, m_options.nodeNumber);
  DDX_DispAttFont(dx, IDC_SCALARS_COLOR, IDC_SCALARS, m_options.scalarValue);
  DDX_DispAttFont(dx, IDC_IJ_COLOR, IDC_IJ, m_options.ijIndices);
  DDX_DispAttLine(dx, IDC_TRIAD_COLOR, IDC_TRIAD, m_options.ijOrientation);
  // The triad's text shares the check box of its lines and differs from them just in its button.
  DDX_DispAttFont(dx, IDC_TRIAD_FONT, IDC_TRIAD, m_options.ijText);
  DDX_DispAttLine(dx, IDC_BOUNDARY_COLOR, IDC_BOUNDARY, m_options.gridBoundary);
  DDX_DispAttLine(dx, IDC_INACTIVE_COLOR, IDC_INACTIVE, m_options.inactiveCell);
  // -1 takes the place of a colour button id, as this row was built with nullptr for its button.
  DDX_DispAtt(dx, -1, IDC_FACES, m_options.cellMaterials);
  DDX_DispAtt(dx, -1, IDC_CONTOURS, m_options.displayContours);
  DDX_DispAtt(dx, IDC_VECTORS_COLOR, IDC_VECTORS, m_options.vectors);
  DDX_DispAtt(dx, -1, IDC_TEXTURE, m_options.textureMap);
  dlgDDXInt(dx, IDC_TRIAD_SIZE, m_options.triadSize);
}

void CDlgDispOpts2DGrid::UpdateEnabled() {
  EnableEdgeColorAndOptions(IDC_CELLS_COLOR, IDC_TEXTURE);
  dlgEnableItem(this, IDC_TRIAD_SIZE, dlgIsChecked(this, IDC_TRIAD));
}

void CDlgDispOpts2DGrid::OnOK() {
  CPropertyPageZELT::OnOK();
  // DoDataExchange leaves this list out, so without this line a newly picked colouring would be
  // lost.
  m_options.cellEdgeColoring = ColorCombo()->currentIndex();
  // Sets all the bits, so that no part of the grid's display still counts as current.
  ge2DGrid().displayDirty = ~0u;
}
