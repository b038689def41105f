/*
 * Builds the 2D mesh page of the display options around the page's own copy of them. The
 * constructor lays out the controls, OnInitDialog shows the stored state, DoDataExchange links
 * controls and copy, and OnOK completes the copy and marks the display changed. The caller loads
 * the copy through ExchangeOptions beforehand and takes it back the same way afterwards.
 */
#include "geom/mesh/display/ui/CDlgDispOpts2DMesh.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"

namespace {

// The numbers need to be unique within this page only; the 1D page uses some of them for other
// controls.
enum {
  IDC_NODES = 17,
  IDC_NODES_COLOR = 2068,
  IDC_EDGES = 2754,
  IDC_EDGES_COLOR = 2755,
  IDC_BOUNDARY = 2043,
  IDC_BOUNDARY_COLOR = 2059,
  IDC_NODE_NUMBERS = 2136,
  IDC_NODE_NUMBERS_COLOR = 2141,
  IDC_ELEMENT_NUMBERS = 2137,
  IDC_ELEMENT_NUMBERS_COLOR = 2140,
  IDC_THIN = 2138,
  IDC_THIN_COLOR = 2139,
  IDC_SCALARS = 15,
  IDC_SCALARS_COLOR = 2064,
  IDC_VECTORS_COLOR = 2065,
  IDC_FACES = 2756,
  IDC_TEXTURE = 2757,
};
constexpr int kModule2DMesh = 3;

}  // namespace

CDlgDispOpts2DMesh::CDlgDispOpts2DMesh(QWidget* parent) : CDlgDispOptsMeshPage(292, "2D Mesh", kModule2DMesh, parent) {
  AddRow(IDC_NODES, "Nodes", new CColorButtonPoint(IDC_NODES_COLOR, this));
  AddRow(IDC_EDGES, "Element edges", new CColorButtonLine(IDC_EDGES_COLOR, this));
  AddColorCombo();
  AddRow(IDC_BOUNDARY, "Mesh boundary", new CColorButtonLine(IDC_BOUNDARY_COLOR, this));
  AddRow(IDC_NODE_NUMBERS, "Node numbers", new CColorButtonText(IDC_NODE_NUMBERS_COLOR, this));
  AddRow(IDC_ELEMENT_NUMBERS, "Element numbers", new CColorButtonText(IDC_ELEMENT_NUMBERS_COLOR, this));
  AddRow(IDC_THIN, "Thin elements", new CColorButtonLine(IDC_THIN_COLOR, this));
  AddRow(IDC_SCALARS, "Scalar Values", new CColorButtonText(IDC_SCALARS_COLOR, this));
  AddRow(IDC_VECTORS, "Vectors", new CColorButton(IDC_VECTORS_COLOR, this));
  AddOptionsButton(IDC_VECTOR_OPTIONS);
  AddRow(IDC_CONTOURS, "Contours", nullptr);
  AddOptionsButton(IDC_CONTOUR_OPTIONS);
  // Faces and texture, like contours, offer no colour to pick, hence the null button here and the
  // -1 in DoDataExchange.
  AddRow(IDC_FACES, "Element faces", nullptr);
  AddRow(IDC_TEXTURE, "Texture map image", nullptr);
  m_layout->addStretch();
  // UpdateEnabled runs again when one of these two boxes is clicked, so the enabled state follows
  // without closing the page.
  UpdateOnClick({IDC_CONTOURS, IDC_VECTORS});
}

void CDlgDispOpts2DMesh::ExchangeOptions(bool load, EMesh2DDispOpts* record) {
  mdExchangeOptionsCopy(load, m_options, record);
}

bool CDlgDispOpts2DMesh::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // The stored method goes into the combo before the signal is connected, so filling the page does
  // not count as a change. Afterwards even a switch away and back leaves the edges dirty.
  ColorCombo()->setCurrentIndex(m_options.elementColorMethod);
  ShowNumberSamples({IDC_NODE_NUMBERS_COLOR, IDC_ELEMENT_NUMBERS_COLOR, IDC_SCALARS_COLOR});
  // Any change of the colour method redraws the element edges.
  connect(ColorCombo(), qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this] { m_options.meshElement.SetDirty(1); });
  // Runs after the controls have been set up, so that the first enabled state matches what the
  // page shows.
  UpdateEnabled();
  return true;
}

void CDlgDispOpts2DMesh::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttPoint(dx, IDC_NODES_COLOR, IDC_NODES, m_options.node);
  DDX_DispAttLine(dx, IDC_EDGES_COLOR, IDC_EDGES, m_options.meshElement);
  DDX_DispAttLine(dx, IDC_BOUNDARY_COLOR, IDC_BOUNDARY, m_options.meshBoundary);
  DDX_DispAttFont(dx, IDC_NODE_NUMBERS_COLOR, IDC_NODE_NUMBERS, m_options.nodeNumber);
  DDX_DispAttFont(dx, IDC_ELEMENT_NUMBERS_COLOR, IDC_ELEMENT_NUMBERS, m_options.elementNumber);
  DDX_DispAttLine(dx, IDC_THIN_COLOR, IDC_THIN, m_options.thinElement);
  DDX_DispAttFont(dx, IDC_SCALARS_COLOR, IDC_SCALARS, m_options.scalarValue);
  DDX_DispAtt(dx, IDC_VECTORS_COLOR, IDC_VECTORS, m_options.vectors);
  DDX_DispAtt(dx, -1, IDC_CONTOURS, m_options.contours);
  // The "Element faces" box switches the elementMaterials option.
  DDX_DispAtt(dx, -1, IDC_FACES, m_options.elementMaterials);
  DDX_DispAtt(dx, -1, IDC_TEXTURE, m_options.textureMap);
}

// The rule itself belongs to the base page; this page supplies the ids of its own edge colour
// button and texture box.
void CDlgDispOpts2DMesh::UpdateEnabled() { EnableEdgeColorAndOptions(IDC_EDGES_COLOR, IDC_TEXTURE); }

void CDlgDispOpts2DMesh::OnOK() {
  CPropertyPageZELT::OnOK();
  // A result of zero or more makes the edges redraw; a negative one leaves their dirty flag alone.
  if (TakeColorMethod(m_options.elementColorMethod) >= 0) m_options.meshElement.SetDirty(1);
  mdSet2DMeshDispAttsChanged(true);
}
