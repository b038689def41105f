/*
 * Edits the experimental variograms and nested structures of a kriging record, with a plot that
 * follows the changes. All work is done on the record inside m_editor, which is assigned back to
 * the caller's record after OK. Lists, fields and sliders are views of the selected entries: a
 * handler changes m_editor, then refreshes the lists, the plot and the enabled controls as needed.
 * While m_showing is set, the list handlers ignore signals that come from filling the controls and
 * not from the user.
 */
#include "geom/scatter/kriging/ui/DlgKrigvariogram.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QVBoxLayout>
#include <cfloat>

#include "core/project/ProjectState.h"
#include "geom/scatter/kriging/ExpVariogram.h"
#include "geom/scatter/kriging/ui/DlgKrigvaropts.h"
#include "geom/scatter/kriging/ui/VariogramPlotWidget.h"
#include "plots/widget/ui/PlotWidget.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_KRIGVARIOGRAM = 1475, IDC_VARIOGRAM_NEW = 5, IDC_VARIOGRAM_DELETE = 6, IDC_MODEL = 7, IDC_ANIS1 = 9,
  IDC_ANIS2 = 10, IDC_VARIOGRAM_EDIT = 15, IDC_NUGGET = 26, IDC_CONTRIBUTION = 27, IDC_DIP = 35, IDC_PLUNGE = 36,
  IDC_RANGE = 37, IDC_STRUCTURE_NEW = 45, IDC_STRUCTURE_DELETE = 46, IDC_AZIMUTH = 134, IDC_VARIOGRAMS = 1025,
  IDC_STRUCTURES = 1026, IDC_NUGGET_SLIDER = 1027, IDC_RANGE_SLIDER = 1028, IDC_CONTRIBUTION_SLIDER = 1029,
  IDC_ANIS1_SLIDER = 1030, IDC_ANIS2_SLIDER = 1031, IDC_STANDARD = 2932,
};

constexpr int kSliderSteps = 10000;  // 4 decimals of 0..1

// The slider of each edit that has one.
int sliderOf(int editId) {
  switch (editId) {
    case IDC_NUGGET: return IDC_NUGGET_SLIDER;
    case IDC_CONTRIBUTION: return IDC_CONTRIBUTION_SLIDER;
    case IDC_RANGE: return IDC_RANGE_SLIDER;
    case IDC_ANIS1: return IDC_ANIS1_SLIDER;
    case IDC_ANIS2: return IDC_ANIS2_SLIDER;
    // 0 means the field has no slider, as with the three angles; callers test for it before
    // looking up a slider.
    default: return 0;
  }
}

// These three have no practical upper limit, so their sliders show a fraction of a scale kept in
// m_editor. The anisotropy factors end at 1 and map to their sliders directly.
bool isScaled(int editId) { return editId == IDC_NUGGET || editId == IDC_CONTRIBUTION || editId == IDC_RANGE; }

// The casts are unchecked: the id must belong to a control of that type, and the control must
// already exist.
CEditZELTFloat* edit(QWidget* dialog, int id) { return static_cast<CEditZELTFloat*>(kitDialogItem(dialog, id)); }
QSlider* slider(QWidget* dialog, int id) { return static_cast<QSlider*>(kitDialogItem(dialog, id)); }

}  // namespace

