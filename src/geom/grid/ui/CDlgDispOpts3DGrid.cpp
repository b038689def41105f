/*
 * Builds the 3D grid's display options page, exchanges its controls with a private copy of the
 * options, and works out from the grid, the models and the view which controls apply. The copy is
 * loaded before the page is initialised and stored after OnOK, both through ExchangeRecord. The
 * two colouring lists bypass DoDataExchange: OnInitDialog sets them and OnOK reads them. OnOK also
 * compares old and new settings to decide which display data must be rebuilt.
 */
#include "geom/grid/ui/CDlgDispOpts3DGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "base/Messages.h"
#include "core/drawing/ui/DispAttExchange.h"
#include "display/ImageSettings.h"
#include "display/ui/ContourOptionsCommand.h"
#include "display/ui/VectorOptionsCommand.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/CurrentParticleSets.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/ui/CellShadingOptionsCommand.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/ui/IsoSurfaceCommands.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDC_SCALARS = 48,
  IDC_SCALARS_COLOR = 2078,
  IDC_IJK = 31,
  IDC_IJK_COLOR = 2073,
  IDC_TRIAD = 24,
  IDC_TRIAD_COLOR = 2074,
  IDC_TRIAD_FONT = 2076,
  IDC_LAYER_BORDERS = 46,
  IDC_LAYER_BORDERS_COLOR = 2075,
  IDC_SHELL = 21,
  IDC_SHELL_COLOR = 2071,
  IDC_INACTIVE = 23,
  IDC_INACTIVE_COLOR = 2072,
  IDC_FACES = 8,
  IDC_TEXTURE = 2757,
  IDC_GRID_CONTOURS = 26,
  IDC_GRID_VECTORS = 27,
  IDC_VECTORS_COLOR = 2079,
  IDC_ISOSURFACES = 28,
  IDC_TRUE_LAYERS = 47,
  IDC_TRIAD_SIZE = 16,
  // This id and the next have to stay consecutive (44 and 45), because dlgDDXRadio is given just
  // the first of the pair.
  IDC_LAYER_CONTOURS = 44,
  IDC_GRID_CONTOUR_TYPE = 45,
  IDC_EDGE_COLORING = 2753,
  IDC_FACE_COLORING = 1779,
  IDC_SHADING_OPTIONS = 59,
  IDC_CONTOUR_BUTTON = 4,
  IDC_VECTOR_BUTTON = 5,
  IDC_ISO_BUTTON = 6,
};
constexpr int kModule3DGrid = 7;

bool cellCentred() { return ge3DGrid().gridType == kCellCentred; }

}  // namespace

CDlgDispOpts3DGrid::CDlgDispOpts3DGrid(QWidget* parent) : CDlgGridDispOptsPage(3367, "3D Grid", kModule3DGrid, parent) {
  AddGridRows({IDC_EDGE_COLORING, IDC_SCALARS, IDC_SCALARS_COLOR, IDC_IJK, IDC_IJK_COLOR, IDC_TRIAD, IDC_TRIAD_COLOR,
               IDC_TRIAD_FONT, IDC_TRIAD_SIZE, "IJK indices", "IJK triad"});
  AddRow(IDC_LAYER_BORDERS, "Layer borders", new CColorButtonLine(IDC_LAYER_BORDERS_COLOR, this));
  AddRow(IDC_SHELL, "Grid shell", new CColorButtonLine(IDC_SHELL_COLOR, this));
  AddRow(IDC_INACTIVE, "Inactive cells", new CColorButtonLine(IDC_INACTIVE_COLOR, this));
  AddRow(IDC_FACES, "Cell faces", nullptr);
  // The order of the texts is the stored value: index 0 is Data and index 1 is Material. The index
  // goes to and from cellFaceColoring without translation, so swapping the texts would change what
  // existing records mean.
  AddColorCombo(IDC_FACE_COLORING, {"Data", "Material"});
  AddOptionsButton(IDC_SHADING_OPTIONS, [] { gdCellShadingOptions(); });
  AddRow(IDC_TEXTURE, "Texture map image", nullptr);
  AddRow(IDC_GRID_CONTOURS, "Contours", nullptr);
  // The check box is read when the button is clicked, so the contour dialog gets the state now on
  // the page, 1 for ticked and 0 for not, even if it has not been accepted yet.
  AddOptionsButton(IDC_CONTOUR_BUTTON,
                   [this] { cnContourOptions(dlgIsChecked(this, IDC_GRID_CONTOURS) ? 1 : 0, kModule3DGrid); });
  auto* type = new QHBoxLayout;
  type->addWidget(new CRadioButtonZELT("Layer contours", IDC_LAYER_CONTOURS, this));
  type->addWidget(new CRadioButtonZELT("Grid contours", IDC_GRID_CONTOUR_TYPE, this));
  AddLayoutRow(type);
  AddRow(IDC_GRID_VECTORS, "Vectors", new CColorButton(IDC_VECTORS_COLOR, this));
  AddOptionsButton(IDC_VECTOR_BUTTON, [] { arVectorOptions(); });
  AddRow(IDC_ISOSURFACES, "Iso-surfaces", nullptr);
  // The empty grid is caught here, at the click, since UpdateEnabled goes by the check box and
  // does not look at the number of cells.
  AddOptionsButton(IDC_ISO_BUTTON, [] {
    if (ge3DGrid().cells.empty())
      utMessage(MSG_WARNING, "A 3D grid must be initialized before entering the Iso-surface Options.");
    else
      isIsoSurfaceOptions(kModule3DGrid);
  });
  AddRow(IDC_TRUE_LAYERS, "True Layer display", nullptr);
  m_layout->addStretch();
  UpdateOnClick({IDC_TRUE_LAYERS, IDC_TRIAD, IDC_GRID_CONTOURS, IDC_FACES, IDC_GRID_VECTORS, IDC_ISOSURFACES});
}

