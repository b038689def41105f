/*
 * Asks for the name of a new scatter point set and the number of vertical subdivisions per layer.
 * Invalid name characters are removed while the user types, and OK is refused for an empty name or
 * a negative count. The caller's values change only when the dialog is accepted.
 */
#include "app/scatter/ui/DlgModflowLayersToScatter.h"

#include <QApplication>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum { IDD_MODFLOW_LAYERS_TO_SCATTER = 530, IDC_COUNT_LABEL = 4, IDC_NAME_LABEL = 5, IDC_COUNT = 6, IDC_NAME = 125 };

CStaticZELT* label(int id, const char* text, QWidget* parent) {
  auto* label = new CStaticZELT(id, parent);
  label->setText(text);
  return label;
}

}  // namespace

CDlgModflowLayersToScatter::CDlgModflowLayersToScatter(const std::string& name, int subdivisions, QWidget* parent)
    : CDialogZELT(IDD_MODFLOW_LAYERS_TO_SCATTER, parent),
      m_name(name),
      m_subdivisions(subdivisions),
      m_nameEdit(new CEditZELT(IDC_NAME, this)),
      m_count(new CEditZELTInt(IDC_COUNT, this)) {
  setWindowTitle("MODFLOW Layers -> Scatter Points");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label(IDC_NAME_LABEL, "New scatter point set name:", this));
  layout->addWidget(m_nameEdit);
  layout->addWidget(label(IDC_COUNT_LABEL, "Number of vertical subdivisions per layer:", this));
  layout->addWidget(m_count);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_nameEdit, &QLineEdit::textChanged, this, [this] { OnNameChanged(); });
}

void CDlgModflowLayersToScatter::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXText(dx, IDC_NAME, m_name);
  dlgDDXInt(dx, IDC_COUNT, m_subdivisions);
}

// setText() emits textChanged again, so this handler runs a second time on the shortened name and
// ends at the zero test once there is nothing left to remove.
void CDlgModflowLayersToScatter::OnNameChanged() {
  std::string name = m_nameEdit->text().toStdString();
  if (ptRemoveInvalidNameChars(name) == 0) return;
  ptWarnRemovedNameCharacter();
  m_nameEdit->setText(QString::fromStdString(name));
  m_nameEdit->setFocus();
}

// The checks read the controls rather than m_name and m_subdivisions. Each failure returns before
// the base OnOK and puts the focus on the field to correct. A count of 0 is accepted, -1 is not.
void CDlgModflowLayersToScatter::OnOK() {
  if (m_nameEdit->text().isEmpty()) {
    utMessage(MSG_WARNING, "The Scatter Set needs a name");
    m_nameEdit->setFocus();
    return;
  }
  if (m_count->GetInt() < 0) {
    utMessage(MSG_WARNING, "The number of vertical subdivisions per layer must be 0 or more.");
    m_count->setFocus();
    return;
  }
  CDialogZELT::OnOK();
}

// On any result but OK it returns before the project is flagged, leaving both arguments as they
// were.
bool scRunModflowLayersDialog(std::string& name, int& subdivisions) {
  CDlgModflowLayersToScatter dialog(name, subdivisions, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  setProjectModifiedFlags(0x1, 1);
  name = dialog.m_name;
  subdivisions = dialog.m_subdivisions;
  return true;
}
