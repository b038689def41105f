/*
 * Lets the user pick a feature layer, a selection method and a where clause, and hands them back
 * as an aoAttributeQuery without running it. The combo lists feature layers only, so
 * m_layerIndexes translates its rows into map positions for both ShowFields and OnOK. Those
 * positions are recorded when the dialog opens, so the map's layers must not be reordered or
 * removed while it is open.
 */
#include "gis/map/ui/CDlgArcGISSelectByAttributes.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "gis/map/GisMap.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"

namespace {
// The dialog has no template of its own: no position memory, no hints.
enum { IDC_QUERY_LAYER = 4611, IDC_QUERY_METHOD = 4612 };
}  // namespace

CDlgArcGISSelectByAttributes::CDlgArcGISSelectByAttributes(aoMap& map, QWidget* parent)
    : CDialogZELT(-1, parent), m_map(&map), m_layer(new CComboBoxZELT(IDC_QUERY_LAYER, this)),
      m_method(new CComboBoxZELT(IDC_QUERY_METHOD, this)), m_fields(new QListWidget(this)),
      m_where(new QLineEdit(this)) {
  setWindowTitle("Select By Attributes");
  auto* form = new QFormLayout;
  form->addRow("Layer:", m_layer);
  form->addRow("Method:", m_method);
  form->addRow("Fields:", m_fields);
  form->addRow("WHERE:", m_where);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_layer, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ShowFields(); });
  // A double click puts the field's name into the clause.
  connect(m_fields, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { m_where->insert(item->text() + " "); });
}

bool CDlgArcGISSelectByAttributes::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_method->clear();
  for (const char* method : {"Create a new selection", "Add to current selection", "Remove from current selection",
                             "Select from current selection"})
    m_method->AddString(method);
  m_method->setCurrentIndex(0);
  m_layerIndexes.clear();
  {
    // Adding the first layer would otherwise signal an index change and fill the fields too early.
    // The inner scope ends the silence before ShowFields is called and the user can switch layers.
    const QSignalBlocker quiet(m_layer);
    m_layer->clear();
    for (int i = 0; i < m_map->GetLayerCount(); ++i)
      if (m_map->GetLayer(i)->IsFeatureLayer()) {
        // Each index is stored together with its combo row: if only map layers 1 and 3 are feature
        // layers, the list is {1, 3} and combo row 1 means map layer 3.
        m_layerIndexes.push_back(i);
        m_layer->AddString(QString::fromStdString(m_map->GetLayer(i)->GetName()));
      }
    m_layer->setCurrentIndex(m_layerIndexes.empty() ? -1 : 0);
  }
  ShowFields();
  return true;
}

void CDlgArcGISSelectByAttributes::ShowFields() {
  m_fields->clear();
  const int row = m_layer->currentIndex();
  if (row < 0 || row >= static_cast<int>(m_layerIndexes.size())) return;
  for (const std::string& name : m_map->GetLayer(m_layerIndexes[row])->GetFieldNames())
    m_fields->addItem(QString::fromStdString(name));
}

void CDlgArcGISSelectByAttributes::OnOK() {
  const int row = m_layer->currentIndex();
  // With no feature layer to query, OK does nothing and the dialog stays open.
  if (row < 0 || row >= static_cast<int>(m_layerIndexes.size())) return;
  // The clause is passed on exactly as typed, even when empty.
  m_query = {m_method->currentIndex(), m_layerIndexes[row], m_where->text().toStdString()};
  CDialogZELT::OnOK();
}

bool giRunAttributeQuery(aoMap& map, aoAttributeQuery& query) {
  CDlgArcGISSelectByAttributes dialog(map);
  if (dialog.DoModal() != 1) return false;
  // Copied while the dialog still exists, since Query returns a reference into it. On cancel the
  // caller's query stays untouched.
  query = dialog.Query();
  return true;
}