// On loading, the material colouring is forced in the page's copy and the record stays as it was.
// The forced value reaches the record with the next store, so an earlier choice of Data does not
// come back by itself when the grid type changes.
void CDlgDispOpts3DGrid::ExchangeRecord(DisplayOptionsDirection direction, grid3ddisprec& record) {
  if (direction == kFromDialog) {
    record = m_options;
    return;
  }
  m_options = record;
  // A mesh-centred grid has no cell values to colour its faces by.
  if (ge3DGrid().gridType == kMeshCentred) m_options.cellFaceColoring = kFacesByMaterial;
}

bool CDlgDispOpts3DGrid::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // Both lists must hold their index before UpdateEnabled runs, because it reads them to decide on
  // the edge colour button and the shading options.
  ColorCombo(IDC_EDGE_COLORING)->setCurrentIndex(m_options.cellEdgeColoring);
  ColorCombo(IDC_FACE_COLORING)->setCurrentIndex(m_options.cellFaceColoring);
  UpdateEnabled();
  return true;
}

void CDlgDispOpts3DGrid::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttPoint(dx, IDC_NODES_COLOR, IDC_NODES, m_options.node);
  DDX_DispAttLine(dx, IDC_CELLS_COLOR, IDC_CELLS, m_options.cells);
  DDX_DispAttFont(dx, IDC_CELL_NUMBERS_COLOR, IDC_CELL_NUMBERS, m_options.cellNumber);
  DDX_DispAttFont(dx, IDC_NODE_NUMBERS_COLOR, IDC_NODE_NUMBERS, m_options.nodeNumber);
  DDX_DispAttFont(dx, IDC_SCALARS_COLOR, IDC_SCALARS, m_options.scalarValue);
  DDX_DispAttFont(dx, IDC_IJK_COLOR, IDC_IJK, m_options.ijkIndicesFill);
  // One check box shows the triad's lines and its letters.
  DDX_DispAttLine(dx, IDC_TRIAD_COLOR, IDC_TRIAD, m_options.ijkOrientation);
  DDX_DispAttFont(dx, IDC_TRIAD_FONT, IDC_TRIAD, m_options.ijkFont);
  DDX_DispAttLine(dx, IDC_LAYER_BORDERS_COLOR, IDC_LAYER_BORDERS, m_options.layerBoundary);
  DDX_DispAttLine(dx, IDC_SHELL_COLOR, IDC_SHELL, m_options.gridShell);
  DDX_DispAttLine(dx, IDC_INACTIVE_COLOR, IDC_INACTIVE, m_options.inactiveCell);
  DDX_DispAtt(dx, -1, IDC_FACES, m_options.faces);
  DDX_DispAtt(dx, -1, IDC_TEXTURE, m_options.textureMap);
  DDX_DispAtt(dx, -1, IDC_GRID_CONTOURS, m_options.gridContours);
  DDX_DispAtt(dx, IDC_VECTORS_COLOR, IDC_GRID_VECTORS, m_options.vectors);
  DDX_DispAtt(dx, -1, IDC_ISOSURFACES, m_options.isosurfaces);
  // The check box exchange works on a byte, so the flag passes through a local one. When the
  // controls are being filled, the byte comes back unchanged and the last line rewrites the same
  // value.
  unsigned char trueLayers = m_options.trueLayerDisplay ? 1 : 0;
  dlgDDXCheckByte(dx, IDC_TRUE_LAYERS, trueLayers);
  m_options.trueLayerDisplay = trueLayers != 0;
  dlgDDXInt(dx, IDC_TRIAD_SIZE, m_options.triadSize);
  int contourType = m_options.contourType;
  dlgDDXRadio(dx, IDC_LAYER_CONTOURS, contourType);
  // A negative result means that neither button is chosen, and the earlier type is kept. Cast to
  // unsigned char, -1 would be stored as 255.
  if (contourType >= 0) m_options.contourType = static_cast<unsigned char>(contourType);
}

