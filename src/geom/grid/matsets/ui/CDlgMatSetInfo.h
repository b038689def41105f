#pragma once
// "Material Set Info": a set's frequency table (material, id, cell count, percentage) beside a bar
// chart of the counts; "Edit Materials..." edits the set cell by cell when it may be edited.
#include <memory>
#include <string>

#include "plots/widget/EPlotBar.h"
#include "uikit/ui/DialogZELT.h"

class QLabel;
class QTableWidget;
class functionrec;

class CDlgMatSetInfo : public CDialogZELT {
 public:
  CDlgMatSetInfo(functionrec& set, bool editable, QWidget* parent = nullptr);

  QTableWidget* Table() const { return m_table; }
  EPlotBar* Chart() const { return m_chart.get(); }
  // True once the set's values were changed through "Edit Materials...".
  bool Edited() const { return m_edited; }
  void OnEditMaterials();

 protected:
  bool OnInitDialog() override;

 private:
  void Recompute();

  functionrec& m_set;
  bool m_editable;
  bool m_edited = false;
  QLabel* m_name;
  QTableWidget* m_table;
  QWidget* m_canvas;
  std::unique_ptr<EPlotBar> m_chart;
};

// Installs the dialog behind the material-set nodes' Properties.
void mlInstallMaterialSetInfoDialog();
