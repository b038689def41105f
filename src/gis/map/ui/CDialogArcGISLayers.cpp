/*
 * Shows a list of layers with check marks and applies them on OK. The base class builds the
 * controls and supplies FillRows and ApplyRows; the Delete, Select and Visible classes pass their
 * variant to these from OnInitDialog and OnOK. The content comes from aoFillLayerList, and the
 * checks go back through aoApplyLayerList in the same row order. giRunLayerList picks the class
 * for a variant and runs it modally.
 */
#include "gis/map/ui/CDialogArcGISLayers.h"

#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "gis/map/LayerLists.h"
#include "platform/UserInterface.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListCtrlZELT.h"

namespace {
enum { IDD_LAYERS = 138, IDC_LAYER_LIST = 1304, IDC_CHECK_ALL = 2316, IDC_UNCHECK_ALL = 2317 };
}  // namespace

// The controls are children of the dialog, so Qt deletes them with it. The button handlers use the
// dialog as context object and are disconnected when it is destroyed.
CDialogArcGISLayers::CDialogArcGISLayers(QWidget* parent)
    : CDialogZELT(IDD_LAYERS, parent), m_list(new CListCtrlZELT(IDC_LAYER_LIST, this)),
      m_checkAll(new QPushButton("Check All", this)), m_uncheckAll(new QPushButton("Uncheck All", this)) {
  m_nPosMemory = POS_MEMORY_POSITION;
  setWindowTitle("Layers");
  setKitControlId(m_checkAll, IDC_CHECK_ALL);
  setKitControlId(m_uncheckAll, IDC_UNCHECK_ALL);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_checkAll);
  buttons->addWidget(m_uncheckAll);
  buttons->addStretch();
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  ok->setDefault(true);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_list);
  layout->addLayout(buttons);
  connect(m_checkAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
  connect(m_uncheckAll, &QPushButton::clicked, this, [this] { CheckAll(false); });
}

// The base dialog is not meant to be shown: it reports an error and closes itself. A derived class
// has to override this and call FillRows instead.
bool CDialogArcGISLayers::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  utMessage(MSG_ERROR, "Call the classes derived from this one!!!");
  setWindowTitle("ERROR");
  EndDialog(0);
  return true;
}

void CDialogArcGISLayers::CheckAll(bool checked) {
  for (int i = 0; i < m_list->count(); ++i) m_list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// One entry for each row that FillRows inserted, in that order, so entry i belongs to row i of the
// filled content.
std::vector<bool> CDialogArcGISLayers::RowChecks() const {
  std::vector<bool> checks;
  for (int i = 0; i < m_rowCount; ++i) checks.push_back(m_list->item(i)->checkState() == Qt::Checked);
  return checks;
}

void CDialogArcGISLayers::FillRows(aoLayerListVariant variant) {
  // Names CDialogZELT outright, because going through this class's own OnInitDialog would show the
  // error and end the dialog.
  CDialogZELT::OnInitDialog();
  const aoLayerListContent content = aoFillLayerList(variant);
  setWindowTitle(QString::fromStdString(content.caption));
  // Old items are removed first, so that row i of the list is row i of the new content; RowChecks
  // depends on that match.
  m_list->clear();
  m_rowCount = static_cast<int>(content.rows.size());
  m_list->SetCheckBoxes(content.checkBoxes);
  for (int i = 0; i < m_rowCount; ++i) {
    m_list->InsertItem(i, QString::fromStdString(content.rows[i].name));
    m_list->item(i)->setCheckState(content.rows[i].checked ? Qt::Checked : Qt::Unchecked);
  }
}

void CDialogArcGISLayers::ApplyRows(aoLayerListVariant variant) {
  // The checks are read and applied while the list still stands, before the dialog is closed by
  // the next call.
  aoApplyLayerList(variant, RowChecks());
  CDialogZELT::OnOK();
}

bool CDialogArcGISLayersDelete::OnInitDialog() {
  FillRows(aoLayerListVariant::Delete);
  return true;
}
// Cancelling does not come through here, so the marks take effect only on OK.
void CDialogArcGISLayersDelete::OnOK() { ApplyRows(aoLayerListVariant::Delete); }

bool CDialogArcGISLayersSelect::OnInitDialog() {
  FillRows(aoLayerListVariant::Select);
  return true;
}
void CDialogArcGISLayersSelect::OnOK() { ApplyRows(aoLayerListVariant::Select); }

bool CDialogArcGISLayersVisible::OnInitDialog() {
  FillRows(aoLayerListVariant::Visible);
  return true;
}
void CDialogArcGISLayersVisible::OnOK() { ApplyRows(aoLayerListVariant::Visible); }

// True only when the dialog was closed with OK, by which time OnOK has already applied the checks;
// the caller has nothing left to carry out.
bool giRunLayerList(aoLayerListVariant variant) {
  switch (variant) {
    case aoLayerListVariant::Delete: return CDialogArcGISLayersDelete().DoModal() == IDOK;
    case aoLayerListVariant::Select: return CDialogArcGISLayersSelect().DoModal() == IDOK;
    case aoLayerListVariant::Visible: return CDialogArcGISLayersVisible().DoModal() == IDOK;
  }
  // Reached only for a value outside the three enumerators, in which case no dialog opens.
  return false;
}
