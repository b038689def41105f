/*
 * Builds the cross-section display options page and edits a private copy of the options. The owner
 * passes the record in through ExchangeOptions before the page is shown and fetches it the same
 * way afterwards. The data exchange ties most controls to the copy by id, while the edge colour
 * mode is carried by hand in OnInitDialog and OnOK. Changes to the mode or to the model check
 * boxes run UpdateControls, which decides what can be used. The last function registers the page
 * with the display options.
 */
#include "geom/xsect/ui/CDlgXSectionOpts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ui/ContourOptionsCommand.h"
#include "display/ui/VectorOptionsCommand.h"
#include "geom/xsect/records/XSection.h"
#include "plots/animation/ui/CDlgFlowTraceOpts.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

// The controls are found again by these ids, so each must be unique within the page.
enum {
  IDC_FACES = 8,
  IDC_GRID_CONTOURS = 9,
  IDC_GRID_VECTORS = 10,
  IDC_MESH_CONTOURS = 11,
  IDC_GRID_CONTOUR_OPTS = 12,
  IDC_GRID_VECTOR_OPTS = 13,
  IDC_MESH_CONTOUR_OPTS = 14,
  IDC_MESH_VECTORS = 15,
  IDC_MESH_VECTOR_OPTS = 16,
  IDC_GRID_FLOW = 17,
  IDC_GRID_FLOW_OPTS = 18,
  IDC_MESH_FLOW = 19,
  IDC_MESH_FLOW_OPTS = 20,
  IDC_INTERIOR = 213,
  IDC_COLOR_MODE = 1778,
  IDC_GRID_VECTOR_COLOR = 2065,
  IDC_MESH_VECTOR_COLOR = 2066,
  IDC_EDGES = 2185,
  IDC_EDGE_COLOR = 2226,
};

// One model's group: contours, vectors and flow trace, each with its "Options..." button.
QGroupBox* modelGroup(QWidget* page, const char* title, int contours, int contourOpts, int vectors, int vectorColor,
                      int vectorOpts, int flow, int flowOpts) {
  auto* group = new QGroupBox(title, page);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new CToggleBoxZELT("Contours", contours, page), 0, 0);
  grid->addWidget(new CButtonZELT("Options...", contourOpts, page), 0, 2);
  grid->addWidget(new CToggleBoxZELT("Vectors", vectors, page), 1, 0);
  grid->addWidget(new CColorButton(vectorColor, page), 1, 1);
  grid->addWidget(new CButtonZELT("Options...", vectorOpts, page), 1, 2);
  grid->addWidget(new CToggleBoxZELT("Flow trace", flow, page), 2, 0);
  grid->addWidget(new CButtonZELT("Options...", flowOpts, page), 2, 2);
  return group;
}

}  // namespace

CDlgXSectionOpts::CDlgXSectionOpts(QWidget* parent) : CPropertyPageZELT(320, parent) {
  SetPageTitle("Cross Sections");
  auto* grid = new QGridLayout;
  grid->addWidget(new CToggleBoxZELT("Cross section edges", IDC_EDGES, this), 0, 0);
  grid->addWidget(new CColorButtonLine(IDC_EDGE_COLOR, this), 0, 1);
  grid->addWidget(new QLabel("Color:", this), 1, 0);
  auto* mode = new CComboBoxZELT(IDC_COLOR_MODE, this);
  // The order of the strings is the stored value: Auto is 0, Specified 1 and Material 2.
  // Reordering them would change the meaning of saved modes.
  for (const char* text : {"Auto", "Specified", "Material"}) mode->AddString(text);
  grid->addWidget(mode, 1, 1);
  grid->addWidget(new CToggleBoxZELT("Cross section faces", IDC_FACES, this), 2, 0);
  grid->addWidget(new CToggleBoxZELT("Interior edge removal", IDC_INTERIOR, this), 3, 0);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(modelGroup(this, "3D Grid", IDC_GRID_CONTOURS, IDC_GRID_CONTOUR_OPTS, IDC_GRID_VECTORS,
                               IDC_GRID_VECTOR_COLOR, IDC_GRID_VECTOR_OPTS, IDC_GRID_FLOW, IDC_GRID_FLOW_OPTS));
  layout->addWidget(modelGroup(this, "3D Mesh", IDC_MESH_CONTOURS, IDC_MESH_CONTOUR_OPTS, IDC_MESH_VECTORS,
                               IDC_MESH_VECTOR_COLOR, IDC_MESH_VECTOR_OPTS, IDC_MESH_FLOW, IDC_MESH_FLOW_OPTS));
  layout->addStretch();
  // Connected after all controls have been built, since UpdateControls looks up controls from both
  // model groups and uses the combo box without a null test.
  connect(mode, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
  for (int id :
       {IDC_GRID_CONTOURS, IDC_GRID_VECTORS, IDC_MESH_CONTOURS, IDC_MESH_VECTORS, IDC_GRID_FLOW, IDC_MESH_FLOW})
    if (auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(this, id)))
      connect(box, &QAbstractButton::toggled, this, [this] { UpdateControls(); });
  // Ties an action to a button by id; an id that matches no button is passed over silently.
  const auto onClick = [this](int id, std::function<void()> action) {
    if (auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(this, id)))
      connect(button, &QAbstractButton::clicked, this, std::move(action));
  };
  // The check box is read at the moment of the click, so the contour options receive its current
  // state together with the model kind.
  onClick(IDC_GRID_CONTOUR_OPTS, [this] { cnContourOptions(dlgIsChecked(this, IDC_GRID_CONTOURS), MK_GRID3D); });
  onClick(IDC_MESH_CONTOUR_OPTS, [this] { cnContourOptions(dlgIsChecked(this, IDC_MESH_CONTOURS), MK_MESH3D); });
  // Both vector buttons open the same options, with no model kind passed.
  onClick(IDC_GRID_VECTOR_OPTS, [] { arVectorOptions(); });
  onClick(IDC_MESH_VECTOR_OPTS, [] { arVectorOptions(); });
  // One set of flow-trace options serves both kinds of section.
  onClick(IDC_GRID_FLOW_OPTS, [] { flEditFlowTraceOptions(); });
  onClick(IDC_MESH_FLOW_OPTS, [] { flEditFlowTraceOptions(); });
}

