/*
 * Copies the identified features into a two-column tree, feature entries on top and field values
 * as their children, and shows it modally. The tree owns its items and keeps only text, so the
 * dialog does not need the feature list after construction.
 */
#include "gis/map/ui/CDlgArcGISIdentify.h"

#include <QHBoxLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "wingui/os/GuiThreadCall.h"

CDlgArcGISIdentify::CDlgArcGISIdentify(const std::vector<aoIdentifiedFeature>& features, QWidget* parent)
    : CDialogZELT(-1, parent), m_results(new QTreeWidget(this)) {
  setWindowTitle("Identify Results");
  m_results->setColumnCount(2);
  m_results->setHeaderLabels({"Field", "Value"});
  for (const aoIdentifiedFeature& feature : features) {
    auto* entry = new QTreeWidgetItem(m_results, {QString::fromStdString(feature.layer), QString::number(feature.id)});
    for (const aoFieldValue& field : feature.fields)
      new QTreeWidgetItem(entry, {QString::fromStdString(field.name), QString::fromStdString(field.value)});
    entry->setExpanded(true);
  }
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* close = new CButtonZELT("Close", IDC_KIT_OK, this);
  close->setDefault(true);
  row->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_results);
  layout->addLayout(row);
}

void giShowIdentifyResults(const std::vector<aoIdentifiedFeature>& features) {
  // The list is captured by reference, so it has to stay alive until the dialog has closed and the
  // lambda has returned.
  ouCallInGuiThread([&features] { return CDlgArcGISIdentify(features).DoModal(); });
}
