#pragma once
// "Select By Location": features of the checked layers selected by their relation to the features of
// one source layer (all, or its selected ones), optionally buffered. The dialog stays open: each
// Apply runs one selection, Close ends it.
#include <memory>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class aoLayer;
class aoMap;
class CButtonZELT;
class CComboBoxZELT;
class CEditZELTFloat;
class QCheckBox;
class QLabel;
class QListWidget;
struct aoLocationQuery;

class CDlgArcGISQueryLocation : public CDialogZELT {
 public:
  explicit CDlgArcGISQueryLocation(aoMap& map, QWidget* parent = nullptr);

  CComboBoxZELT* MethodCombo() const { return m_method; }
  QListWidget* TargetList() const { return m_targets; }
  CComboBoxZELT* RelationCombo() const { return m_relation; }
  CComboBoxZELT* SourceCombo() const { return m_source; }
  QCheckBox* UseSelectedBox() const { return m_useSelected; }
  QCheckBox* BufferBox() const { return m_buffer; }
  CEditZELTFloat* DistanceEdit() const { return m_distance; }
  QLabel* CountLabel() const { return m_count; }
  QLabel* SourceNameLabel() const { return m_sourceName; }

  void OnApply();
  void OnSourceLayerChanged();
  // The query the controls describe.
  aoLocationQuery Query() const;

 protected:
  bool OnInitDialog() override;

 private:
  void OnRelationChanged();

  std::vector<std::shared_ptr<aoLayer>> m_layers;
  CComboBoxZELT* m_method;
  QListWidget* m_targets;
  CComboBoxZELT* m_relation;
  CComboBoxZELT* m_source;
  QCheckBox* m_useSelected;
  QLabel* m_count;
  QCheckBox* m_buffer;
  QLabel* m_sourceName;
  CEditZELTFloat* m_distance;
  CButtonZELT* m_apply;
};

void giRunSelectByLocation(aoMap& map);
