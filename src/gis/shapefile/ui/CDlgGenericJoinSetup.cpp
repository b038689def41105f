/*
 * Lets the user pair a key field of a layer with one of another table, choose what data to bring
 * over, and start the join. The constructor lays out the controls and connects their signals;
 * OnInitDialog then fills the lists from both tables and sets the defaults. A change of layer key
 * moves the table key through FollowLayerKey, and the check box switches the data field controls.
 * OnOK turns the combo positions into an EDbaseJoin and hands it to giJoinTable.
 */
#include "gis/shapefile/ui/CDlgGenericJoinSetup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/text/PathParts.h"
#include "gis/shapefile/DbaseJoin.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileDbase.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "wingui/os/ui/QtDesktop.h"

namespace {
// The labels have no member pointers: OnInitDialog and OnAllFieldsClicked reach them by these ids,
// so each id must be set on its label with idLabel.
enum {
  IDD_JOIN_TABLE = 4477, IDC_LAYER_NAME = 2087, IDC_TABLE_NAME = 2468, IDC_LAYER_KEY = 1752, IDC_TABLE_KEY = 2090,
  IDC_ALL_FIELDS = 1699, IDC_DATA_LABEL = 2092, IDC_DATA_FIELD = 2091,
};

QLabel* idLabel(const QString& text, int id, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  setKitControlId(label, id);
  return label;
}

void fill(CComboBoxZELT* combo, const std::vector<std::string>& names) {
  combo->clear();
  for (const std::string& name : names) combo->AddString(QString::fromStdString(name));
}
}  // namespace

CDlgGenericJoinSetup::CDlgGenericJoinSetup(EShapefile& layer, const std::string& tablePath, QWidget* parent)
    : CDialogZELT(IDD_JOIN_TABLE, parent), m_layer(&layer), m_tablePath(tablePath),
      m_layerKey(new CComboBoxZELT(IDC_LAYER_KEY, this)), m_tableKey(new CComboBoxZELT(IDC_TABLE_KEY, this)),
      m_dataField(new CComboBoxZELT(IDC_DATA_FIELD, this)),
      m_allFields(new CToggleBoxZELT("Join All Data Fields", IDC_ALL_FIELDS, this)) {
  setWindowTitle("Join Table");
  auto* names = new QGridLayout;
  names->addWidget(new QLabel("Layer:", this), 0, 0);
  names->addWidget(idLabel("shapefile.shp", IDC_LAYER_NAME, this), 0, 1);
  names->addWidget(new QLabel("Table:", this), 1, 0);
  names->addWidget(idLabel("table.dbf", IDC_TABLE_NAME, this), 1, 1);
  auto* group = new QGroupBox("Join Fields", this);
  auto* fields = new QGridLayout(group);
  fields->addWidget(new QLabel("Shapefile Join Field:", group), 0, 0);
  fields->addWidget(m_layerKey, 0, 1);
  fields->addWidget(new QLabel("Table Join Field:", group), 1, 0);
  fields->addWidget(m_tableKey, 1, 1);
  fields->addWidget(m_allFields, 2, 0, 1, 2);
  fields->addWidget(idLabel("Table Data Field:", IDC_DATA_LABEL, group), 3, 0);
  fields->addWidget(m_dataField, 3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(names);
  layout->addWidget(group);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_allFields, &QAbstractButton::clicked, this, [this] { OnAllFieldsClicked(); });
  connect(m_layerKey, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { FollowLayerKey(); });
}

bool CDlgGenericJoinSetup::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  dlgSetItemText(this, IDC_LAYER_NAME, QString::fromStdString(ouGetFileName(m_layer->GetPath())));
  dlgSetItemText(this, IDC_TABLE_NAME, QString::fromStdString(ouGetFileName(m_tablePath)));
  {
    // Filling and selecting would otherwise run FollowLayerKey for passing selections while the
    // table key list is still empty. The explicit call further down does it once, when both lists
    // are ready.
    const QSignalBlocker quiet(m_layerKey);
    fill(m_layerKey, EShapefileDbase(*m_layer).GetOwnFieldNames());
    m_layerKey->setCurrentIndex(0);
    // The last field named exactly "MUID" stays selected.
    for (int i = 0; i < m_layerKey->count(); ++i)
      if (m_layerKey->itemText(i) == "MUID") m_layerKey->setCurrentIndex(i);
  }
  const std::vector<std::string> tableNames = EShapefileDbase(m_tablePath).GetOwnFieldNames();
  fill(m_tableKey, tableNames);
  fill(m_dataField, tableNames);
  m_tableKey->setCurrentIndex(0);
  // A leading "MUID" is passed over as the likely key: fields "MUID", "HK" select index 1, while
  // "MUID" alone or "ID", "HK" select index 0.
  m_dataField->setCurrentIndex(tableNames.size() >= 2 && tableNames.front() == "MUID" ? 1 : 0);
  FollowLayerKey();
  m_allFields->setChecked(false);
  // setChecked does not emit clicked, so the handler is called here to bring the data field
  // controls into step with the box.
  OnAllFieldsClicked();
  return true;
}

void CDlgGenericJoinSetup::OnAllFieldsClicked() {
  const bool all = m_allFields->isChecked();
  dlgEnableItem(this, IDC_DATA_LABEL, !all);
  m_dataField->setEnabled(!all);
}

// This is a prefix test, not equality: for the key "ID", a table field "Idx" wins over a later
// "ID". When no name matches, the selection stays as it was.
void CDlgGenericJoinSetup::FollowLayerKey() {
  const QString key = m_layerKey->currentText();
  for (int i = 0; i < m_tableKey->count(); ++i) {
    if (m_tableKey->itemText(i).startsWith(key, Qt::CaseInsensitive)) {
      m_tableKey->setCurrentIndex(i);
      return;
    }
  }
}

void CDlgGenericJoinSetup::OnOK() {
  EDbaseJoin join;
  join.tablePath = m_tablePath;
  join.layerKeyField = m_layerKey->currentIndex();
  join.tableKeyField = m_tableKey->currentIndex();
  // Positions in the combos serve as field numbers, so the lists must keep the order of
  // GetOwnFieldNames; -1 stands for all data fields.
  join.dataField = m_allFields->isChecked() ? -1 : m_dataField->currentIndex();
  giJoinTable(*m_layer, join);
  CDialogZELT::OnOK();
}

void giRunJoinSetup(EShapefile& layer, const std::string& tablePath) {
  CDlgGenericJoinSetup dialog(layer, tablePath, ouQtMainWindow());
  dialog.DoModal();
}
