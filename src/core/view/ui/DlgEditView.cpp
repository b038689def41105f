/*
 * Shows and edits a view's direction, look-at point and size through public members that serve as
 * both input and output. The caller fills the members, opening the dialog copies them into the
 * controls, and OK copies the controls back. Until OK the members keep the caller's values, so
 * cancelled edits never reach them.
 */
#include "core/view/ui/DlgEditView.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/view/ui/ViewDialogParts.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {
enum { IDC_BEARING = 11, IDC_DIP = 35, IDC_X = 127, IDC_Y = 131, IDC_Z = 16, IDC_SIZE = 32, IDC_WIDTH = 311, IDC_HEIGHT = 312 };
}

CDlgEditView::CDlgEditView(QWidget* parent)
    : CDialogZELT(520, parent),
      m_bearing(new CEditZELTFloat(IDC_BEARING, this)),
      m_dip(new CEditZELTFloat(IDC_DIP, this)),
      m_x(new CEditZELTFloat(IDC_X, this)),
      m_y(new CEditZELTFloat(IDC_Y, this)),
      m_z(new CEditZELTFloat(IDC_Z, this)),
      m_size(new CEditZELTFloat(IDC_SIZE, this)),
      m_width(new CRadioButtonZELT("Width", IDC_WIDTH, this)),
      m_height(new CRadioButtonZELT("Height", IDC_HEIGHT, this)) {
  setWindowTitle("Edit View");
  // Qt's parent tree owns the controls: they start as children of the dialog, and each group's
  // layout makes them children of its box, so nothing here deletes them.
  auto* angle = new QGroupBox("View angle", this);
  auto* angleForm = new QFormLayout(angle);
  angleForm->addRow("Bearing:", m_bearing);
  angleForm->addRow("Dip:", m_dip);
  auto* point = new QGroupBox("Look at point", this);
  auto* pointForm = new QFormLayout(point);
  pointForm->addRow("X:", m_x);
  pointForm->addRow("Y:", m_y);
  pointForm->addRow("Z:", m_z);
  auto* size = new QGroupBox("View size", this);
  auto* sizeRow = new QHBoxLayout(size);
  sizeRow->addWidget(m_width);
  sizeRow->addWidget(m_height);
  sizeRow->addWidget(m_size);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(angle);
  layout->addWidget(point);
  layout->addWidget(size);
  layout->addLayout(viewDialogButtonRow(this));
}

bool CDlgEditView::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_bearing->SetDouble(m_dBearing, -1);
  m_dip->SetDouble(m_dDip, -1);
  m_x->SetDouble(m_dX, -1);
  m_y->SetDouble(m_dY, -1);
  m_z->SetDouble(m_dZ, -1);
  // A size kind of 1 checks Height below; 0 or any other value checks Width.
  m_size->SetDouble(m_dSize, -1);
  (m_nSizeKind == 1 ? m_height : m_width)->setChecked(true);
  return true;
}

void CDlgEditView::OnOK() {
  m_dBearing = m_bearing->GetDouble();
  m_dDip = m_dip->GetDouble();
  m_dX = m_x->GetDouble();
  m_dY = m_y->GetDouble();
  m_dZ = m_z->GetDouble();
  m_dSize = m_size->GetDouble();
  m_nSizeKind = m_height->isChecked() ? 1 : 0;
  // Runs last, so the members already hold the new values when the base class handles OK.
  CDialogZELT::OnOK();
}
