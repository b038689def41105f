#pragma once
// "Layer Properties": the pages of the layer's kind: a General page (name, shown, selectable for
// feature layers, transparency for layers that have it) and a Source page (the data file, its class,
// the extent and the fields); a sheet without pages changes nothing.
#include "gis/map/MapWindows.h"
#include "uikit/ui/DialogZELT.h"

class aoLayer;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

class CDlgArcGISLayerProperties : public CDialogZELT {
 public:
  CDlgArcGISLayerProperties(aoLayer& layer, aoPropertyPages pages, QWidget* parent = nullptr);

  QTabWidget* Pages() const { return m_pages; }

  QLineEdit* NameEdit() const { return m_name; }
  QCheckBox* VisibleBox() const { return m_visible; }
  QCheckBox* SelectableBox() const { return m_selectable; }
  QSpinBox* TransparencyBox() const { return m_transparency; }
  void OnOK() override;

 private:
  aoLayer* m_layer;
  aoPropertyPages m_shown;
  QTabWidget* m_pages;
  QLineEdit* m_name;
  QCheckBox* m_visible;
  QCheckBox* m_selectable;
  QSpinBox* m_transparency;
};

bool giRunLayerProperties(aoLayer& layer, aoPropertyPages pages);
