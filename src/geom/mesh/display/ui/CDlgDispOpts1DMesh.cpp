/*
 * Builds the 1D mesh page of the display options and edits the page's own copy of them.
 * ExchangeOptions has to fill that copy before the page initialises, DoDataExchange ties the
 * controls to its fields, and OnOK settles the colour method and marks the display changed. The
 * caller's record receives the edits when ExchangeOptions is called with load false.
 */
#include "geom/mesh/display/ui/CDlgDispOpts1DMesh.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"

namespace {

// These ids have meaning within one page only: 2065 is the element numbers' button here and the
// vectors' button on the 2D page. Within the page they have to differ, because the exchange and
// enabling calls name controls by id.
enum {
  IDC_NODES = 17,
  IDC_NODES_COLOR = 2068,
  IDC_ELEMENTS = 3101,
  IDC_ELEMENTS_COLOR = 3102,
  IDC_STORAGE = 3133,
  IDC_STORAGE_COLOR = 3105,
  IDC_STRUCTURES = 3132,
  IDC_STRUCTURES_COLOR = 3104,
  IDC_NODE_NUMBERS = 2136,
  IDC_NODE_NUMBERS_COLOR = 2141,
  IDC_ELEMENT_NUMBERS = 16,
  IDC_ELEMENT_NUMBERS_COLOR = 2065,
  IDC_STRUCTURE_NUMBERS = 18,
  IDC_STRUCTURE_NUMBERS_COLOR = 2066,
  IDC_STORAGE_NUMBERS = 19,
  IDC_STORAGE_NUMBERS_COLOR = 2069,
  IDC_RIVER_NUMBERS = 20,
  IDC_RIVER_NUMBERS_COLOR = 2071,
  IDC_SCALARS = 15,
  IDC_SCALARS_COLOR = 2064,
  IDC_REACH_NUMBERS = 3174,
  IDC_REACH_NUMBERS_COLOR = 2070,
  IDC_VECTORS_COLOR = 3167,
};
constexpr int kModule1DMesh = 11;

}  // namespace

// AddColorCombo and the AddOptionsButton calls name no row, so each has to stay directly behind
// the row it belongs to.
CDlgDispOpts1DMesh::CDlgDispOpts1DMesh(QWidget* parent) : CDlgDispOptsMeshPage(4550, "1D Mesh", kModule1DMesh, parent) {
  AddRow(IDC_NODES, "Nodes", new CColorButtonPoint(IDC_NODES_COLOR, this));
  AddRow(IDC_ELEMENTS, "Elements", new CColorButtonLine(IDC_ELEMENTS_COLOR, this));
  AddColorCombo();
  AddRow(IDC_STORAGE, "Storage junctions", new CColorButtonLine(IDC_STORAGE_COLOR, this));
  AddRow(IDC_STRUCTURES, "Structures", new CColorButtonLine(IDC_STRUCTURES_COLOR, this));
  AddRow(IDC_NODE_NUMBERS, "Node numbers", new CColorButtonText(IDC_NODE_NUMBERS_COLOR, this));
  AddRow(IDC_ELEMENT_NUMBERS, "Element numbers", new CColorButtonText(IDC_ELEMENT_NUMBERS_COLOR, this));
  AddRow(IDC_STRUCTURE_NUMBERS, "Structure Numbers", new CColorButtonText(IDC_STRUCTURE_NUMBERS_COLOR, this));
  AddRow(IDC_STORAGE_NUMBERS, "Storage Junction Numbers", new CColorButtonText(IDC_STORAGE_NUMBERS_COLOR, this));
  AddRow(IDC_RIVER_NUMBERS, "River Junction Numbers", new CColorButtonText(IDC_RIVER_NUMBERS_COLOR, this));
  AddRow(IDC_SCALARS, "Scalar Values", new CColorButtonText(IDC_SCALARS_COLOR, this));
  AddRow(IDC_REACH_NUMBERS, "Reach Numbers", new CColorButtonText(IDC_REACH_NUMBERS_COLOR, this));
  AddRow(IDC_VECTORS, "Vectors", new CColorButton(IDC_VECTORS_COLOR, this));
  AddOptionsButton(IDC_VECTOR_OPTIONS);
  // Contours have no colour button, which is why DoDataExchange passes -1 in place of a button id.
  AddRow(IDC_CONTOURS, "Contours", nullptr);
  AddOptionsButton(IDC_CONTOUR_OPTIONS);
  // The stretch takes up the spare height and keeps the rows together at the top.
  m_layout->addStretch();
  UpdateOnClick({IDC_VECTORS});
}

