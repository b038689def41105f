/*
 * Puts two coordinate pages side by side and, on OK, checks and commits both and then sets the
 * local transform. The project's own side starts locked behind an edit check box, while the other
 * side is open from the start and its box is hidden. Owners fill both page records before the
 * dialog opens and read them after it has returned 1.
 */
#include "gis/coords/ui/DlgCoordConvOpts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "gis/coords/CheckConvertible.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/LocalTransform.h"
#include "gis/coords/ui/CoordTabs.h"
#include "gis/coords/ui/DlgCoord.h"
#include "gis/coords/ui/WizardButtons.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum {
  IDC_FROM_TABS = 2550, IDC_TO_TABS = 2551, IDC_CANVAS = 2553, IDC_FROM_TITLE = 2554, IDC_TO_TITLE = 2555,
  IDC_EDIT_FROM = 22, IDC_EDIT_TO = 21,
};

QString withName(const char* format, const std::string& name) {
  return QString::fromStdString(format).arg(QString::fromStdString(name));
}

}  // namespace

CDlgCoordConvOpts::CDlgCoordConvOpts(double xmin, double xmax, double ymin, double ymax, bool project,
                                     const std::string& objectName, QWidget* parent)
    : CDialogZELT(361, parent),
      convertProject(project),
      m_objectName(objectName),
      m_from(new CCoordTabs(this)),
      m_to(new CCoordTabs(this)) {
  setWindowTitle("Coordinate Transformation");
  setKitControlId(m_from, IDC_FROM_TABS);
  setKitControlId(m_to, IDC_TO_TABS);
  // CCoordTabs builds its page as a target, so the source side's flag is cleared here, before the
  // page's OnInitDialog reads it.
  FromPage().isTargetSystem = 0;
  for (CDlgCoord* page : {&FromPage(), &ToPage()}) page->SetDataExtents(xmin, xmax, ymin, ymax);
  auto* columns = new QGridLayout;
  const struct {
    const char* group;
    int titleId, checkId;
    CCoordTabs* tabs;
    int column;
    QCheckBox** check;
  } sides[] = {{"Convert From...", IDC_FROM_TITLE, IDC_EDIT_FROM, m_from, 0, &m_editFrom},
               {"Convert To...", IDC_TO_TITLE, IDC_EDIT_TO, m_to, 2, &m_editTo}};
  for (const auto& side : sides) {
    auto* group = new QGroupBox(side.group, this);
    auto* inside = new QVBoxLayout(group);
    auto* title = new QLabel(group);
    setKitControlId(title, side.titleId);
    inside->addWidget(title);
    auto* check = new CToggleBoxZELT("", side.checkId, group);
    inside->addWidget(check);
    *side.check = check;
    inside->addWidget(side.tabs, 1);
    columns->addWidget(group, 0, side.column);
    // The lambda outlives this constructor and its sides array, so it captures a copy of the
    // pointer.
    CCoordTabs* tabs = side.tabs;
    connect(check, &QAbstractButton::clicked, this, [this, tabs](bool on) { EnablePage(tabs, on); });
  }
  auto* canvas = new QLabel("-->", this);
  setKitControlId(canvas, IDC_CANVAS);
  columns->addWidget(canvas, 0, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(csWizardButtonRow(this, "OK"));
  // Back is reported through backPressed, which the wizard reads when DoModal did not return 1.
  csBindWizardBack(this, backPressed);
}

CDlgCoord& CDlgCoordConvOpts::FromPage() { return m_from->Page(); }
CDlgCoord& CDlgCoordConvOpts::ToPage() { return m_to->Page(); }

// Unlocking lays the page out again so that controls its kind fixes, such as the ellipsoid of a
// datum, come up disabled.
void CDlgCoordConvOpts::EnablePage(CCoordTabs* tabs, bool enable) {
  tabs->setEnabled(enable);
  if (enable) tabs->Page().UpdateForKind(false);
}

// Both tabs are attached before the base call. The starting lock is applied by calling EnablePage
// directly, because setChecked does not emit the clicked signal the boxes are connected to.
bool CDlgCoordConvOpts::OnInitDialog() {
  m_from->Attach();
  m_to->Attach();
  CDialogZELT::OnInitDialog();
  csShowWizardStep2(this, isStep2, "Coordinate Transformation", "Coordinate Transformation - Step 2");
  (convertProject ? m_editTo : m_editFrom)->hide();
  (convertProject ? m_editFrom : m_editTo)->setChecked(false);
  // The side that is the project's own system stays as it is unless the user asks to edit it.
  EnablePage(convertProject ? m_from : m_to, false);
  dlgSetItemText(this, IDC_TO_TITLE, "Project Coordinate System");
  m_editTo->setText("Edit project coordinate system");
  if (convertProject) {
    dlgSetItemText(this, IDC_FROM_TITLE, "Project Coordinate System");
    m_editFrom->setText("Edit project coordinate system");
  } else {
    dlgSetItemText(this, IDC_FROM_TITLE, withName("%1 Coordinate System", m_objectName));
    m_editFrom->setText(withName("Edit %1 coordinate system", m_objectName));
  }
  return true;
}

void CDlgCoordConvOpts::OnOK() {
  // The check works on committed copies, so a refusal keeps the dialog open with the pages'
  // relative zone indexes unchanged.
  if (!csCheckConvertible(FromPage().CommittedSystem(), ToPage().CommittedSystem())) return;
  FromPage().commit();
  ToPage().commit();
  // Runs after both commits because commit turns a geographic side's units into degrees; the angle
  // and offsets already in csLocalTransform are passed on.
  csSetLocalTransform(ToPage().system.horizUnits, FromPage().system.horizUnits, csLocalTransform.angle,
                      csLocalTransform.tx, csLocalTransform.ty, csLocalTransform.tz);
  CDialogZELT::OnOK();
}
