/*
 * Collects a spatial selection query from its controls and runs it on each Apply. The layer list
 * is taken once in the constructor, and its shared pointers keep the layers alive while the dialog
 * is open. Target rows, source combo rows and m_layers share one numbering, which lets Query pass
 * plain indexes along with that list. The source and relation combos drive the labels, the buffer
 * box and the distance field.
 */
#include "gis/map/ui/CDlgArcGISQueryLocation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "gis/map/GisLayer.h"
#include "gis/map/SelectByLocation.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_SELECT_BY_LOCATION = 155, IDC_METHOD = 1433, IDC_TARGETS = 1434, IDC_RELATION = 1435, IDC_SOURCE = 1436,
  IDC_USE_SELECTED = 1437, IDC_COUNT = 1438, IDC_BUFFER = 1439, IDC_SOURCE_NAME = 1440, IDC_DISTANCE = 1441,
  IDC_APPLY = 2537, IDC_CLOSE = 1,
};

// The largest finite double, so the distance field has in effect no upper limit.
constexpr double kLargestDistance = 1.7976931348623157e308;

}  // namespace

CDlgArcGISQueryLocation::CDlgArcGISQueryLocation(aoMap& map, QWidget* parent)
    : CDialogZELT(IDD_SELECT_BY_LOCATION, parent), m_layers(aoLocationLayers(map)),
      m_method(new CComboBoxZELT(IDC_METHOD, this)), m_targets(new QListWidget(this)),
      m_relation(new CComboBoxZELT(IDC_RELATION, this)), m_source(new CComboBoxZELT(IDC_SOURCE, this)),
      m_useSelected(new QCheckBox("Use selected features", this)), m_count(new QLabel("(N selected features)", this)),
      m_buffer(new QCheckBox("Apply a buffer to the features in", this)),
      m_sourceName(new QLabel("layer name goes here", this)), m_distance(new CEditZELTFloat(IDC_DISTANCE, this)),
      m_apply(new CButtonZELT("Apply", IDC_APPLY, this)) {
  setWindowTitle("Select By Location");
  // Plain Qt widgets take no control id in their constructors, unlike the kit's controls, so
  // theirs are assigned here.
  setKitControlId(m_targets, IDC_TARGETS);
  setKitControlId(m_useSelected, IDC_USE_SELECTED);
  setKitControlId(m_count, IDC_COUNT);
  setKitControlId(m_buffer, IDC_BUFFER);
  setKitControlId(m_sourceName, IDC_SOURCE_NAME);
  // The index of the chosen text is what Query passes on as the method, so the order of these
  // texts is part of the query's meaning.
  for (const char* text : {"select features from", "add to the currently selected features in",
                           "remove from the currently selected features in",
                           "select from the currently selected features in"})
    m_method->AddString(text);
  // Order matters here as well: OnRelationChanged compares the index with kLocationWithinDistance,
  // and Query passes it on. Inserting a text before "are within a distance of", now at index 1,
  // would shift both.
  for (const char* text : {"intersect", "are within a distance of", "completely contain", "are completely within",
                           "have their center in", "share a line segment with", "touch the boundary of",
                           "are identical to", "are crossed by the outline of", "contain", "are contained by"})
    m_relation->AddString(text);
  auto* close = new CButtonZELT("Close", IDC_CLOSE, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("I want to:", this));
  layout->addWidget(m_method);
  layout->addWidget(new QLabel("the following layers:", this));
  layout->addWidget(m_targets, 1);
  layout->addWidget(new QLabel("that:", this));
  layout->addWidget(m_relation);
  layout->addWidget(new QLabel("the features in this layer:", this));
  layout->addWidget(m_source);
  auto* selected = new QHBoxLayout;
  selected->addWidget(m_useSelected);
  selected->addWidget(m_count, 1);
  layout->addLayout(selected);
  auto* buffer = new QHBoxLayout;
  buffer->addWidget(m_buffer);
  buffer->addWidget(m_sourceName, 1);
  layout->addLayout(buffer);
  auto* distance = new QHBoxLayout;
  distance->addWidget(new QLabel("of:", this));
  distance->addWidget(m_distance, 1);
  layout->addLayout(distance);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_apply);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // Connected after the combos were filled, since the first text added to an empty combo already
  // changes its index and would call the slots early.
  connect(m_apply, &QPushButton::clicked, this, [this] { OnApply(); });
  connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { OnSourceLayerChanged(); });
  connect(m_relation, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { OnRelationChanged(); });
  // clicked reports user clicks but not setChecked, so code that changes the box has to update the
  // distance field itself, as OnInitDialog and OnRelationChanged do.
  connect(m_buffer, &QCheckBox::clicked, this, [this] { m_distance->setEnabled(m_buffer->isChecked()); });
}

