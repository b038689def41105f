/*
 * Carries the mesh set-up's choices through a modal dialog. runDialog copies them into the
 * dialog's members, the data exchange moves the merge flag and the angle between members and
 * controls, and after OK those two go back to the caller. The set-up code reaches the dialog
 * through the function pointer that feInstallMapTo2DMeshDialog hands over, so that call has to
 * come first.
 */
#include "map/edit/ui/DlgMapTo2DMesh.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "map/edit/MapTo2DMeshSetup.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_MAP_TO_2D_MESH = 1243, IDC_DATA_SET = 7, IDC_MERGE = 10, IDC_MIN_ANGLE = 2918, IDC_MIN_ANGLE_LABEL = 2920 };
constexpr int kMapTo2DMeshDecimals = 6;

bool runDialog(MapTo2DMeshChoices& choices) {
  CDlgMapTo2DMesh dialog(QApplication::activeWindow());
  dialog.m_dataSetNames = choices.dataSetNames;
  dialog.m_selected = choices.selectedIndex;
  dialog.m_dataSetNeeded = choices.dataSetNeeded;
  dialog.m_merge = choices.merge;
  dialog.m_minAngle = choices.minInteriorAngle;
  // The dialog edits its own copies, so any result other than 1 leaves the caller's choices as
  // they were.
  if (dialog.DoModal() != 1) return false;
  choices.merge = dialog.m_merge;
  choices.minInteriorAngle = dialog.m_minAngle;
  return true;
}

}  // namespace

CDlgMapTo2DMesh::CDlgMapTo2DMesh(QWidget* parent) : CDialogZELT(IDD_MAP_TO_2D_MESH, parent) {
  setWindowTitle("Map -> 2D Mesh");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  m_mergeBox = new CToggleBoxZELT("Merge after meshing", IDC_MERGE, this);
  grid->addWidget(m_mergeBox, 0, 0, 1, 2);
  auto* angleLabel = new QLabel("Min. interior angle:", this);
  setKitControlId(angleLabel, IDC_MIN_ANGLE_LABEL);
  grid->addWidget(angleLabel, 1, 0);
  m_angleEdit = new CEditZELTFloat(IDC_MIN_ANGLE, this);
  grid->addWidget(m_angleEdit, 1, 1);
  grid->addWidget(new QLabel("Data Set:", this), 2, 0);
  m_dataSet = new CComboBoxZELT(IDC_DATA_SET, this);
  grid->addWidget(m_dataSet, 2, 1);
  layout->addLayout(grid);
  layout->addLayout(kitHelpOkCancelRow(this));
  // Qt emits clicked for user clicks but not for setChecked, which is why OnInitDialog calls
  // UpdateControls itself.
  connect(m_mergeBox, &QCheckBox::clicked, this, [this] { UpdateControls(); });
}

bool CDlgMapTo2DMesh::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_dataSet->clear();
  for (const std::string& name : m_dataSetNames) m_dataSet->AddString(QString::fromStdString(name));
  // Set after the filling, because an empty list has no entry for the index to select.
  m_dataSet->setCurrentIndex(m_selected);
  UpdateControls();
  return true;
}

void CDlgMapTo2DMesh::UpdateControls() {
  // Asks the box and not m_merge, which still holds the old state until the next exchange.
  const bool merge = m_mergeBox->isChecked();
  dlgEnableItem(this, IDC_MIN_ANGLE, merge);
  dlgEnableItem(this, IDC_MIN_ANGLE_LABEL, merge);
  dlgEnableItem(this, IDC_DATA_SET, m_dataSetNeeded != 0);
}

void CDlgMapTo2DMesh::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The exchange helper works on a byte while the member is an int, hence the local copy in and
  // out; an m_merge of 5 goes in as 1.
  unsigned char merge = m_merge ? 1 : 0;
  dlgDDXCheckByte(dx, IDC_MERGE, merge);
  m_merge = merge;
  dlgDDXDouble(dx, IDC_MIN_ANGLE, m_minAngle, kMapTo2DMeshDecimals);
}

void feInstallMapTo2DMeshDialog() { feSetMapTo2DMeshDialog(runDialog); }