CDlgKrigvariogram::CDlgKrigvariogram(const EKrigingData& data, bool is2D, scatterrec* set, bool restrictModels,
                                     QWidget* parent)
    : CDialogZELT(IDD_KRIGVARIOGRAM, parent) {
  m_editor.data = data;
  m_editor.is2D = is2D;
  m_editor.set = set;
  m_editor.restrictModels = restrictModels;
  // Gives the editor functions a way to open the variogram dialog with this dialog as its parent,
  // without knowing about the widget.
  m_editor.runVariogramDialog = [this](EExpVariogram& v, bool twoD, int index) {
    return krRunExpVariogramDialog(v, twoD, index, this);
  };
  setWindowTitle("Variogram Editor");
  m_canvas = krNewVariogramPlot(this, 1032, m_plot);

  auto* variograms = new QGroupBox("Experimental variogram", this);
  auto* variogramsLayout = new QVBoxLayout(variograms);
  m_variograms = new QListWidget(variograms);
  setKitControlId(m_variograms, IDC_VARIOGRAMS);
  variogramsLayout->addWidget(m_variograms);
  auto* variogramButtons = new QHBoxLayout;
  variogramButtons->addWidget(new CButtonZELT("New", IDC_VARIOGRAM_NEW, variograms));
  variogramButtons->addWidget(new CButtonZELT("Edit...", IDC_VARIOGRAM_EDIT, variograms));
  variogramButtons->addWidget(new CButtonZELT("Delete", IDC_VARIOGRAM_DELETE, variograms));
  variogramsLayout->addLayout(variogramButtons);

  auto* structures = new QGroupBox("Nested structure", this);
  auto* structuresLayout = new QVBoxLayout(structures);
  m_structures = new QListWidget(structures);
  setKitControlId(m_structures, IDC_STRUCTURES);
  structuresLayout->addWidget(m_structures);
  auto* structureButtons = new QHBoxLayout;
  structureButtons->addWidget(new CButtonZELT("New", IDC_STRUCTURE_NEW, structures));
  structureButtons->addWidget(new CButtonZELT("Delete", IDC_STRUCTURE_DELETE, structures));
  structuresLayout->addLayout(structureButtons);
  auto* grid = new QGridLayout;
  buildStructureControls(grid);
  structuresLayout->addLayout(grid);

  auto* lists = new QVBoxLayout;
  lists->addWidget(variograms);
  lists->addWidget(structures);
  auto* columns = new QHBoxLayout;
  columns->addWidget(m_canvas, 1);
  columns->addLayout(lists);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  auto* bottom = kitHelpOkCancelRow(this);
  bottom->insertWidget(0, new CButtonZELT("Standard  Variogram", IDC_STANDARD, this));
  layout->addLayout(bottom);

  // Looks the button up by id when called, so each call has to come after the button is created.
  auto clicked = [this](int id, void (CDlgKrigvariogram::*handler)()) {
    connect(static_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this, handler] { (this->*handler)(); });
  };
  clicked(IDC_VARIOGRAM_NEW, &CDlgKrigvariogram::newVariogram);
  clicked(IDC_VARIOGRAM_EDIT, &CDlgKrigvariogram::editVariogram);
  clicked(IDC_VARIOGRAM_DELETE, &CDlgKrigvariogram::deleteVariogram);
  clicked(IDC_STRUCTURE_NEW, &CDlgKrigvariogram::newStructure);
  clicked(IDC_STRUCTURE_DELETE, &CDlgKrigvariogram::deleteStructure);
  clicked(IDC_STANDARD, &CDlgKrigvariogram::standardVariogram);
  connect(m_variograms, &QListWidget::currentRowChanged, this, [this](int row) {
    if (m_showing) return;  // refilling the list keeps the selection it is given
    m_editor.selectedVariogram = row;
    redraw();
  });
  connect(m_variograms, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { variogramItemChanged(item); });
  connect(m_structures, &QListWidget::currentRowChanged, this, [this](int row) {
    if (m_showing) return;
    // The new index must be stored before krShowStructure(), which reads the selection from
    // m_editor and not from the list.
    m_editor.selectedStructure = row;
    krShowStructure();
  });
  connect(m_structures, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // An item carries no link to its structure; its row is the index, so the list has to keep the
    // vector's order.
    const int row = m_structures->row(item);
    if (!m_showing && row >= 0 && row < static_cast<int>(m_editor.data.structures.size()))
      m_editor.data.structures[row]->name = item->text().toStdString();
  });
  // activated comes from a choice by the user, not from setCurrentIndex, so krShowStructure() can
  // set the box without calling this again.
  connect(m_models, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    krSetStructureModel(m_editor, index);
    krShowStructure();
  });
}

