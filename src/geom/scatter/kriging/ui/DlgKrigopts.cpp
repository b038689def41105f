/*
 * Lets the user choose the kriging method and reach the dialogs for drift, search, ellipsoid and
 * variograms. The constructor sees to it that a chosen step has a kriging record, which stepData()
 * then looks up whenever the plot or a sub-dialog needs it. The method lives in the shared
 * options, while ellipsoid and variograms belong to the step's record. The entry function puts the
 * step's values into the set's points before the dialog and loads the earlier ones back
 * afterwards.
 */
#include "geom/scatter/kriging/ui/DlgKrigopts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingExtents.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "geom/scatter/kriging/ui/DlgKrigdrift.h"
#include "geom/scatter/kriging/ui/DlgKrigsearch.h"
#include "geom/scatter/kriging/ui/DlgKrigsearchellip.h"
#include "geom/scatter/kriging/ui/DlgKrigvariogram.h"
#include "geom/scatter/kriging/ui/VariogramPlotWidget.h"
#include "geom/tin/VertexDataSets.h"
#include "plots/widget/ui/PlotWidget.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_KRIGOPTS = 1474, IDC_DRIFT = 15, IDC_SEARCH_ELLIPSOID = 17, IDC_SEARCH = 18, IDC_EDIT_VARIOGRAMS = 31,
       IDC_SIMPLE = 2902, IDC_ORDINARY = 2903 };

}  // namespace

CDlgKrigopts::CDlgKrigopts(bool is2D, functionrec* dataSet, int step, scatterrec* set, QWidget* parent)
    : CDialogZELT(IDD_KRIGOPTS, parent), m_is2D(is2D), m_dataSet(dataSet), m_step(step), m_set(set),
      m_method(krGetKrigingOptions().method) {
  // The extents must be computed before a new record is made, because its search radius is their
  // diagonal.
  if (m_set) krComputeExtents(is2D, m_set->points);
  if (m_dataSet && m_step != -1 && !krGetKrigingData(m_dataSet, m_step)) {
    auto data = std::make_unique<EKrigingData>();
    // A new record searches as far as its own points reach: the working record holds what an
    // earlier set or run left there.
    data->searchRadius = m_set ? krDataExtentsDiagonal() : krWorkingKrigingData().searchRadius;
    // The record is handed over with its ownership; from here on it is reached through
    // krGetKrigingData.
    krSetKrigingData(m_dataSet, m_step, std::move(data));
  }
  setWindowTitle("Kriging Options");
  auto* method = new QGroupBox(this);
  auto* methodLayout = new QVBoxLayout(method);
  auto* simpleRow = new QHBoxLayout;
  simpleRow->addWidget(new CRadioButtonZELT("Simple Kriging", IDC_SIMPLE, method));
  simpleRow->addWidget(new CButtonZELT("Drift...", IDC_DRIFT, method));
  methodLayout->addLayout(simpleRow);
  methodLayout->addWidget(new CRadioButtonZELT("Ordinary Kriging", IDC_ORDINARY, method));
  methodLayout->addWidget(new CButtonZELT("Search Options...", IDC_SEARCH, method));
  methodLayout->addWidget(new CButtonZELT("Search Ellipsoid...", IDC_SEARCH_ELLIPSOID, method));
  m_canvas = krNewVariogramPlot(this, 1021, m_plot);
  auto* plotColumn = new QVBoxLayout;
  plotColumn->addWidget(m_canvas, 1);
  plotColumn->addWidget(new CButtonZELT("Edit Variograms...", IDC_EDIT_VARIOGRAMS, this));
  auto* columns = new QHBoxLayout;
  columns->addWidget(method);
  columns->addLayout(plotColumn, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(kitHelpOkCancelRow(this));

  // Finds controls by id, so the connections below have to come after the buttons are created. The
  // cast is unchecked: the id must be that of a button.
  auto button = [this](int id) { return static_cast<QAbstractButton*>(kitDialogItem(this, id)); };
  for (int id : {IDC_SIMPLE, IDC_ORDINARY}) connect(button(id), &QAbstractButton::clicked, this, [this] { methodClicked(); });
  connect(button(IDC_DRIFT), &QAbstractButton::clicked, this, [this] { krRunDriftDialog(m_is2D, this); });
  connect(button(IDC_SEARCH), &QAbstractButton::clicked, this, [this] { krRunSearchDialog(this); });
  connect(button(IDC_SEARCH_ELLIPSOID), &QAbstractButton::clicked, this,
          [this] { krRunSearchEllipsoidDialog(stepData(), this); });
  // The editor may replace the record's contents, so the plot is redrawn after it closes. The
  // record is looked up at each click and not held between clicks.
  connect(button(IDC_EDIT_VARIOGRAMS), &QAbstractButton::clicked, this, [this] {
    krRunVariogramEditor(stepData(), m_is2D, m_set, false, this);
    redraw();
  });
}

CDlgKrigopts::~CDlgKrigopts() = default;

// Step -1 stands for no step and gives null. Callers cope with that: redraw() does nothing, the
// ellipsoid dialog returns at once and the variogram editor works on an empty record of its own.
EKrigingData* CDlgKrigopts::stepData() const {
  return m_step != -1 ? krGetKrigingData(m_dataSet, m_step) : nullptr;
}

bool CDlgKrigopts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  UpdateData(false);
  redraw();
  return true;
}

