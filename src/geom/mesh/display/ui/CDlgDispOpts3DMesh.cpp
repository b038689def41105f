/*
 * Builds the 3D mesh page with the row helpers of CDlgDispOptsMeshPage and ties its controls to
 * m_options. ExchangeOptions must load m_options before OnInitDialog runs, because the combo is
 * set from it there. On OK the choices go into m_options first, and a second ExchangeOptions
 * copies them to the record. Controls are found by id, so the constructor has to create one before
 * anything looks it up.
 */
#include "geom/mesh/display/ui/CDlgDispOpts3DMesh.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "geom/iso/ui/IsoSurfaceCommands.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// These ids share one lookup with those inherited from the base class (26, 27, 54, 1778 and 2079),
// so a new one must differ from both sets.
enum {
  IDC_NODES = 17,
  IDC_NODES_COLOR = 2068,
  IDC_SHELL = 2183,
  IDC_SHELL_COLOR = 2224,
  IDC_EDGES = 2754,
  IDC_EDGES_COLOR = 2755,
  IDC_NODE_NUMBERS = 2136,
  IDC_NODE_NUMBERS_COLOR = 2141,
  IDC_ELEMENT_NUMBERS = 2137,
  IDC_ELEMENT_NUMBERS_COLOR = 2140,
  IDC_SCALARS = 15,
  IDC_SCALARS_COLOR = 2064,
  IDC_VECTORS_COLOR = 2065,
  IDC_ISOSURFACES = 28,
  IDC_FACES = 2756,
  IDC_TEXTURE = 2757,
  IDC_ALL_EDGES = 22,
  IDC_EXTERIOR_EDGES = 23,
  IDC_FEATURE_ANGLE = 1876,
  IDC_ISOSURFACE_OPTIONS = 5,
};
constexpr int kModule3DMesh = 6;

}  // namespace

CDlgDispOpts3DMesh::CDlgDispOpts3DMesh(QWidget* parent) : CDlgDispOptsMeshPage(304, "3D Mesh", kModule3DMesh, parent) {
  AddRow(IDC_NODES, "Nodes", new CColorButtonPoint(IDC_NODES_COLOR, this));
  AddRow(IDC_SHELL, "Mesh shell", new CColorButtonLine(IDC_SHELL_COLOR, this));
  auto* angle = new QHBoxLayout;
  angle->addWidget(new QLabel("Feature angle:", this));
  angle->addWidget(new CEditZELTFloat(IDC_FEATURE_ANGLE, this));
  AddLayoutRow(angle);
  AddRow(IDC_EDGES, "Element edges", new CColorButtonLine(IDC_EDGES_COLOR, this));
  auto* which = new QHBoxLayout;
  which->addWidget(new CRadioButtonZELT("All edges", IDC_ALL_EDGES, this));
  which->addWidget(new CRadioButtonZELT("Exterior edges", IDC_EXTERIOR_EDGES, this));
  AddLayoutRow(which);
  AddColorCombo();
  AddRow(IDC_NODE_NUMBERS, "Node numbers", new CColorButtonText(IDC_NODE_NUMBERS_COLOR, this));
  AddRow(IDC_ELEMENT_NUMBERS, "Element numbers", new CColorButtonText(IDC_ELEMENT_NUMBERS_COLOR, this));
  AddRow(IDC_SCALARS, "Scalar Values", new CColorButtonText(IDC_SCALARS_COLOR, this));
  AddRow(IDC_VECTORS, "Vectors", new CColorButton(IDC_VECTORS_COLOR, this));
  // Has to follow its AddRow directly, as the button goes on row m_row - 1. Nine rows (0 to 8)
  // precede "Vectors", which takes row 9 and leaves m_row at 10, so the button lands on row 9,
  // column 2.
  AddOptionsButton(IDC_VECTOR_OPTIONS);
  AddRow(IDC_CONTOURS, "Contours", nullptr);
  AddOptionsButton(IDC_CONTOUR_OPTIONS);
  AddRow(IDC_ISOSURFACES, "Iso-surfaces", nullptr);
  AddOptionsButton(IDC_ISOSURFACE_OPTIONS);
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_ISOSURFACE_OPTIONS)), &QAbstractButton::clicked, this,
          [] { isIsoSurfaceOptions(kModule3DMesh); });
  AddRow(IDC_FACES, "Element faces", nullptr);
  AddRow(IDC_TEXTURE, "Texture map image", nullptr);
  m_layout->addStretch();
  // Comes after all rows because the check boxes are looked up by id. A check box that
  // UpdateEnabled reads belongs in this list; the edge colour depends on the combo instead, which
  // AddColorCombo connects itself.
  UpdateOnClick({IDC_CONTOURS, IDC_VECTORS, IDC_ISOSURFACES, IDC_SHELL});
}

