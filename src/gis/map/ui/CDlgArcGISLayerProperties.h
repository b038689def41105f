#pragma once
// "Layer Properties": a General page (name, shown, selectable for feature layers, transparency for
// layers that have it) and a Source page (the data file, its class, the extent and the fields).
#include "uikit/ui/DialogZELT.h"

class aoLayer;
class QCheckBox;
class QLineEdit;
class QSpinBox;

class CDlgArcGISLayerProperties : public CDialogZELT {
 public:
  explicit CDlgArcGISLayerProperties(aoLayer& layer, QWidget* parent = nullptr);

  QLineEdit* NameEdit() const { return m_name; }
  QCheckBox* VisibleBox() const { return m_visible; }
  QCheckBox* SelectableBox() const { return m_selectable; }
  QSpinBox* TransparencyBox() const { return m_transparency; }
  void OnOK() override;

 private:
  aoLayer* m_layer;
  QLineEdit* m_name;
  QCheckBox* m_visible;
  QCheckBox* m_selectable;
  QSpinBox* m_transparency;
};

bool giRunLayerProperties(aoLayer& layer);