void CDlgKrigopts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, IDC_SIMPLE, m_method);
  // Writes on saving only, and a negative index, which names neither button, leaves the stored
  // method as it was.
  if (dx.m_bSaveAndValidate && m_method >= 0) krGetKrigingOptions().method = m_method;
}

// A click stores the choice at once; the drift terms belong to simple kriging.
void CDlgKrigopts::methodClicked() {
  // Both radio buttons lead here, and with just two of them the state of the first settles the
  // choice: 0 for simple, 1 for ordinary.
  m_method = dlgIsChecked(this, IDC_SIMPLE) ? 0 : 1;
  krGetKrigingOptions().method = m_method;
  dlgEnableItem(this, IDC_DRIFT, m_method == 0);
}

void CDlgKrigopts::redraw() {
  if (EKrigingData* data = stepData()) krPlotVariograms(*data, m_plot.get(), m_is2D);
}

// A null set skips the loading and the extents, a null dataSet the loading alone; the dialog still
// opens. The active scalars are noted before the step's values replace them in the points.
void krRunKrigingOptionsDialog(bool is2D, functionrec* dataSet, int step, scatterrec* set, QWidget* parent) {
  functionrec* remembered = set ? set->points.scalars.GetActive(true) : nullptr;
  if (set && dataSet) {
    // The data set's current step is switched just for the load. With current 3 and step 7 it goes
    // to 7, the values are loaded, and it returns to 3; a negative step loads the current one.
    const int current = dataSet->GetCurrentTimestep();
    if (step >= 0) dataSet->SetCurrentTimestep(step);
    vrLoadScalarsFromFunction(set->points, dataSet);
    dataSet->SetCurrentTimestep(current);
  }
  if (set) krComputeExtents(is2D, set->points);
  {
    // The inner scope destroys the dialog before the earlier scalars are loaded back into the
    // points it refers to.
    CDlgKrigopts dialog(is2D, dataSet, step, set, parent);
    if (dialog.DoModal() == 1) {
      setProjectModifiedFlags(0x1, 1);
      krigingrec& k = krGetKrigingOptions();
      // Terms ticked under simple kriging would otherwise stay set after a change to another
      // method. This happens on OK alone.
      if (k.method != 0) std::fill(std::begin(k.drift), std::end(k.drift), 0);
    }
  }
  if (set && remembered) vrLoadScalarsFromFunction(set->points, remembered);
}