void CDlgDispOpts3DMesh::ExchangeOptions(bool load, EMesh3DDispOpts* record) {
  mdExchangeOptionsCopy(load, m_options, record);
}

bool CDlgDispOpts3DMesh::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // The element colour method has no entry in DoDataExchange, so it is shown here and read back in
  // OnOK.
  ColorCombo()->setCurrentIndex(m_options.elementColorMethod);
  ShowNumberSamples({IDC_NODE_NUMBERS_COLOR, IDC_ELEMENT_NUMBERS_COLOR, IDC_SCALARS_COLOR});
  // Needed even though the combo's signal also leads here: setting the index it already has, such
  // as 0 on a fresh combo, emits nothing.
  UpdateEnabled();
  return true;
}

// Ties each check box, with its colour button if it has one, to one attribute of m_options; dx
// carries the direction.
void CDlgDispOpts3DMesh::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttPoint(dx, IDC_NODES_COLOR, IDC_NODES, m_options.node);
  DDX_DispAttLine(dx, IDC_SHELL_COLOR, IDC_SHELL, m_options.meshShell);
  DDX_DispAttLine(dx, IDC_EDGES_COLOR, IDC_EDGES, m_options.meshElement);
  DDX_DispAttFont(dx, IDC_NODE_NUMBERS_COLOR, IDC_NODE_NUMBERS, m_options.nodeNumber);
  DDX_DispAttFont(dx, IDC_ELEMENT_NUMBERS_COLOR, IDC_ELEMENT_NUMBERS, m_options.elementNumber);
  DDX_DispAttFont(dx, IDC_SCALARS_COLOR, IDC_SCALARS, m_options.scalarValue);
  DDX_DispAtt(dx, IDC_VECTORS_COLOR, IDC_VECTORS, m_options.vectors);
  // The -1 stands where the colour button's id would go: these four rows were added with a null
  // button.
  DDX_DispAtt(dx, -1, IDC_CONTOURS, m_options.contours);
  DDX_DispAtt(dx, -1, IDC_ISOSURFACES, m_options.isosurfaces);
  DDX_DispAtt(dx, -1, IDC_FACES, m_options.meshFace);
  DDX_DispAtt(dx, -1, IDC_TEXTURE, m_options.textureMap);
  dlgDDXRadio(dx, IDC_ALL_EDGES, m_options.elementDisplayMethod);
  dlgDDXDouble(dx, IDC_FEATURE_ANGLE, m_options.shellFeatureAngle, -1);
}

void CDlgDispOpts3DMesh::UpdateEnabled() {
  EnableEdgeColorAndOptions(IDC_EDGES_COLOR, IDC_TEXTURE);
  dlgEnableItem(this, IDC_ISOSURFACE_OPTIONS, dlgIsChecked(this, IDC_ISOSURFACES));
  // The feature angle can be edited while the shell is checked, which is why IDC_SHELL is passed
  // to UpdateOnClick.
  dlgEnableItem(this, IDC_FEATURE_ANGLE, dlgIsChecked(this, IDC_SHELL));
}

void CDlgDispOpts3DMesh::OnOK() {
  // The changed flag is set apart from m_options because storing the page's copy keeps the
  // record's own flag; a flag set in the copy would be lost.
  mdSet3DMeshDispAttsChanged(true);
  TakeColorMethod(m_options.elementColorMethod);
  CPropertyPageZELT::OnOK();
}