// The record is copied as a whole, so dirty marks set on the copy during editing travel back with
// the other values.
void CDlgDispOpts1DMesh::ExchangeOptions(bool load, EMesh1DDispOpts* record) {
  if (load)
    m_options = *record;
  else
    *record = m_options;
}

bool CDlgDispOpts1DMesh::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // Set before the signal is connected below; otherwise showing the stored method could already
  // mark the elements dirty.
  ColorCombo()->setCurrentIndex(m_options.elementColorMethod);
  ShowNumberSamples({IDC_NODE_NUMBERS_COLOR, IDC_ELEMENT_NUMBERS_COLOR, IDC_STRUCTURE_NUMBERS_COLOR,
                     IDC_STORAGE_NUMBERS_COLOR, IDC_RIVER_NUMBERS_COLOR, IDC_SCALARS_COLOR, IDC_REACH_NUMBERS_COLOR});
  // Any change of the colour method redraws the elements.
  connect(ColorCombo(), qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this] { m_options.meshElement.SetDirty(1); });
  // Gives the vector options button its first state; clicks on the vectors box bring it up to date
  // later, through UpdateOnClick.
  UpdateEnabled();
  return true;
}

// The button id stands before the check box id here, the reverse of AddRow. A further option needs
// its ids, its row and its line here to agree.
void CDlgDispOpts1DMesh::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttPoint(dx, IDC_NODES_COLOR, IDC_NODES, m_options.node);
  DDX_DispAttLine(dx, IDC_ELEMENTS_COLOR, IDC_ELEMENTS, m_options.meshElement);
  DDX_DispAttLine(dx, IDC_STORAGE_COLOR, IDC_STORAGE, m_options.storageJunction);
  DDX_DispAttLine(dx, IDC_STRUCTURES_COLOR, IDC_STRUCTURES, m_options.structure);
  DDX_DispAttFont(dx, IDC_NODE_NUMBERS_COLOR, IDC_NODE_NUMBERS, m_options.nodeNumber);
  DDX_DispAttFont(dx, IDC_ELEMENT_NUMBERS_COLOR, IDC_ELEMENT_NUMBERS, m_options.elementNumber);
  DDX_DispAttFont(dx, IDC_STRUCTURE_NUMBERS_COLOR, IDC_STRUCTURE_NUMBERS, m_options.structureNumber);
  DDX_DispAttFont(dx, IDC_STORAGE_NUMBERS_COLOR, IDC_STORAGE_NUMBERS, m_options.storageJunctionNumber);
  DDX_DispAttFont(dx, IDC_RIVER_NUMBERS_COLOR, IDC_RIVER_NUMBERS, m_options.riverJunctionNumber);
  DDX_DispAttFont(dx, IDC_SCALARS_COLOR, IDC_SCALARS, m_options.scalarValue);
  DDX_DispAttFont(dx, IDC_REACH_NUMBERS_COLOR, IDC_REACH_NUMBERS, m_options.reachNumber);
  DDX_DispAtt(dx, IDC_VECTORS_COLOR, IDC_VECTORS, m_options.vectors);
  DDX_DispAtt(dx, -1, IDC_CONTOURS, m_options.contours);
}

// Only the vector options follow their check box on this page.
void CDlgDispOpts1DMesh::UpdateEnabled() { dlgEnableItem(this, IDC_VECTOR_OPTIONS, dlgIsChecked(this, IDC_VECTORS)); }

void CDlgDispOpts1DMesh::OnOK() {
  CPropertyPageZELT::OnOK();
  // A negative result leaves the elements' dirty flag as it was; the display is marked changed in
  // either case.
  if (TakeColorMethod(m_options.elementColorMethod) >= 0) m_options.meshElement.SetDirty(1);
  mdSet1DMeshDispAttsChanged(true);
}
