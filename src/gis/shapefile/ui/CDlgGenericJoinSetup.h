#pragma once
// "Join Table": picks the key field of the layer's own table, the key field of the table to join and
// either one data field or all of them, then runs the join.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CToggleBoxZELT;
class EShapefile;

class CDlgGenericJoinSetup : public CDialogZELT {
 public:
  CDlgGenericJoinSetup(EShapefile& layer, const std::string& tablePath, QWidget* parent = nullptr);

  CComboBoxZELT* LayerKeyCombo() const { return m_layerKey; }
  CComboBoxZELT* TableKeyCombo() const { return m_tableKey; }
  CComboBoxZELT* DataFieldCombo() const { return m_dataField; }
  CToggleBoxZELT* AllFieldsBox() const { return m_allFields; }
  // Joins with the three choices and closes.
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  // The data-field controls follow the check box.
  void OnAllFieldsClicked();
  // The table key takes the first name that begins with the layer key's, any case.
  void FollowLayerKey();

  EShapefile* m_layer;
  std::string m_tablePath;
  CComboBoxZELT* m_layerKey;
  CComboBoxZELT* m_tableKey;
  CComboBoxZELT* m_dataField;
  CToggleBoxZELT* m_allFields;
};

// The layer's join set-up, run modally for the chosen table.
void giRunJoinSetup(EShapefile& layer, const std::string& tablePath);
