/*
 * Builds the "Solid" display options page and moves a copy of the options between the record and
 * the controls. ExchangeRecord has to fill m_options before OnInitDialog shows it, and takes the
 * result back after OnOK. DoDataExchange covers the edge and face settings, while the colour mode
 * is carried by hand in OnInitDialog and OnOK.
 */
#include "geom/solid/records/ui/DlgDispOptsSolid.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/solid/records/Solid.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDC_FACES = 8, IDC_COLOR_MODE = 1778, IDC_EDGES = 2185, IDC_EDGE_COLOR = 2226 };

}  // namespace

CDlgDispOptsSolid::CDlgDispOptsSolid(QWidget* parent) : CPropertyPageZELT(290, parent) {
  SetPageTitle("Solid");
  auto* grid = new QGridLayout;
  grid->addWidget(new CToggleBoxZELT("Solid edges", IDC_EDGES, this), 0, 0);
  grid->addWidget(new CColorButtonLine(IDC_EDGE_COLOR, this), 0, 1);
  grid->addWidget(new QLabel("Color:", this), 1, 0);
  auto* mode = new CComboBoxZELT(IDC_COLOR_MODE, this);
  // The row number is the stored value of edgeColorMode, so the order of these texts must match
  // the edge colour constants.
  for (const char* text : {"Auto", "Specified", "Material"}) mode->AddString(text);
  grid->addWidget(mode, 1, 1);
  grid->addWidget(new CToggleBoxZELT("Solid faces", IDC_FACES, this), 2, 0);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  // Connected after the rows are added, because inserting the first row already changes a
  // QComboBox's current index.
  connect(mode, &QComboBox::currentIndexChanged, this, [this] { EnableControls(); });
}

void CDlgDispOptsSolid::ExchangeRecord(DisplayOptionsDirection direction, solidDisplayOptions& record) {
  if (direction == kToDialog)
    m_options = record;
  else
    record = m_options;
}

bool CDlgDispOptsSolid::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  qobject_cast<QComboBox*>(kitDialogItem(this, IDC_COLOR_MODE))->setCurrentIndex(m_options.edgeColorMode);
  // Needed although the combo box is connected: setting an index that is already current, such as
  // 0, emits no signal.
  EnableControls();
  return true;
}

void CDlgDispOptsSolid::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttLine(dx, IDC_EDGE_COLOR, IDC_EDGES, m_options.edges);
  // The exchange works on a plain byte, so the option passes through a local; when loading, SetOn
  // just writes the same state back.
  unsigned char faces = m_options.faces.IsOn();
  dlgDDXCheckByte(dx, IDC_FACES, faces);
  m_options.faces.SetOn(faces);
}

void CDlgDispOptsSolid::EnableControls() {
  const int mode = qobject_cast<QComboBox*>(kitDialogItem(this, IDC_COLOR_MODE))->currentIndex();
  dlgEnableItem(this, IDC_EDGE_COLOR, mode != kSolidEdgeMaterial);
}

void CDlgDispOptsSolid::OnOK() {
  m_options.edgeColorMode = qobject_cast<QComboBox*>(kitDialogItem(this, IDC_COLOR_MODE))->currentIndex();
  soSetAllSolidDisplayFlags();
  CPropertyPageZELT::OnOK();
}

void soRegisterSolidDisplayOptionsPage() {
  dpRegisterDisplayOptionsKind({kDispOptsSolid, [] { return soGetFirstSolid() != nullptr; }, [] {
                                  return std::make_unique<SingleRecordPage<CDlgDispOptsSolid, solidDisplayOptions>>(
                                      &soGetDisplayOptions);
                                }});
}
