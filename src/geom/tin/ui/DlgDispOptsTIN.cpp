/*
 * Property page for the display options of TINs: one row per drawable element, with a check box
 * and, where it applies, a colour or options button. The page edits its own copy, m_options, which
 * ExchangeRecord fills from the caller's record and later copies back. DoDataExchange ties the
 * attributes to their controls, while the edge colour mode is moved by hand in OnInitDialog and
 * OnOK. EnableControls greys out whatever the current choices make irrelevant.
 */
#include "geom/tin/ui/DlgDispOptsTIN.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ImageSettings.h"
#include "display/ui/ContourOptionsCommand.h"
#include "display/ui/VectorOptionsCommand.h"
#include "geom/tin/Tin.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"

namespace {

// These ids are the only link between the widgets built in the constructor and the later lookups,
// exchanges and enabling, so each must stay unique within the page.
enum {
  IDC_VERTICES = 5, IDC_VERTICES_COLOR = 2058,
  IDC_BOUNDARY = 2043, IDC_BOUNDARY_COLOR = 2059,
  IDC_THIESSEN = 18, IDC_THIESSEN_COLOR = 2060,
  IDC_CIRCUMCIRCLES = 19, IDC_CIRCUMCIRCLES_COLOR = 2061,
  IDC_EDGES = 2185, IDC_EDGES_COLOR = 2226, IDC_EDGE_COLOR_MODE = 1778,
  IDC_VECTORS = 27, IDC_VECTORS_COLOR = 2065, IDC_VECTOR_OPTIONS = 2079,
  IDC_CONTOURS = 26, IDC_CONTOUR_OPTIONS = 54,
  IDC_FACES = 8, IDC_TEXTURE = 2757,
  IDC_VERTEX_NUMBERS = 242, IDC_VERTEX_NUMBERS_COLOR = 2063,
  IDC_SCALARS = 15, IDC_SCALARS_COLOR = 2064,
};
// The combo's items in the order of the edge colour modes.
constexpr const char* kEdgeModes[] = {"Auto", "Specified", "Material"};

// Usable only once the constructor has created the combo, since the callers use the result without
// a null test.
QComboBox* edgeCombo(QWidget* page) { return qobject_cast<QComboBox*>(kitDialogItem(page, IDC_EDGE_COLOR_MODE)); }

}  // namespace

CDlgDispOptsTIN::CDlgDispOptsTIN(QWidget* parent) : CPropertyPageZELT(-1, parent) {
  SetPageTitle("TIN");
  auto* grid = new QGridLayout;
  int row = 0;
  // Fills the next grid row: check box in column 0, button in column 1, extra widget in column 2.
  // A null button or extra leaves its cell empty, and row advances by one either way.
  auto addRow = [&](QWidget* check, QWidget* button, QWidget* extra = nullptr) {
    grid->addWidget(check, row, 0);
    if (button) grid->addWidget(button, row, 1);
    if (extra) grid->addWidget(extra, row, 2);
    ++row;
  };
  addRow(new CToggleBoxZELT("Vertices", IDC_VERTICES, this), new CColorButtonPoint(IDC_VERTICES_COLOR, this));
  addRow(new CToggleBoxZELT("TIN boundary", IDC_BOUNDARY, this), new CColorButtonLine(IDC_BOUNDARY_COLOR, this));
  addRow(new CToggleBoxZELT("Thiessen polygons", IDC_THIESSEN, this), new CColorButtonLine(IDC_THIESSEN_COLOR, this));
  addRow(new CToggleBoxZELT("Circumcircles", IDC_CIRCUMCIRCLES, this),
         new CColorButtonLine(IDC_CIRCUMCIRCLES_COLOR, this));
  auto* modes = new QWidget(this);
  auto* modeRow = new QHBoxLayout(modes);
  modeRow->setContentsMargins(0, 0, 0, 0);
  modeRow->addWidget(new QLabel("Color:", modes));
  auto* combo = new CComboBoxZELT(IDC_EDGE_COLOR_MODE, modes);
  // The item index is what gets stored as edgeWhichColor, so a reordered list would change the
  // meaning of stored modes.
  for (const char* mode : kEdgeModes) combo->AddString(mode);
  modeRow->addWidget(combo);
  addRow(new CToggleBoxZELT("Triangle edges", IDC_EDGES, this), new CColorButtonLine(IDC_EDGES_COLOR, this), modes);
  addRow(new CToggleBoxZELT("Triangle faces", IDC_FACES, this), nullptr);
  addRow(new CToggleBoxZELT("Contours:", IDC_CONTOURS, this), new CButtonZELT("Options...", IDC_CONTOUR_OPTIONS, this));
  addRow(new CToggleBoxZELT("Vectors:", IDC_VECTORS, this), new CColorButton(IDC_VECTORS_COLOR, this),
         new CButtonZELT("Options...", IDC_VECTOR_OPTIONS, this));
  addRow(new CToggleBoxZELT("Vertex numbers", IDC_VERTEX_NUMBERS, this),
         new CColorButtonText(IDC_VERTEX_NUMBERS_COLOR, this));
  addRow(new CToggleBoxZELT("Scalar Values", IDC_SCALARS, this), new CColorButtonText(IDC_SCALARS_COLOR, this));
  auto* layout = new QVBoxLayout(this);
  // The grid was created without a parent; adding it here hands its ownership to the page's
  // layout.
  layout->addLayout(grid);
  layout->addWidget(new CToggleBoxZELT("Texture map image to active TIN", IDC_TEXTURE, this));
  layout->addStretch();

  // Qt emits clicked for user actions but not for setChecked, so code that sets these boxes has to
  // call EnableControls itself.
  for (int id : {IDC_CONTOURS, IDC_VECTORS})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { EnableControls(); });
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { EnableControls(); });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_CONTOUR_OPTIONS)), &QAbstractButton::clicked, this,
          [this] { OnContourOptions(); });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_VECTOR_OPTIONS)), &QAbstractButton::clicked, this,
          [this] { OnVectorOptions(); });
}

