/*
 * Builds the MODAEM display page and moves its values between the controls and m_options. The
 * constructor creates the controls and connects their clicks, OnInitDialog sets the limits and the
 * first enabled state, and DoDataExchange carries the values in both directions. Clicks that
 * affect the contours are remembered in m_changed, which OnOK passes on to the background mesh.
 */
#include "models/modaem/ui/CDlgAemDisplay.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <limits>

#include "core/drawing/ui/DispAttExchange.h"
#include "data/tree/TreeKinds.h"
#include "display/ui/ContourOptionsCommand.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemDisplayItems.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ButtonZELT.h"

CDlgAemDisplay::CDlgAemDisplay(QWidget* parent) : CPropertyPageZELT(4507, parent) {
  SetPageTitle("MODAEM");
  auto* rows = new QGridLayout(this);
  int row = 0;
  // Both helpers fill one grid row and advance the shared row counter, so the order of the calls
  // below is the order on the page.
  const auto checked = [&](int id, const char* text, QWidget* button) {
    rows->addWidget(new CToggleBoxZELT(text, id, this), row, 0);
    if (button) rows->addWidget(button, row, 1);
    ++row;
  };
  const auto labelled = [&](const char* text, QWidget* edit, const char* units) {
    rows->addWidget(new QLabel(text, this), row, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(edit);
    if (units) line->addWidget(new QLabel(units, this));
    rows->addLayout(line, row++, 1);
  };
  checked(IDC_PATHLINES, "Pathlines", new CColorButtonLine(IDC_PATHLINES_COLOR, this));
  labelled("Maximum tracking time:", new CEditZELTFloat(IDC_MAX_TIME, this), "(time units)");
  checked(IDC_ARROWS, "Direction arrows", new CColorButtonLine(IDC_ARROWS_COLOR, this));
  labelled("Length:", new CEditZELTInt(IDC_ARROW_LENGTH, this), "(pixels)");
  labelled("Time interval:", new CEditZELTFloat(IDC_ARROW_INTERVAL, this), "(time units)");
  checked(IDC_DRY_WELLS, "Dry wells", new CColorButtonSymbol(IDC_DRY_WELLS_COLOR, this));
  checked(IDC_REF_POINT, "Reference point", new CColorButtonSymbol(IDC_REF_POINT_COLOR, this));
  auto* options = new CButtonZELT("Options...", IDC_CONTOUR_OPTIONS, this);
  checked(IDC_CONTOURS, "Contours", options);
  checked(IDC_MAP_ELEVATIONS, "Map elevations", nullptr);
  checked(IDC_NODE_VALUES, "Node values", nullptr);
  checked(IDC_BACKGROUND_MESH, "Background mesh", nullptr);
  labelled("Mesh density factor:", new CEditZELTInt(IDC_MESH_DENSITY, this), nullptr);

  // A click counts as a change even if a second one restores the old state. The controls are
  // looked up by id, so they must exist before these connections are made.
  for (int id : {IDC_CONTOURS, IDC_MAP_ELEVATIONS})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { m_changed = true; });
  // "Contours" is in both loops, so one click on it runs both handlers.
  for (int id : {IDC_CONTOURS, IDC_PATHLINES, IDC_ARROWS})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { updateEnabled(); });
  connect(options, &QAbstractButton::clicked, this, [this] { onContourOptions(); });
}

bool CDlgAemDisplay::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // Times may not be negative; the upper end is left open as far as a double reaches.
  for (int id : {IDC_MAX_TIME, IDC_ARROW_INTERVAL})
    static_cast<CEditZELTFloat*>(kitDialogItem(this, id))->SetDoubleRange(0.0, std::numeric_limits<double>::max());
  // Loading a value into a check box emits no clicked signal, so the first state has to be set
  // here.
  updateEnabled();
  return true;
}

void CDlgAemDisplay::DoDataExchange(CDataExchange& dx) {
  MapModaemBcDisplay& d = m_options;
  // The line and symbol exchanges take two ids, the button for the look and the check box for
  // visibility, and keep both in one display attribute.
  DDX_DispAttLine(dx, IDC_PATHLINES_COLOR, IDC_PATHLINES, aemPathlineAtt(d));
  DDX_DispAttLine(dx, IDC_ARROWS_COLOR, IDC_ARROWS, aemArrowAtt(d));
  DDX_DispAttSymbol(dx, IDC_DRY_WELLS_COLOR, IDC_DRY_WELLS, aemDryWellAtt(d));
  DDX_DispAttSymbol(dx, IDC_REF_POINT_COLOR, IDC_REF_POINT, aemRefPointAtt(d));
  dlgDDXCheckByte(dx, IDC_CONTOURS, aemDisplayFlag(kAemContours, d));
  dlgDDXCheckByte(dx, IDC_MAP_ELEVATIONS, aemDisplayFlag(kAemMapElevations, d));
  dlgDDXCheckByte(dx, IDC_NODE_VALUES, aemDisplayFlag(kAemNodeValues, d));
  dlgDDXCheckByte(dx, IDC_BACKGROUND_MESH, aemDisplayFlag(kAemBackgroundMesh, d));
  dlgDDXInt(dx, IDC_MESH_DENSITY, aemDisplayCount(kAemMeshDensity, d));
  dlgDDXInt(dx, IDC_ARROW_LENGTH, aemDisplayCount(kAemArrowLength, d));
  dlgDDXDouble(dx, IDC_MAX_TIME, aemDisplayTime(kAemMaxTrackingTime, d), -1);
  dlgDDXDouble(dx, IDC_ARROW_INTERVAL, aemDisplayTime(kAemArrowInterval, d), -1);
}

// Settings of an item that is switched off are disabled but keep their values. The colour and
// symbol buttons are not handled here.
void CDlgAemDisplay::updateEnabled() {
  dlgEnableItem(this, IDC_MAX_TIME, dlgIsChecked(this, IDC_PATHLINES));
  dlgEnableItem(this, IDC_CONTOUR_OPTIONS, dlgIsChecked(this, IDC_CONTOURS));
  const bool arrows = dlgIsChecked(this, IDC_ARROWS);
  dlgEnableItem(this, IDC_ARROW_LENGTH, arrows);
  dlgEnableItem(this, IDC_ARROW_INTERVAL, arrows);
}

void CDlgAemDisplay::onContourOptions() {
  // Passes the box as it stands on the page, since it may differ from the flag in m_options until
  // the next exchange.
  if (cnContourOptions(dlgIsChecked(this, IDC_CONTOURS) ? 1 : 0, MK_MAP)) m_changed = true;
}

void CDlgAemDisplay::OnOK() {
  // True when no contour setting was touched, false otherwise. Changes to pathlines, arrows or the
  // mesh density do not set m_changed and so have no effect here.
  aemGetBackgroundMesh().SetContoursValid(!m_changed);
  CPropertyPageZELT::OnOK();
  // Flags the attributes in the page's own copy; the map's record is written by the Exchange of
  // AemDisplayPages.
  for (EDispAtt* att : std::initializer_list<EDispAtt*>{&aemPathlineAtt(m_options), &aemArrowAtt(m_options),
                                                        &aemDryWellAtt(m_options), &aemRefPointAtt(m_options)})
    att->SetDirty(1);
}