// A nonzero toPage copies the record into the page, zero copies the page's record out. Edits
// therefore stay private until the owner asks for them.
void CDlgXSectionOpts::ExchangeOptions(unsigned char toPage, xsDisplayOptionsRec& options) {
  if (toPage)
    m_options = options;
  else
    options = m_options;
}

bool CDlgXSectionOpts::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // The mode is not part of DoDataExchange, so it is put into the combo box here.
  qobject_cast<QComboBox*>(kitDialogItem(this, IDC_COLOR_MODE))->setCurrentIndex(m_options.edgeColorMethod);
  // Called explicitly because the combo box signals only a change of index: a stored mode of 0 on
  // a box already at 0 would leave the controls as they were built.
  UpdateControls();
  return true;
}

// An id of -1 stands where the page has no colour button for the attribute, as with contours, flow
// traces and faces.
void CDlgXSectionOpts::DoDataExchange(CDataExchange& dx) {
  DDX_DispAtt(dx, IDC_GRID_VECTOR_COLOR, IDC_GRID_VECTORS, m_options.gridVectors);
  DDX_DispAtt(dx, -1, IDC_GRID_CONTOURS, m_options.gridContours);
  DDX_DispAtt(dx, -1, IDC_GRID_FLOW, m_options.gridFlowTrace);
  DDX_DispAtt(dx, IDC_MESH_VECTOR_COLOR, IDC_MESH_VECTORS, m_options.meshVectors);
  DDX_DispAtt(dx, -1, IDC_MESH_CONTOURS, m_options.meshContours);
  DDX_DispAtt(dx, -1, IDC_MESH_FLOW, m_options.meshFlowTrace);
  DDX_DispAttLine(dx, IDC_EDGE_COLOR, IDC_EDGES, m_options.edges);
  DDX_DispAtt(dx, -1, IDC_FACES, m_options.faces);
  dlgDDXCheckByte(dx, IDC_INTERIOR, m_options.interiorEdgeRemoval);
}

void CDlgXSectionOpts::UpdateControls() {
  const int mode = qobject_cast<QComboBox*>(kitDialogItem(this, IDC_COLOR_MODE))->currentIndex();
  // The line button also goes grey in Material mode, although the edges check box stays usable.
  dlgEnableItem(this, IDC_EDGE_COLOR, mode != kXSectEdgeMaterial);
  const std::pair<int, int> buttons[] = {
      {IDC_GRID_CONTOUR_OPTS, IDC_GRID_CONTOURS}, {IDC_GRID_VECTOR_OPTS, IDC_GRID_VECTORS},
      {IDC_GRID_FLOW_OPTS, IDC_GRID_FLOW},        {IDC_MESH_CONTOUR_OPTS, IDC_MESH_CONTOURS},
      {IDC_MESH_VECTOR_OPTS, IDC_MESH_VECTORS},   {IDC_MESH_FLOW_OPTS, IDC_MESH_FLOW}};
  // Each options button follows its own check box. This has to run before the model tests below:
  // with contours checked but no 3D grid, the loop enables the grid's contour button and the next
  // block disables it again. In the reverse order the button would stay usable.
  for (const auto& [button, check] : buttons) dlgEnableItem(this, button, dlgIsChecked(this, check));
  if (!ptModuleRootExists(MK_GRID3D))
    for (int id : {IDC_GRID_CONTOURS, IDC_GRID_VECTORS, IDC_GRID_VECTOR_COLOR, IDC_GRID_FLOW, IDC_GRID_CONTOUR_OPTS,
                   IDC_GRID_VECTOR_OPTS, IDC_GRID_FLOW_OPTS})
      dlgEnableItem(this, id, false);
  // Like the grid block above, this only disables; it never turns a control back on.
  if (!ptModuleRootExists(MK_MESH3D))
    for (int id : {IDC_MESH_CONTOURS, IDC_MESH_VECTORS, IDC_MESH_VECTOR_COLOR, IDC_MESH_FLOW, IDC_MESH_CONTOUR_OPTS,
                   IDC_MESH_VECTOR_OPTS, IDC_MESH_FLOW_OPTS})
      dlgEnableItem(this, id, false);
}

void CDlgXSectionOpts::OnOK() {
  // Read by hand, as the counterpart of OnInitDialog, and stored in the page's copy before the
  // base class finishes the OK.
  const int mode = qobject_cast<QComboBox*>(kitDialogItem(this, IDC_COLOR_MODE))->currentIndex();
  if (mode != m_options.edgeColorMethod) {
    m_options.edgeColorMethod = mode;
    xsDisplayOptions().SetDirty();
  }
  // Done even when no option changed, so OK always has the sections' display lists rebuilt.
  xsSetAllXSectionDisplayFlags();
  CPropertyPageZELT::OnOK();
}

// The first function is evaluated when it is called, not at registration, so sections made later
// count. The second builds a page bound to the one shared options record.
void xsRegisterXSectionOptionsPage() {
  dpRegisterDisplayOptionsKind(
      {kDispOptsCrossSections, [] { return xsGetFirstXSection() != nullptr; },
       [] { return std::make_unique<SingleRecordPage<CDlgXSectionOpts, xsDisplayOptionsRec>>(&xsDisplayOptions); }});
}
