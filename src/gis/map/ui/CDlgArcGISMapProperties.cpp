/*
 * Shows a snapshot of the map's layer count, view extent and spatial reference, read once in the
 * constructor. Nothing is written back, so OK and Cancel differ only in the result of
 * giRunMapProperties.
 */
#include "gis/map/ui/CDlgArcGISMapProperties.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gis/map/GisMap.h"
#include "uikit/ui/DialogButtons.h"

CDlgArcGISMapProperties::CDlgArcGISMapProperties(aoMap& map, QWidget* parent) : CDialogZELT(-1, parent) {
  setWindowTitle("Map Properties");
  auto* form = new QFormLayout;
  // The form is not attached to the dialog yet, so the value widgets are given their parent
  // explicitly.
  form->addRow("Layers:", new QLabel(QString::number(map.GetLayerCount()), this));
  const aoEnvelope& box = map.View().GetExtent();
  form->addRow("Extent:",
               new QLabel(QString("%1, %2 to %3, %4").arg(box.xmin).arg(box.ymin).arg(box.xmax).arg(box.ymax), this));
  auto* reference = new QPlainTextEdit(
      map.GetSpatialReference().empty() ? QString("(unknown)") : QString::fromStdString(map.GetSpatialReference()),
      this);
  reference->setReadOnly(true);
  form->addRow("Spatial Reference:", reference);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(kitOkCancelRow(this));
}

bool giRunMapProperties(aoMap& map) { return CDlgArcGISMapProperties(map).DoModal() == 1; }
