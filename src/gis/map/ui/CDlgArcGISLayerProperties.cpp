/*
 * Shows a layer's settings and source details on tabs and writes the edited settings back on OK.
 * The constructor creates the controls whichever pages are asked for, and the page choice decides
 * only which become tabs and whether OnOK writes. The layer is held by plain pointer and must
 * outlive the dialog, which the modal giRunLayerProperties ensures for its caller's reference.
 */
#include "gis/map/ui/CDlgArcGISLayerProperties.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gis/map/GisLayer.h"
#include "uikit/ui/DialogButtons.h"

namespace {
// A layer that reports no extent gives "(none)". Numbers use Qt's default format of six
// significant digits, so 1234567.8 appears as 1.23457e+06.
QString extentText(const aoLayer& layer) {
  aoEnvelope box;
  if (!layer.GetExtent(box)) return "(none)";
  return QString("%1, %2 to %3, %4").arg(box.xmin).arg(box.ymin).arg(box.xmax).arg(box.ymax);
}
}  // namespace

CDlgArcGISLayerProperties::CDlgArcGISLayerProperties(aoLayer& layer, aoPropertyPages pages, QWidget* parent)
    : CDialogZELT(-1, parent), m_layer(&layer), m_shown(pages), m_pages(new QTabWidget(this)), m_name(new QLineEdit(QString::fromStdString(layer.GetName()), this)),
      m_visible(new QCheckBox("Show this layer", this)), m_selectable(new QCheckBox("Selectable", this)),
      m_transparency(new QSpinBox(this)) {
  setWindowTitle("Layer Properties");
  auto* general = new QWidget(m_pages);
  auto* generalForm = new QFormLayout(general);
  generalForm->addRow("Layer Name:", m_name);
  generalForm->addRow(m_visible);
  generalForm->addRow(m_selectable);
  m_transparency->setRange(0, 100);
  m_transparency->setSuffix(" %");
  generalForm->addRow("Transparency:", m_transparency);
  m_visible->setChecked(layer.IsVisible());
  m_selectable->setChecked(layer.IsSelectable());
  // The box is hidden for other layers but still exists, so OnOK repeats the IsFeatureLayer test
  // before writing its state.
  m_selectable->setVisible(layer.IsFeatureLayer());
  m_transparency->setValue(layer.GetTransparency());
  m_transparency->setEnabled(layer.SupportsTransparency());
  // General is offered for any choice but None, Source for All alone.
  if (pages != aoPropertyPages::None) m_pages->addTab(general, "General");
  auto* source = new QWidget(m_pages);
  auto* sourceForm = new QFormLayout(source);
  sourceForm->addRow("Data Source:", new QLabel(QString::fromStdString(layer.GetSource()), source));
  sourceForm->addRow("Class:", new QLabel(QString::fromStdString(layer.GetSourceClass()), source));
  sourceForm->addRow("Extent:", new QLabel(extentText(layer), source));
  auto* fields = new QListWidget(source);
  for (const std::string& name : layer.GetFieldNames()) fields->addItem(QString::fromStdString(name));
  sourceForm->addRow("Fields:", fields);
  // The tabs show their current page only; a page not offered stays hidden, since shown it would lie
  // over the tabs unlaid.
  if (pages == aoPropertyPages::All)
    m_pages->addTab(source, "Source");
  else
    source->hide();
  if (pages == aoPropertyPages::None) general->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pages);
  layout->addLayout(kitOkCancelRow(this));
}

void CDlgArcGISLayerProperties::OnOK() {
  // Without pages the user saw no controls, so OK closes without writing anything back.
  if (m_shown == aoPropertyPages::None) return CDialogZELT::OnOK();
  // Trimming serves only the test: a name of blanks keeps the old one, while " Roads" is stored
  // with its leading space.
  if (!m_name->text().trimmed().isEmpty()) m_layer->SetName(m_name->text().toStdString());
  m_layer->SetVisible(m_visible->isChecked());
  if (m_layer->IsFeatureLayer()) m_layer->SetSelectable(m_selectable->isChecked());
  if (m_layer->SupportsTransparency()) m_layer->SetTransparency(m_transparency->value());
  CDialogZELT::OnOK();
}

bool giRunLayerProperties(aoLayer& layer, aoPropertyPages pages) {
  return CDlgArcGISLayerProperties(layer, pages).DoModal() == 1;
}
