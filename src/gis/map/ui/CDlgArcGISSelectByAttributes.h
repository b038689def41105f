#pragma once
// "Select By Attributes": the feature layer, the selection method, the layer's fields and the where
// clause of the attribute query (an OGR attribute filter).
#include <vector>

#include "gis/map/MapWindows.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class QLineEdit;
class QListWidget;

class CDlgArcGISSelectByAttributes : public CDialogZELT {
 public:
  explicit CDlgArcGISSelectByAttributes(aoMap& map, QWidget* parent = nullptr);

  CComboBoxZELT* LayerCombo() const { return m_layer; }
  CComboBoxZELT* MethodCombo() const { return m_method; }
  QListWidget* FieldList() const { return m_fields; }
  QLineEdit* WhereEdit() const { return m_where; }
  const aoAttributeQuery& Query() const { return m_query; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void ShowFields();

  aoMap* m_map;
  // The map index of each listed layer (feature layers only).
  std::vector<int> m_layerIndexes;
  CComboBoxZELT* m_layer;
  CComboBoxZELT* m_method;
  QListWidget* m_fields;
  QLineEdit* m_where;
  aoAttributeQuery m_query;
};

bool giRunAttributeQuery(aoMap& map, aoAttributeQuery& query);