void CDlgDispOpts3DGrid::UpdateEnabled() {
  const bool ortho = orGetOrthoMode() != 0;
  // With edges coloured by material, the single edge colour has no effect, so its button is
  // greyed.
  dlgEnableItem(this, IDC_CELLS_COLOR, ColorCombo(IDC_EDGE_COLORING)->currentIndex() != kColorMaterial);
  dlgEnableItem(this, IDC_TRUE_LAYERS, fdiGridModelExists(GridModel::Modflow));
  dlgEnableItem(this, IDC_TRIAD_SIZE, dlgIsChecked(this, IDC_TRIAD));
  const bool contours = dlgIsChecked(this, IDC_GRID_CONTOURS);
  // The choice between layer and grid contours needs contours switched on and ortho mode off. The
  // contour options button below needs just the first, so with contours ticked in ortho mode the
  // pair is grey and the button is not.
  dlgEnableItem(this, IDC_LAYER_CONTOURS, contours && !ortho);
  dlgEnableItem(this, IDC_GRID_CONTOUR_TYPE, contours && !ortho);
  dlgEnableItem(this, IDC_CONTOUR_BUTTON, contours);
  const bool faces = dlgIsChecked(this, IDC_FACES);
  dlgEnableItem(this, IDC_FACE_COLORING, faces && cellCentred());
  // Three conditions must hold together: faces shown, Data chosen in the list, and a cell-centred
  // grid. With Material chosen, the list stays enabled and this button alone goes grey.
  dlgEnableItem(this, IDC_SHADING_OPTIONS,
                faces && ColorCombo(IDC_FACE_COLORING)->currentIndex() == kFacesByData && cellCentred());
  dlgEnableItem(this, IDC_VECTOR_BUTTON, dlgIsChecked(this, IDC_GRID_VECTORS));
  dlgEnableItem(this, IDC_ISOSURFACES, !ortho);
  dlgEnableItem(this, IDC_ISO_BUTTON, dlgIsChecked(this, IDC_ISOSURFACES));
  dlgEnableItem(this, IDC_TEXTURE, dpTextureImageAvailable());
}

void CDlgDispOpts3DGrid::OnOK() {
  // Has to be taken before the base OnOK, after which m_options can hold the new choice. Read
  // later, it would equal the value it is compared with below and a change would never be noticed.
  const bool inactiveShown = m_options.inactiveCell.IsOn() != 0;
  CPropertyPageZELT::OnOK();
  // The lists are not part of DoDataExchange, so their choices are picked up here, before anyone
  // stores the copy into the record.
  m_options.cellEdgeColoring = ColorCombo(IDC_EDGE_COLORING)->currentIndex();
  m_options.cellFaceColoring = static_cast<unsigned char>(ColorCombo(IDC_FACE_COLORING)->currentIndex());
  gridrec& grid = ge3DGrid();
  // The boundary lists hold the inactive cells' faces only when those are shown.
  if (inactiveShown != (m_options.inactiveCell.IsOn() != 0)) grid.boundaryListsCurrent = 0;
  grid.displayDirty = ~0u;
  gd3DGridDisp.ijkFont.SetDirty(1);
  gdMarkModelDisplaysDirty();
  gdMarkParticleDisplaysDirty();
  gdClearGridDisplayData(kClearGridContourLists);
  ptInvalidateModflowArrays(-1);
  if (gd3DGridDisp.isosurfaces.IsOn()) isCreateGridIsoSurfaces();
  // Compares the page's copy with the options in force, so OnOK has to run before the copy is
  // stored into gd3DGridDisp. Once they are equal, a switch of the layer display would go unseen
  // and the geometry would not be flagged as changed.
  if (m_options.trueLayerDisplay != gd3DGridDisp.trueLayerDisplay) {
    grid.geometryChanged = 1;
    grid.boundaryListsCurrent = 0;
  }
}
