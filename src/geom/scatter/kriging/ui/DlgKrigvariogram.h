#pragma once
// The Variogram Editor: experimental variograms computed from a scatter set, the nested structures
// fitted to them by hand with edits and sliders, and the plot that follows every change. It works on
// its own copy of the kriging data.
#include <memory>

#include "geom/scatter/kriging/VariogramEditorState.h"
#include "plots/widget/EPlot.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class QListWidget;
class QListWidgetItem;
class QSlider;

class CDlgKrigvariogram : public CDialogZELT {
 public:
  CDlgKrigvariogram(const EKrigingData& data, bool is2D, scatterrec* set, bool restrictModels,
                    QWidget* parent = nullptr);
  const EKrigingData& Data() const { return m_editor.data; }

 protected:
  bool OnInitDialog() override;

 private:
  void buildStructureControls(class QGridLayout* grid);
  void fillLists();
  void redraw();
  void krShowStructure();
  void krUpdateEditorControls();
  // A scaled edit changed: store it, fit its slider.
  void scaledEditChanged(int editId);
  void plainEditChanged(int editId);
  void sliderMoved(int editId, int position);
  void newStructure();
  void deleteStructure();
  void newVariogram();
  void editVariogram();
  void deleteVariogram();
  void standardVariogram();
  void variogramItemChanged(QListWidgetItem* item);
  EVariogramStructure* selectedStructure();
  double& scaleOf(int editId);
  double* fieldOf(int editId);

  krVariogramEditor m_editor;
  QWidget* m_canvas = nullptr;
  std::unique_ptr<EPlot> m_plot;
  QListWidget* m_variograms;
  QListWidget* m_structures;
  CComboBoxZELT* m_models;
  bool m_showing = false;  // the controls are being filled: their changes store nothing
};

// Edits a copy of data (a new record when null); OK marks the project modified, copies the editor's
// record into the target and gives true.
bool krRunVariogramEditor(EKrigingData* data, bool is2D, scatterrec* set, bool restrictModels, QWidget* parent);