// Any direction other than kToDialog copies the working options out, so edits stay private to the
// page until then.
void CDlgDispOptsTIN::ExchangeRecord(DisplayOptionsDirection direction, tinDisplayOptions& record) {
  if (direction == kToDialog)
    m_options = record;
  else
    record = m_options;
}

bool CDlgDispOptsTIN::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // The cast is unchecked: both ids must keep belonging to CColorButtonText controls, as the
  // constructor creates them.
  for (int id : {IDC_VERTEX_NUMBERS_COLOR, IDC_SCALARS_COLOR})
    static_cast<CColorButtonText*>(kitDialogItem(this, id))->m_strSample = "123";
  edgeCombo(this)->setCurrentIndex(m_options.edgeWhichColor);
  // Needed even though the combo's signal is connected: setCurrentIndex emits nothing when the
  // index stays the same, and the check boxes and texture image also affect the result.
  EnableControls();
  return true;
}

void CDlgDispOptsTIN::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttPoint(dx, IDC_VERTICES_COLOR, IDC_VERTICES, m_options.vertices);
  DDX_DispAttLine(dx, IDC_BOUNDARY_COLOR, IDC_BOUNDARY, m_options.boundary);
  DDX_DispAttLine(dx, IDC_THIESSEN_COLOR, IDC_THIESSEN, m_options.thiessen);
  DDX_DispAttLine(dx, IDC_CIRCUMCIRCLES_COLOR, IDC_CIRCUMCIRCLES, m_options.circumcircles);
  DDX_DispAttLine(dx, IDC_EDGES_COLOR, IDC_EDGES, m_options.triangles);
  DDX_DispAtt(dx, IDC_VECTORS_COLOR, IDC_VECTORS, m_options.vectors);
  // Contours, faces and the texture map have no colour button on this page, so -1 takes the place
  // of its id.
  DDX_DispAtt(dx, -1, IDC_CONTOURS, m_options.contours);
  DDX_DispAtt(dx, -1, IDC_FACES, m_options.faces);
  DDX_DispAtt(dx, -1, IDC_TEXTURE, m_options.textureMap);
  DDX_DispAttFont(dx, IDC_VERTEX_NUMBERS_COLOR, IDC_VERTEX_NUMBERS, m_options.vertexNumbers);
  DDX_DispAttFont(dx, IDC_SCALARS_COLOR, IDC_SCALARS, m_options.scalarValues);
}

void CDlgDispOptsTIN::EnableControls() {
  // The edge colour button is disabled only in the mode that always takes the material's colour.
  dlgEnableItem(this, IDC_EDGES_COLOR, edgeCombo(this)->currentIndex() != kTinEdgeMaterialAlways);
  dlgEnableItem(this, IDC_CONTOUR_OPTIONS, dlgIsChecked(this, IDC_CONTOURS));
  dlgEnableItem(this, IDC_VECTOR_OPTIONS, dlgIsChecked(this, IDC_VECTORS));
  // Depends on whether an image is available, not on the state of any control here.
  dlgEnableItem(this, IDC_TEXTURE, dpTextureImageAvailable());
}

void CDlgDispOptsTIN::OnContourOptions() {
  // The contour options sheet for TINs, told whether contours are on now.
  cnContourOptions(dlgIsChecked(this, IDC_CONTOURS) ? 1 : 0, 0);
}

void CDlgDispOptsTIN::OnVectorOptions() { arVectorOptions(); }

void CDlgDispOptsTIN::OnOK() {
  const int mode = edgeCombo(this)->currentIndex();
  // With nothing selected the index is -1 and the stored mode is kept. If the stored mode is 0 and
  // the combo stands at 2, the triangles are marked dirty and 2 is stored; if it still stands at
  // 0, neither happens.
  if (mode >= 0 && mode != m_options.edgeWhichColor) {
    m_options.triangles.SetDirty(1);
    m_options.edgeWhichColor = mode;
  }
  // Every TIN that has vertices is flagged for a full rebuild on each OK, whether or not an option
  // changed; empty ones are skipped.
  for (tinrec* tin : tnGetTins())
    if (tin->vertices.count > 0) tin->rebuildFlags = TIN_REBUILD_ALL;
  // Comes last, so that m_options already holds the chosen mode when the base class does its part.
  CPropertyPageZELT::OnOK();
}

void tnRegisterTinDisplayOptionsPage() {
  // Registers the kind with two callbacks: one tells whether a TIN root exists in the tree, the
  // other builds a new page on each call, bound to the getter of the display options.
  dpRegisterDisplayOptionsKind({kDispOptsTin, [] { return ptModuleRootExists(MK_TIN); }, [] {
                                  return std::make_unique<SingleRecordPage<CDlgDispOptsTIN, tinDisplayOptions>>(
                                      &tnGetDisplayOptions);
                                }});
}