bool CDlgArcGISQueryLocation::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Both combos stay silent until this function returns. Otherwise clearing and refilling the
  // source would run OnSourceLayerChanged midway; it is called once at the end instead.
  const QSignalBlocker quietSource(m_source), quietRelation(m_relation);
  m_method->setCurrentIndex(0);
  m_relation->setCurrentIndex(0);
  m_useSelected->setChecked(false);
  m_buffer->setChecked(false);
  m_distance->SetDoubleRange(0.0, kLargestDistance);
  m_distance->SetDouble(0.0, 3);
  m_count->setText("(0 features selected)");
  m_sourceName->setText("layer");
  m_distance->setEnabled(m_buffer->isChecked());
  m_source->clear();
  m_targets->clear();
  // One row per layer goes into both lists in m_layers order. Sorting or skipping rows in either
  // would make the indexes in the query point at the wrong layers.
  for (const std::shared_ptr<aoLayer>& layer : m_layers) {
    const QString name = QString::fromStdString(layer->GetName());
    m_source->AddString(name);
    auto* row = new QListWidgetItem(name, m_targets);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    // An item shows a check box only once it has a check state, so setting Unchecked is what makes
    // the box appear.
    row->setCheckState(Qt::Unchecked);
  }
  if (m_targets->count() > 0) m_targets->setCurrentRow(0);
  m_source->setCurrentIndex(m_layers.empty() ? -1 : 0);
  OnSourceLayerChanged();
  return true;
}

void CDlgArcGISQueryLocation::OnSourceLayerChanged() {
  const int row = m_source->currentIndex();
  // With no layers the index is -1 and the neutral texts set by OnInitDialog remain.
  if (row < 0 || row >= static_cast<int>(m_layers.size())) return;
  const aoLayer& layer = *m_layers[static_cast<std::size_t>(row)];
  m_sourceName->setText(QString::fromStdString(layer.GetName()));
  m_count->setText(QString("(%1 features selected)").arg(layer.GetSelectionCount()));
}

void CDlgArcGISQueryLocation::OnRelationChanged() {
  // Choosing the distance relation ticks the buffer and opens the distance field; going on to
  // "intersect" unticks it again. The user can still tick the box by hand for other relations.
  m_buffer->setChecked(m_relation->currentIndex() == kLocationWithinDistance);
  m_distance->setEnabled(m_buffer->isChecked());
}

// Reads the controls without checking them: with rows 0 and 2 ticked, targets is {0, 2}; with no
// layers, source is -1 and targets is empty. The distance is filled in even when buffer is false.
aoLocationQuery CDlgArcGISQueryLocation::Query() const {
  aoLocationQuery query;
  query.method = m_method->currentIndex();
  for (int row = 0; row < m_targets->count(); ++row)
    if (m_targets->item(row)->checkState() == Qt::Checked) query.targets.push_back(row);
  query.relationChoice = m_relation->currentIndex();
  query.source = m_source->currentIndex();
  query.useSelected = m_useSelected->isChecked();
  query.buffer = m_buffer->isChecked();
  query.distance = m_distance->GetDouble();
  return query;
}

void CDlgArcGISQueryLocation::OnApply() {
  aoApplyLocationQuery(m_layers, Query());
}

void giRunSelectByLocation(aoMap& map) { CDlgArcGISQueryLocation(map).DoModal(); }