// Lays out one row for each number of a structure: label, edit and, where sliderOf() names one, a
// slider. The ids alone tell the handlers which value a row stands for.
void CDlgKrigvariogram::buildStructureControls(QGridLayout* grid) {
  m_models = new CComboBoxZELT(IDC_MODEL, this);
  grid->addWidget(new QLabel("Model function:", this), 0, 0);
  grid->addWidget(m_models, 0, 1, 1, 2);
  const struct {
    int id;
    const char* label;
  } rows[] = {{IDC_AZIMUTH, "Azimuth angle:"}, {IDC_DIP, "Dip angle:"},   {IDC_PLUNGE, "Plunge angle:"},
              {IDC_NUGGET, "Nugget:"},         {IDC_CONTRIBUTION, "Contribution:"}, {IDC_RANGE, "Range:"},
              {IDC_ANIS1, "Anis1:"},           {IDC_ANIS2, "Anis2:"}};
  int row = 1;
  for (const auto& r : rows) {
    auto* field = new CEditZELTFloat(r.id, this);
    grid->addWidget(new QLabel(r.label, this), row, 0);
    grid->addWidget(field, row, 1);
    // The lambdas take the id by value: r refers to the local table, which is gone once the
    // function returns.
    const int id = r.id;
    // textEdited reports typing and not text set by code, so the handlers can write to the edit
    // without being called again.
    connect(field, &QLineEdit::textEdited, this, [this, id] {
      if (isScaled(id)) scaledEditChanged(id);
      else plainEditChanged(id);
    });
    if (const int sliderId = sliderOf(id)) {
      auto* bar = new QSlider(Qt::Horizontal, this);
      bar->setRange(0, kSliderSteps);
      setKitControlId(bar, sliderId);
      grid->addWidget(bar, row, 2);
      // sliderMoved reports dragging. Setting the value of a bar that nobody holds does not emit
      // it, so typing can move the bar without coming back here.
      connect(bar, &QSlider::sliderMoved, this, [this, id](int position) { sliderMoved(id, position); });
    }
    ++row;
  }
}

bool CDlgKrigvariogram::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  const std::vector<std::string>& models = krModelTypeNames();
  // A structure's modelType is used as the index in this box, so names are added in the order of
  // krModelTypeNames() and a restricted list is its first two, not a free selection.
  for (std::size_t i = 0; i < (m_editor.restrictModels ? 2 : models.size()); ++i)
    m_models->AddString(QString::fromStdString(models[i]));
  for (int id : {IDC_AZIMUTH, IDC_DIP, IDC_PLUNGE}) edit(this, id)->SetDoubleRange(0, 360);
  for (int id : {IDC_ANIS1, IDC_ANIS2}) {
    edit(this, id)->SetDoubleRange(0.01, 1);
    edit(this, id)->SetDecimals(2);  // a ratio beside its slider: two decimals say enough
  }
  for (int id : {IDC_NUGGET, IDC_CONTRIBUTION, IDC_RANGE}) edit(this, id)->SetDoubleRange(0, FLT_MAX);
  // The selections are set before fillLists(), which passes them on to the list widgets.
  if (!m_editor.data.expVariograms.empty()) m_editor.selectedVariogram = 0;
  if (!m_editor.data.structures.empty()) m_editor.selectedStructure = 0;
  fillLists();
  redraw();
  krUpdateEditorControls();
  krShowStructure();
  return true;
}

// Rebuilds both lists from m_editor, contents and selected rows alike. It neither redraws nor
// updates the enabled controls; callers do that afterwards.
void CDlgKrigvariogram::fillLists() {
  // Needed for more than the selection: setFlags emits itemChanged before the check state is set.
  // Without the guard, variogramItemChanged() would read the box as unchecked and hide a visible
  // variogram.
  m_showing = true;
  m_variograms->clear();
  for (const auto& v : m_editor.data.expVariograms) {
    auto* item = new QListWidgetItem(QString::fromStdString(v->name), m_variograms);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
    item->setCheckState(v->visible ? Qt::Checked : Qt::Unchecked);
  }
  // A selection of -1 leaves the list without a current row.
  m_variograms->setCurrentRow(m_editor.selectedVariogram);
  m_structures->clear();
  for (const auto& s : m_editor.data.structures) {
    auto* item = new QListWidgetItem(QString::fromStdString(s->name), m_structures);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  m_structures->setCurrentRow(m_editor.selectedStructure);
  m_showing = false;
}

void CDlgKrigvariogram::redraw() { krPlotVariograms(m_editor.data, m_plot.get(), m_editor.is2D); }

// Null when nothing is selected or the index lies past the end, which the callers take as nothing
// to show or edit.
EVariogramStructure* CDlgKrigvariogram::selectedStructure() {
  const int i = m_editor.selectedStructure;
  return i >= 0 && i < static_cast<int>(m_editor.data.structures.size()) ? m_editor.data.structures[i].get() : nullptr;
}

// Returns a reference so that scaledEditChanged() can enlarge the scale in place. Any id other
// than nugget and contribution gets the range's scale, so call it just for ids that isScaled()
// accepts.
double& CDlgKrigvariogram::scaleOf(int editId) {
  return editId == IDC_NUGGET ? m_editor.nuggetScale
         : editId == IDC_CONTRIBUTION ? m_editor.contributionScale : m_editor.rangeScale;
}

// Points into the selected structure, so the result must not be kept past a change of selection or
// of the structures. Null without a selected structure or for an id that is not one of its
// numbers.
double* CDlgKrigvariogram::fieldOf(int editId) {
  EVariogramStructure* s = selectedStructure();
  if (!s) return nullptr;
  switch (editId) {
    case IDC_AZIMUTH: return &s->azimuth;
    case IDC_DIP: return &s->dip;
    case IDC_PLUNGE: return &s->plunge;
    case IDC_NUGGET: return &s->nugget;
    case IDC_CONTRIBUTION: return &s->contribution;
    case IDC_RANGE: return &s->range;
    case IDC_ANIS1: return &s->anis1;
    case IDC_ANIS2: return &s->anis2;
    default: return nullptr;
  }
}

// Brings the controls in line with the selected structure. Without one the fields keep their last
// contents, and just the plot and the enabled states are refreshed.
void CDlgKrigvariogram::krShowStructure() {
  EVariogramStructure* s = selectedStructure();
  if (s) {
    m_showing = true;
    // The scales have to fit this structure before the loop over the scaled fields, where
    // scaledEditChanged() divides by them.
    krScalesForStructure(m_editor);
    m_models->setCurrentIndex(s->modelType);
    for (int id : {IDC_AZIMUTH, IDC_DIP, IDC_PLUNGE, IDC_ANIS1, IDC_ANIS2}) edit(this, id)->SetDouble(*fieldOf(id), -1);
    // A factor is its own fraction of the bar: 0.25 becomes position 2500.
    for (int id : {IDC_ANIS1, IDC_ANIS2}) slider(this, sliderOf(id))->setValue(int(*fieldOf(id) * kSliderSteps));
    for (int id : {IDC_NUGGET, IDC_CONTRIBUTION, IDC_RANGE}) {
      edit(this, id)->SetDouble(*fieldOf(id), -1);
      // Called here to place the slider. It also reads the edit back into the structure, so the
      // stored value becomes the one the edit returns.
      scaledEditChanged(id);
    }
    m_showing = false;
  }
  redraw();
  krUpdateEditorControls();
}

// Stores the edit's value in the structure and moves the slider to match. With a scale of 10, a
// value of 3 puts it at 3000; a value of 12 first raises the scale to 24 and puts it at 5000.
void CDlgKrigvariogram::scaledEditChanged(int editId) {
  double* field = fieldOf(editId);
  if (!field) return;
  const double value = edit(this, editId)->GetDouble();
  *field = value;
  double& scale = scaleOf(editId);
  // Doubling leaves the bar in the middle, with room to drag further up. The scale is not reduced
  // here when the value falls.
  if (value > scale) scale = 2.0 * value;
  // After the step above, a scale of 0 can remain only when the value is not positive; the test
  // avoids the division by zero.
  if (scale != 0.0) slider(this, sliderOf(editId))->setValue(static_cast<int>(value / scale * kSliderSteps));
  redraw();
}

// For values with a fixed range: an anisotropy factor of 0.25 moves its slider to 2500, while an
// angle is stored and has no slider to move.
void CDlgKrigvariogram::plainEditChanged(int editId) {
  if (double* field = fieldOf(editId)) *field = edit(this, editId)->GetDouble();
  if (const int sliderId = sliderOf(editId); sliderId && fieldOf(editId))
    slider(this, sliderId)->setValue(static_cast<int>(*fieldOf(editId) * kSliderSteps));
  redraw();
}

// Writes the value into the edit and then takes the same path as typing, so the structure is
// updated in one place. Position 2500 with a scale of 8 gives 2; for an anisotropy factor it gives
// 0.25. A drag asks for no more than the current scale, so a larger value has to be typed.
void CDlgKrigvariogram::sliderMoved(int editId, int position) {
  const double fraction = static_cast<double>(position) / kSliderSteps;
  edit(this, editId)->SetDouble(isScaled(editId) ? fraction * scaleOf(editId) : fraction, -1);
  if (isScaled(editId)) scaledEditChanged(editId);
  else plainEditChanged(editId);
}

// Enables the controls by what there is to work on, and has to run after each change to the lists
// or the selected structure. The local named data tells whether there is a scatter set, from which
// experimental variograms are computed.
void CDlgKrigvariogram::krUpdateEditorControls() {
  const bool data = m_editor.set != nullptr;
  // After a deletion the selection is -1, and the first remaining variogram takes over.
  if (m_editor.selectedVariogram < 0 && !m_editor.data.expVariograms.empty()) {
    m_editor.selectedVariogram = 0;
    m_variograms->setCurrentRow(0);  // the list shows the variogram that Edit... and Delete act on
  }
  // Without a scatter set the variogram controls stay disabled even when the record already holds
  // curves.
  const bool curves = data && !m_editor.data.expVariograms.empty();
  for (int id : {IDC_VARIOGRAMS, IDC_VARIOGRAM_EDIT, IDC_VARIOGRAM_DELETE}) dlgEnableItem(this, id, curves);
  dlgEnableItem(this, IDC_VARIOGRAM_NEW, data);
  const bool structures = !m_editor.data.structures.empty();
  for (int id : {IDC_STRUCTURES, IDC_STRUCTURE_DELETE, IDC_MODEL, IDC_AZIMUTH, IDC_RANGE, IDC_RANGE_SLIDER,
                 IDC_CONTRIBUTION, IDC_ANIS1, IDC_ANIS1_SLIDER})
    dlgEnableItem(this, id, structures);
  dlgEnableItem(this, IDC_CONTRIBUTION_SLIDER, structures && curves);
  const bool first = structures && m_editor.selectedStructure == 0;  // the nugget is the first structure's
  dlgEnableItem(this, IDC_NUGGET, first);
  dlgEnableItem(this, IDC_NUGGET_SLIDER, first && curves);
  for (int id : {IDC_ANIS2, IDC_ANIS2_SLIDER, IDC_DIP, IDC_PLUNGE}) dlgEnableItem(this, id, structures && !m_editor.is2D);
  // Available as long as at least one of the two lists is empty.
  dlgEnableItem(this, IDC_STANDARD, m_editor.data.expVariograms.empty() || !structures);
}

// The list is refilled first, so that it already shows the new structure when krShowStructure()
// fills the fields and updates the controls.
void CDlgKrigvariogram::newStructure() {
  krNewStructure(m_editor);
  fillLists();
  krShowStructure();
}

void CDlgKrigvariogram::deleteStructure() {
  const int row = m_structures->currentRow();
  if (row < 0 || row >= static_cast<int>(m_editor.data.structures.size())) return;
  m_editor.data.structures.erase(m_editor.data.structures.begin() + row);
  // The old index would now name the next structure or lie past the end. With -1, fieldOf()
  // returns null and edits change nothing until a row is chosen.
  m_editor.selectedStructure = -1;
  fillLists();
  redraw();
  krUpdateEditorControls();
}

void CDlgKrigvariogram::newVariogram() {
  // A false result means there is nothing new to show, so lists and fields stay as they are.
  if (!krNewExpVariogram(m_editor, true)) return;
  fillLists();
  krShowStructure();
}

// The range check also covers -1. The reference to the variogram stays valid through the dialog,
// because no entry is added or removed meanwhile.
void CDlgKrigvariogram::editVariogram() {
  const int i = m_editor.selectedVariogram;
  if (i < 0 || i >= static_cast<int>(m_editor.data.expVariograms.size())) return;
  EExpVariogram& v = *m_editor.data.expVariograms[i];
  krRunExpVariogramDialog(v, m_editor.is2D, static_cast<int>(m_editor.data.expVariograms.size()) + 1, this);
  // The dialog's result is not looked at: the curve is computed anew from the set and the
  // variogram's settings however the dialog was closed.
  krComputeExpVariogram(m_editor.set, m_editor.is2D, v);
  fillLists();
  redraw();
  krUpdateEditorControls();
}

void CDlgKrigvariogram::deleteVariogram() {
  const int i = m_editor.selectedVariogram;
  if (i < 0 || i >= static_cast<int>(m_editor.data.expVariograms.size())) return;
  m_editor.data.expVariograms.erase(m_editor.data.expVariograms.begin() + i);
  // Cleared before the refill, so the list comes back without a current row;
  // krUpdateEditorControls() then selects the first variogram, if one is left.
  m_editor.selectedVariogram = -1;
  fillLists();
  redraw();
  krUpdateEditorControls();
}

void CDlgKrigvariogram::standardVariogram() {
  krStandardVariogram(m_editor);
  fillLists();
  krShowStructure();
  // Comes last because krShowStructure() has just set this button by the general rule, which would
  // leave it enabled if a list were still empty.
  dlgEnableItem(this, IDC_STANDARD, false);
}

// One signal covers both ticking and renaming, so both values are read each time. The row is the
// index into the variograms, and signals raised while the list is being filled are ignored.
void CDlgKrigvariogram::variogramItemChanged(QListWidgetItem* item) {
  const int row = m_variograms->row(item);
  if (m_showing || row < 0 || row >= static_cast<int>(m_editor.data.expVariograms.size())) return;
  EExpVariogram& v = *m_editor.data.expVariograms[row];
  v.visible = item->checkState() == Qt::Checked ? 1 : 0;
  v.name = item->text().toStdString();
  redraw();
}

// With a null record the dialog starts from an empty local one, which ends with this call. Returns
// true after OK; otherwise the record and the project's modified flag stay as they were.
bool krRunVariogramEditor(EKrigingData* data, bool is2D, scatterrec* set, bool restrictModels, QWidget* parent) {
  EKrigingData fresh;
  EKrigingData& target = data ? *data : fresh;
  CDlgKrigvariogram dialog(target, is2D, set, restrictModels, parent);
  if (dialog.DoModal() != 1) return false;
  setProjectModifiedFlags(0x1, 1);
  // The whole record is replaced, so a caller should fetch its structures and variograms again
  // rather than keep pointers to them across this call.
  target = dialog.Data();
  return true;
}
