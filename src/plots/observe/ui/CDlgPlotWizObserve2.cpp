/*
 * Runs the wizard step that picks what an observation plot shows: coverage, feature kind,
 * measurement, solutions, time range and error options. Activation narrows the choices from
 * coverage down to solutions, and a later change by the user refills what depends on it, so
 * coverage, objectKind and measurementIndex must be settled in that order before solutions or
 * times are fetched. The global gPlotWizardType decides which controls appear and which fields
 * count. In the wizard, finishing creates a new plot and fills it directly. When an existing plot
 * is edited, its settings are copied into the page, OnOK leaves the result in the page's fields,
 * and the installed callback copies them back.
 */
#include "plots/observe/ui/CDlgPlotWizObserve2.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <set>

#include "base/io/TokenReader.h"
#include "platform/UserInterface.h"
#include "base/text/FormatReal.h"
#include "plots/factory/PlotFactory.h"
#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/observe/EPlotObserve.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/PropertySheetZELT.h"

namespace {

// These ids are the keys of m_items, so Show and Item can address a control by number. The kit
// controls receive the same id when they are created.
enum {
  IDD_OBSERVE = 3358, IDD_TYPES = 3357,
  IDC_COVERAGE = 1015, IDC_COVERAGE_LABEL = 17546, IDC_COVERAGE_TEXT = 17560,
  IDC_MEASUREMENT = 17547, IDC_MEASUREMENT_LABEL = 17601, IDC_MEASUREMENT_TEXT = 17611,
  IDC_FEATURE_KIND = 17602, IDC_FEATURE_LABEL = 1168, IDC_FEATURE_TEXT = 17630,
  IDC_START = 17648, IDC_START_LABEL = 17650, IDC_END = 17649, IDC_END_LABEL = 17651,
  IDC_MEAN_ERROR = 1017, IDC_MEAN_ABS = 1018, IDC_RMS = 17553, IDC_ALL_TIMES = 1021,
  IDC_TARGET = 17549, IDC_OBSERVED = 2852,
  IDC_SOLUTIONS_LABEL = 1026, IDC_USE_CURRENT = 17666, IDC_USE_SELECTED = 17667, IDC_SOLUTIONS = 17646,
  IDC_ALL_ON = 56, IDC_ALL_OFF = 55,
  IDC_SIMULATIONS = 17554, IDC_MOVE_UP = 17555, IDC_MOVE_DOWN = 17556,
  IDC_FEATURES = 1147, IDC_SHOW_ALL = 17521, IDC_HIDE_ALL = 17520,
};
// Activation hides these controls first, and the branch for the plot type then shows what it
// needs. The coverage and measurement combo boxes are absent because activation decides their
// visibility by the number of entries.
constexpr int kLowerArea[] = {IDC_TARGET,    IDC_ALL_TIMES,      IDC_MOVE_DOWN,    IDC_MOVE_UP,      IDC_MEAN_ERROR,
                              IDC_MEAN_ABS,  IDC_RMS,            IDC_SIMULATIONS,  IDC_SOLUTIONS_LABEL, IDC_FEATURES,
                              IDC_FEATURE_KIND, IDC_FEATURE_LABEL, IDC_FEATURE_TEXT, IDC_COVERAGE_TEXT, IDC_MEASUREMENT_TEXT,
                              IDC_COVERAGE_LABEL, IDC_MEASUREMENT_LABEL, IDC_SOLUTIONS, IDC_USE_CURRENT, IDC_USE_SELECTED,
                              IDC_ALL_ON,    IDC_ALL_OFF,        IDC_START,        IDC_START_LABEL,  IDC_END,
                              IDC_END_LABEL, IDC_HIDE_ALL,       IDC_SHOW_ALL,     IDC_OBSERVED};

// Walks up the parent chain, because the sheet need not be the page's direct parent. Returns null
// when the page is not inside a sheet, so callers must test the result.
CPropertySheetZELT* sheetOf(QWidget* page) {
  for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
    if (auto* sheet = dynamic_cast<CPropertySheetZELT*>(w)) return sheet;
  return nullptr;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// Constructing the item with the list as parent appends it and gives the list ownership, so no
// separate add or delete is needed.
void addCheckable(CListCtrlZELT* list, const QString& label, bool checked) {
  auto* item = new QListWidgetItem(label, list);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void checkAll(CListCtrlZELT* list, bool on) {
  for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Used both to fill the time lists on activation and to look up a stored range in them. Both sides
// must keep the same format or the lookup finds no entry.
std::string timeText(double t) { return ouFormatReal(t, -1, 15, 0); }

}  // namespace

// Creates the controls, registers them by id, lays them out and connects the signals. The lists
// stay empty here; OnSetActive fills them, because the contents depend on the plot type and on the
// edited plot.
CDlgPlotWizObserve2::CDlgPlotWizObserve2(QWidget* parent)
    : CPropertyPageZELT(IDD_OBSERVE, parent),
      m_coverages(new CComboBoxZELT(IDC_COVERAGE, this)),
      m_measurements(new CComboBoxZELT(IDC_MEASUREMENT, this)),
      m_featureKinds(new CComboBoxZELT(IDC_FEATURE_KIND, this)),
      m_startTimes(new CComboBoxZELT(IDC_START, this)),
      m_endTimes(new CComboBoxZELT(IDC_END, this)),
      m_coverageText(kitLabel("", IDC_COVERAGE_TEXT, this)),
      m_measurementText(kitLabel("", IDC_MEASUREMENT_TEXT, this)),
      m_featureText(kitLabel("", IDC_FEATURE_TEXT, this)),
      m_coverageLabel(kitLabel("Coverage:", IDC_COVERAGE_LABEL, this)),
      m_measurementLabel(kitLabel("Measurement:", IDC_MEASUREMENT_LABEL, this)),
      m_useCurrent(new CRadioButtonZELT("Use current solution", IDC_USE_CURRENT, this)),
      m_useSelected(new CRadioButtonZELT("Use selected solutions", IDC_USE_SELECTED, this)),
      m_solutions(new CListCtrlZELT(IDC_SOLUTIONS, this)),
      m_simulations(new CListCtrlZELT(IDC_SIMULATIONS, this)),
      m_features(new CListCtrlZELT(IDC_FEATURES, this)) {
  SetPageTitle("Plot Wizard - Step 2 of 2");
  // The order matters: the row number is used directly as objectKind, so points must stay 0 and
  // arcs 1.
  m_featureKinds->addItems({"points", "arcs"});
  auto* featureLabel = kitLabel("Feature Object:", IDC_FEATURE_LABEL, this);
  auto* startLabel = kitLabel("Starting time step:", IDC_START_LABEL, this);
  auto* endLabel = kitLabel("Ending time step:", IDC_END_LABEL, this);
  auto* solutionsLabel = kitLabel("Solutions:", IDC_SOLUTIONS_LABEL, this);
  auto* meanError = new CToggleBoxZELT("Mean error", IDC_MEAN_ERROR, this);
  auto* meanAbs = new CToggleBoxZELT("Mean absolute error", IDC_MEAN_ABS, this);
  auto* rms = new CToggleBoxZELT("Root mean squared error", IDC_RMS, this);
  auto* allTimes = new CToggleBoxZELT("All time steps", IDC_ALL_TIMES, this);
  auto* target = new CToggleBoxZELT("Calibration Target", IDC_TARGET, this);
  auto* observed = new CToggleBoxZELT("Observed Values", IDC_OBSERVED, this);
  auto* allOn = new CButtonZELT("All on", IDC_ALL_ON, this);
  auto* allOff = new CButtonZELT("All off", IDC_ALL_OFF, this);
  auto* moveUp = new CButtonZELT("Move Up", IDC_MOVE_UP, this);
  auto* moveDown = new CButtonZELT("Move Down", IDC_MOVE_DOWN, this);
  auto* showAll = new CButtonZELT("Show All", IDC_SHOW_ALL, this);
  auto* hideAll = new CButtonZELT("Hide All", IDC_HIDE_ALL, this);
  // A control missing from this map is silently skipped by Show, but code that casts and
  // dereferences the result of Item would fail on it. A new control with an id therefore belongs
  // in this list.
  for (QWidget* w : std::initializer_list<QWidget*>{
           m_coverages, m_measurements, m_featureKinds, m_startTimes, m_endTimes, m_coverageText, m_measurementText,
           m_featureText, m_coverageLabel, m_measurementLabel, m_useCurrent, m_useSelected, m_solutions, m_simulations,
           m_features, featureLabel, startLabel, endLabel, solutionsLabel, meanError, meanAbs, rms, allTimes, target,
           observed, allOn, allOff, moveUp, moveDown, showAll, hideAll})
    m_items[kitControlId(w)] = w;

  auto* upper = new QGroupBox(this);
  auto* selection = new QGridLayout(upper);
  selection->addWidget(m_coverageLabel, 0, 0), selection->addWidget(m_coverages, 0, 1);
  // The text shares its cells with the label and combo box of the same row. One or the other is
  // shown, depending on whether there is a real choice; the feature and measurement rows work the
  // same way.
  selection->addWidget(m_coverageText, 0, 0, 1, 2);
  selection->addWidget(featureLabel, 1, 0), selection->addWidget(m_featureKinds, 1, 1);
  selection->addWidget(m_featureText, 1, 0, 1, 2);
  selection->addWidget(m_measurementLabel, 2, 0), selection->addWidget(m_measurements, 2, 1);
  selection->addWidget(m_measurementText, 2, 0, 1, 2);
  auto* lower = new QGroupBox(this);
  auto* options = new QGridLayout(lower);
  options->addWidget(solutionsLabel, 0, 0);
  options->addWidget(m_useCurrent, 1, 0), options->addWidget(m_useSelected, 2, 0);
  // The solutions (or the simulations) on the left, the observation features on the right.
  options->addWidget(m_solutions, 3, 0);
  // Occupies the same cell as the solutions list, so a plot type may show one of the two but not
  // both.
  options->addWidget(m_simulations, 3, 0);
  options->addWidget(m_features, 3, 1);
  auto* solutionButtons = new QHBoxLayout;
  for (QWidget* b : {static_cast<QWidget*>(allOn), static_cast<QWidget*>(allOff), static_cast<QWidget*>(moveUp),
                     static_cast<QWidget*>(moveDown)})
    solutionButtons->addWidget(b);
  options->addLayout(solutionButtons, 4, 0);
  auto* featureButtons = new QHBoxLayout;
  featureButtons->addWidget(showAll);
  featureButtons->addWidget(hideAll);
  options->addLayout(featureButtons, 4, 1);
  options->addWidget(startLabel, 5, 0), options->addWidget(m_startTimes, 5, 1);
  options->addWidget(endLabel, 6, 0), options->addWidget(m_endTimes, 6, 1);
  // Rows 0 to 6 are taken above, so the six check boxes fill rows 7 to 12. A new row above them
  // means raising this start value.
  int row = 7;
  for (QWidget* check : {static_cast<QWidget*>(meanError), static_cast<QWidget*>(meanAbs), static_cast<QWidget*>(rms),
                         static_cast<QWidget*>(allTimes), static_cast<QWidget*>(target),
                         static_cast<QWidget*>(observed)})
    options->addWidget(check, row++, 0, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(upper);
  layout->addWidget(lower, 1);

  // The activated signal is sent for a choice by the user, not for setCurrentIndex, so refilling
  // the combo boxes from code does not run these handlers again.
  connect(m_coverages, &QComboBox::activated, this, [this] { OnSelChangeCoverage(); });
  connect(m_featureKinds, &QComboBox::activated, this, [this] { OnSelChangeFeatureKind(); });
  connect(m_measurements, &QComboBox::activated, this, [this] { OnSelChangeMeasurement(); });
  connect(allOn, &QAbstractButton::clicked, this, [this] { OnAllOn(); });
  connect(allOff, &QAbstractButton::clicked, this, [this] { OnAllOff(); });
  connect(showAll, &QAbstractButton::clicked, this, [this] { OnShowAll(); });
  connect(hideAll, &QAbstractButton::clicked, this, [this] { OnHideAll(); });
  connect(m_useCurrent, &QAbstractButton::clicked, this, [this] { OnUseCurrentSolution(); });
  connect(m_useSelected, &QAbstractButton::clicked, this, [this] { OnUseSelectedSolutions(); });
  connect(moveUp, &QAbstractButton::clicked, this, [this] { OnMoveUp(); });
  connect(moveDown, &QAbstractButton::clicked, this, [this] { OnMoveDown(); });
}

// Returns null for an id that was never registered. Show tolerates that; the callers that cast the
// result rely on the id being present.
QWidget* CDlgPlotWizObserve2::Item(int id) const {
  const auto it = m_items.find(id);
  return it == m_items.end() ? nullptr : it->second;
}

void CDlgPlotWizObserve2::Show(int id, bool shown) {
  if (QWidget* w = Item(id)) w->setVisible(shown);
}
void CDlgPlotWizObserve2::Show(std::initializer_list<int> ids, bool shown) {
  for (int id : ids) Show(id, shown);
}

// Names the plot types that offer the choice between the current solution and a ticked set.
// Simulation plots use an ordered list instead, and summary plots offer no solution choice on the
// page.
bool CDlgPlotWizObserve2::SolutionKind() const {
  const std::string& t = gPlotWizardType;
  return t == "Plot Computed" || t == "Plot Residual" || t == "Plot Computed_WT" || t == "Plot Residual_WT" ||
         t == "Plot Timestep" || t == "Plot Timeseries";
}
// These types plot against time, so FillMeasurements lists just transient measurements for them.
// Both are solution kinds as well.
bool CDlgPlotWizObserve2::TimeKind() const {
  return gPlotWizardType == "Plot Timestep" || gPlotWizardType == "Plot Timeseries";
}

// True as soon as one feature of the page's coverage observes the measurement. Kind 1 means arcs
// and any other value is treated as points. The result depends on the coverage field, not on a
// parameter.
bool CDlgPlotWizObserve2::Observes(int kind, int measurement) const {
  if (kind == 1) {
    for (farcrec* arc : obGetCoverageArcs(coverage))
      if (obIsObservationArc(arc, measurement)) return true;
    return false;
  }
  for (fpointrec* point : obGetCoveragePoints(coverage))
    if (obIsObservationPoint(point, measurement)) return true;
  return false;
}

// With transientOnly set, a measurement must be both observed and transient to count. A coverage
// with no measurements of this kind gives false.
bool CDlgPlotWizObserve2::ObservesAny(int kind, bool transientOnly) const {
  for (int i = 0; i < obGetMeasurementCount(coverage, kind); ++i)
    if (Observes(kind, i) && (!transientOnly || obIsTransientMeasurement(coverage, i, kind))) return true;
  return false;
}

// Keeps the order in which the coverage returns its points. FillFeatureGrid and ShownFeatureIds
// both walk this result, so the order links list rows to points.
std::vector<fpointrec*> CDlgPlotWizObserve2::ObservingPoints() const {
  std::vector<fpointrec*> points;
  for (fpointrec* p : obGetCoveragePoints(coverage))
    if (obIsObservationPoint(p, measurementIndex)) points.push_back(p);
  return points;
}
std::vector<farcrec*> CDlgPlotWizObserve2::ObservingArcs() const {
  std::vector<farcrec*> arcs;
  for (farcrec* a : obGetCoverageArcs(coverage))
    if (obIsObservationArc(a, measurementIndex)) arcs.push_back(a);
  return arcs;
}

// Rebuilds the page on each activation. A new plot starts from defaults, while edit mode starts
// from the values copied in from the plot. Coverage, kind and measurement are settled first, since
// the solution lists further down are fetched for that combination.
bool CDlgPlotWizObserve2::OnSetActive() {
  // The zero timer postpones the call until the event loop runs again, after this activation has
  // returned. The QPointer turns null if the page has been destroyed by then.
  QTimer::singleShot(0, this, [page = QPointer<CDlgPlotWizObserve2>(this)] {
    if (CPropertySheetZELT* sheet = page ? sheetOf(page) : nullptr)
      sheet->SetWizardButtons(WIZARD_BACK | WIZARD_NEXT | WIZARD_FINISH);
  });
  for (int id : kLowerArea) Show(id, false);
  // The check boxes show the page's fields each time the page is shown.
  const std::pair<int, bool> boxes[] = {{IDC_MEAN_ERROR, showMeanError}, {IDC_MEAN_ABS, showMeanAbsError},
                                        {IDC_RMS, showRmsError},         {IDC_TARGET, showIntervals},
                                        {IDC_OBSERVED, showObserved},    {IDC_ALL_TIMES, allTimeStepsDefault}};
  // The boxes are loaded from the fields that StoreChecks wrote when the page was left, so going
  // back and forth keeps the settings. Later steps may still override a box for certain plot
  // types.
  for (const auto& [id, on] : boxes) static_cast<CToggleBoxZELT*>(Item(id))->setChecked(on);

  // In edit mode the coverage is matched by name against the offered ones, so the name is taken
  // before the list is rebuilt. Outside edit mode an earlier choice is dropped and made anew
  // below.
  const std::string kept = editMode ? obGetCoverageName(coverage) : std::string();
  if (!editMode) coverage = nullptr;
  std::vector<coveragerec*> offered;
  {
    // Clearing and refilling would otherwise emit signals for every intermediate state of the
    // combo box.
    const QSignalBlocker quiet(m_coverages);
    m_coverages->clear();
    for (coveragerec* c : obGetCoverages()) {
      // ObservesAny reads the coverage field, so the candidate is placed there for the test and
      // the former value is put back before the loop goes on.
      coveragerec* keep = coverage;
      coverage = c;
      const bool qualifies = obHasMeasurements(c) && (ObservesAny(0, false) || ObservesAny(1, false));
      coverage = keep;
      if (!qualifies) continue;
      offered.push_back(c);
      m_coverages->AddString(text(obGetCoverageName(c)));
    }
    // A new plot takes the active coverage if it is offered, otherwise the first one. With A, B
    // and C offered and C active, the row is 2; if the active one did not qualify, it is 0. In
    // edit mode a name that is not offered leaves the row at -1 and the coverage field unchanged.
    int selected = -1;
    for (std::size_t i = 0; i < offered.size(); ++i) {
      if (editMode ? obGetCoverageName(offered[i]) == kept : offered[i] == obGetActiveCoverage()) selected = int(i);
    }
    if (!editMode && selected < 0 && !offered.empty()) selected = 0;
    m_coverages->setCurrentIndex(selected);
    if (!editMode) coverage = selected >= 0 ? offered[std::size_t(selected)] : nullptr;
  }
  // A single coverage is shown as plain text instead of a combo box. With none offered, the empty
  // combo box stays visible.
  const bool single = offered.size() == 1;
  Show({IDC_COVERAGE, IDC_COVERAGE_LABEL}, !single);
  Show(IDC_COVERAGE_TEXT, single);
  if (single) m_coverageText->setText("Coverage:  " + m_coverages->itemText(0));
  else m_coverageLabel->setText("Coverage:");

  // Points win when both kinds are observed. If neither is, objectKind keeps its value. Edit mode
  // keeps the kind of the plot.
  if (!editMode && obHasMeasurements(coverage)) {
    if (ObservesAny(0, false)) objectKind = 0;
    else if (ObservesAny(1, false)) objectKind = 1;
  }
  m_featureKinds->setCurrentIndex(objectKind);
  // Has to run after objectKind is settled and before the solution lists are fetched, because it
  // may change measurementIndex, which those calls take as an argument.
  if (coverage) FillMeasurements(Variant::Activation);
  ShowFeatureLine(Variant::Activation);

  if (SolutionKind()) {
    if (coverage) {
      m_solutions->clear();
      int current = -1;
      obGetSolutionList(solutionNames, &current, coverage, measurementIndex, objectKind);
      // With one solution or none there is nothing to choose, so the choice stays hidden.
      // ReadFlags uses this flag to force the current solution in that case.
      m_offersSolutions = solutionNames.size() > 1;
      if (m_offersSolutions) {
        for (const std::string& name : solutionNames) {
          const bool was = std::find(previousSolutionNames.begin(), previousSolutionNames.end(), name) !=
                           previousSolutionNames.end();
          // A solution is ticked again when the edited plot used a selection and its name was part
          // of it. A solution added since then appears unticked.
          addCheckable(m_solutions, text(name), editMode && !useCurrentSolution && was);
        }
        ShowSolutionChoice(false);
      }
    }
    if (gPlotWizardType == "Plot Timestep") Show({IDC_MEAN_ERROR, IDC_MEAN_ABS, IDC_RMS}, true);
    // Comes after the solution fetch above, because FillTimeSteps collects the times of the names
    // in solutionNames.
    if (gPlotWizardType == "Plot Timeseries") ShowTimeSeriesOptions();
  } else if (gPlotWizardType == "Plot Simulation") {
    if (coverage) {
      int current = -1;
      // In edit mode solutionNames already holds the order stored in the plot. Fetching here would
      // replace that order with the default one.
      if (!editMode) {
        m_simulations->clear();
        obGetSolutionList(solutionNames, &current, coverage, measurementIndex, objectKind);
      }
      for (const std::string& name : solutionNames) m_simulations->addItem(text(name));
      if (!editMode && current >= 0) m_simulations->setCurrentRow(current);
    }
    Show({IDC_SOLUTIONS_LABEL, IDC_SIMULATIONS, IDC_MOVE_DOWN, IDC_MOVE_UP, IDC_MEAN_ERROR, IDC_MEAN_ABS, IDC_RMS},
         true);
  } else if (gPlotWizardType == "Plot Summary") {
    // The choice of all time steps appears just for coverages with a transient measurement.
    Show(IDC_ALL_TIMES, obHasTransientMeasurement(coverage));
    if (editMode) static_cast<CToggleBoxZELT*>(Item(IDC_ALL_TIMES))->setChecked(summaryAllTimes != 0);
  }
  return CPropertyPageZELT::OnSetActive();
}

// Refills the measurement list for the current coverage and kind, and settles measurementIndex.
// The variant tells who asks: page activation, a coverage change or a feature kind change. They
// differ in whether the old index survives, whether unobserved measurements are listed and whether
// the entry is selected here.
void CDlgPlotWizObserve2::FillMeasurements(Variant variant) {
  const QSignalBlocker quiet(m_measurements);
  m_measurements->clear();
  const bool activation = variant == Variant::Activation;
  // Activation keeps the index just when an edited plot brought a real one, meaning not -1. A
  // coverage change resets it outside edit mode, and a kind change never resets it at this point.
  if (variant == Variant::Coverage ? !editMode : activation ? !(editMode && measurementIndex != -1) : false)
    measurementIndex = 0;
  // Says whether the default measurement may replace the index during the loop. Activation in edit
  // mode must not do so, or the stored measurement would be lost there.
  const bool preselect = variant == Variant::Activation   ? !editMode
                         : variant == Variant::Coverage ? true
                                                        : (!TimeKind() || !editMode);
  bool defaultListed = false;
  const int def = obGetDefaultMeasurement(coverage, objectKind);
  for (int i = 0; i < obGetMeasurementCount(coverage, objectKind); ++i) {
    // Measurements that no feature observes are left out, except after a kind change, which lists
    // them too.
    if (variant != Variant::FeatureKind && !Observes(objectKind, i)) continue;
    if (TimeKind() && !obIsTransientMeasurement(coverage, i, objectKind)) continue;
    m_measurements->AddString(text(obGetMeasurementName(coverage, i, objectKind)));
    if (i == def && preselect) {
      measurementIndex = i;
      if (TimeKind() && variant != Variant::Coverage) defaultListed = true;
    }
  }
  // The combined entry is a label without an index of its own, offered for time series of points
  // with at least two measurements listed. ReadMeasurement and OnSelChangeMeasurement recognise it
  // by its text and use index 0.
  if (variant != Variant::FeatureKind && gPlotWizardType == "Plot Timeseries" && objectKind == 0 &&
      obAllowAllMeasurements() && m_measurements->count() > 1)
    m_measurements->AddString(OB_ALL_MEASUREMENTS);
  if (TimeKind() && !defaultListed && variant != Variant::Coverage)
    measurementIndex = m_measurements->count() > 0
                           ? obGetMeasurementIndex(coverage, m_measurements->itemText(m_measurements->count() - 1).toStdString())
                           : 0;
  // After a kind change the selection is left to OnSelChangeFeatureKind, which makes it as one of
  // its last steps.
  if (variant != Variant::FeatureKind) SelectMeasurement(measurementIndex);
  const bool single = m_measurements->count() == 1;
  const bool arcs = objectKind == 1;
  const QString prefix = !arcs ? "Measurement:  " : activation ? "Flux measurement:  " : "Flux:  ";
  const QString label = !arcs ? "Measurement:" : activation ? "Flux measurement:" : "Flux:";
  Show({IDC_MEASUREMENT, IDC_MEASUREMENT_LABEL}, !single);
  Show(IDC_MEASUREMENT_TEXT, single);
  if (single) m_measurementText->setText(prefix + m_measurements->itemText(0));
  else m_measurementLabel->setText(label);
}

// Looks the entry up by name because rows and measurement indices can differ. If measurement 1 of
// 0, 1 and 2 is skipped as unobserved, index 2 sits in row 1. A name that is not listed gives row
// -1, which clears the selection.
void CDlgPlotWizObserve2::SelectMeasurement(int index) {
  m_measurements->setCurrentIndex(m_measurements->findText(text(obGetMeasurementName(coverage, index, objectKind))));
}

// Offers the combo box just when the other kind has observed measurements too; otherwise a text
// names the current kind. On activation of a time plot the other kind must have a transient
// measurement to count.
void CDlgPlotWizObserve2::ShowFeatureLine(Variant variant) {
  const int other = objectKind == 0 ? 1 : 0;
  const bool both = coverage && ObservesAny(other, variant == Variant::Activation && TimeKind());
  Show({IDC_FEATURE_KIND, IDC_FEATURE_LABEL}, both);
  Show(IDC_FEATURE_TEXT, !both);
  m_featureText->setText(objectKind == 0 ? "Feature object:  points" : "Feature object:  arcs");
  if (variant == Variant::Coverage) m_featureKinds->setCurrentIndex(objectKind);
}

// Shows the choice between the current and the selected solutions. Activation passes false because
// it has just filled the list and its ticks; a change of coverage, kind or measurement passes
// true, which fetches again and starts with nothing ticked.
void CDlgPlotWizObserve2::ShowSolutionChoice(bool refetch) {
  if (refetch) {
    m_solutions->clear();
    int current = -1;
    obGetSolutionList(solutionNames, &current, coverage, measurementIndex, objectKind);
    m_offersSolutions = solutionNames.size() > 1;
    if (!m_offersSolutions) {
      // Without a real choice the field must say current solution, or a selection made for an
      // earlier measurement would stay in force behind hidden controls.
      useCurrentSolution = true;
      Show({IDC_USE_CURRENT, IDC_USE_SELECTED, IDC_SOLUTIONS, IDC_SOLUTIONS_LABEL, IDC_ALL_ON, IDC_ALL_OFF}, false);
      return;
    }
    for (const std::string& name : solutionNames) addCheckable(m_solutions, text(name), false);
  }
  Show({IDC_USE_CURRENT, IDC_USE_SELECTED, IDC_SOLUTIONS, IDC_SOLUTIONS_LABEL, IDC_ALL_ON, IDC_ALL_OFF}, true);
  m_useCurrent->setChecked(useCurrentSolution);
  m_useSelected->setChecked(!useCurrentSolution);
  // The list and its two buttons have a meaning just for selected solutions. The two radio button
  // handlers keep the same rule after a click.
  for (int id : {IDC_SOLUTIONS, IDC_ALL_ON, IDC_ALL_OFF}) Item(id)->setEnabled(!useCurrentSolution);
}

// Hiding the box is not enough, since StoreChecks reads hidden boxes too. It is therefore unticked
// for a measurement that is not transient.
void CDlgPlotWizObserve2::ShowCalibrationTarget() {
  auto* target = static_cast<CToggleBoxZELT*>(Item(IDC_TARGET));
  const bool transient = obIsTransientMeasurement(coverage, measurementIndex, objectKind);
  target->setVisible(transient);
  if (!transient) target->setChecked(false);
}

// Sets up the controls that belong to time series alone. It follows ShowFeatureLine during
// activation, so the feature label and text that were shown there are hidden again here.
void CDlgPlotWizObserve2::ShowTimeSeriesOptions() {
  Show({IDC_START, IDC_START_LABEL, IDC_END, IDC_END_LABEL, IDC_OBSERVED}, true);
  Show({IDC_FEATURE_LABEL, IDC_FEATURE_TEXT}, false);
  auto* observed = static_cast<CToggleBoxZELT*>(Item(IDC_OBSERVED));
  observed->setChecked(false);
  ShowCalibrationTarget();
  // The stored values are applied after ShowCalibrationTarget and the reset above, both of which
  // can untick these boxes.
  if (editMode) {
    static_cast<CToggleBoxZELT*>(Item(IDC_TARGET))->setChecked(showIntervals);
    observed->setChecked(showObserved);
  }
  Show({IDC_FEATURES, IDC_HIDE_ALL, IDC_SHOW_ALL}, true);
  m_features->clear();
  if (obHasMeasurements(coverage)) {
    SetupFeatureGrid(objectKind);
    FillFeatureGrid(objectKind);
  }
  FillTimeSteps(true);
}

// Fills the start and end lists with the same entries. Activation merges the times of every name
// in solutionNames; later changes use the current solution alone. It then selects the whole range,
// or the stored one when an edited plot is activated.
void CDlgPlotWizObserve2::FillTimeSteps(bool activation) {
  m_startTimes->clear(), m_endTimes->clear();
  std::vector<std::string> texts;
  if (activation) {
    // The set sorts the times and drops exact duplicates. Solutions with times 0, 10 and 10, 20
    // give the entries 0, 10, 20.
    std::set<double> all;
    for (const std::string& name : solutionNames) {
      obGetObservationTimes(timeList, coverage, measurementIndex, name, objectKind, true);
      all.insert(timeList.begin(), timeList.end());
    }
    for (double t : all) texts.push_back(timeText(t));
  } else {
    // The lists follow the current solution's times: asking for the solution with the empty name
    // would keep the times of the last solution collected.
    std::vector<std::string> names;
    int current = -1;
    obGetSolutionList(names, &current, coverage, measurementIndex, objectKind);
    timeList.clear();
    // The index stays -1 when there is no current solution. The list cleared above then stays
    // empty, and so do both combo boxes.
    if (current >= 0) obGetObservationTimes(timeList, coverage, measurementIndex, names[std::size_t(current)], objectKind, true);
    for (double t : timeList) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.2lf", t);
      texts.push_back(buffer);
    }
  }
  for (const std::string& t : texts) m_startTimes->AddString(text(t)), m_endTimes->AddString(text(t));
  // Default is the full span, so five entries select rows 0 and 4. Without entries the end is -1,
  // which means no selection.
  int start = 0, end = int(texts.size()) - 1;
  if (activation && editMode) {
    // The stored limits are found through their text, formatted by the same function as the
    // entries. A limit that no entry starts with gives -1 and leaves that box without a selection.
    start = m_startTimes->findText(text(timeText(timeRangeMin)), Qt::MatchStartsWith);
    end = m_endTimes->findText(text(timeText(timeRangeMax)), Qt::MatchStartsWith);
  }
  m_startTimes->setCurrentIndex(start), m_endTimes->setCurrentIndex(end);
  // During activation ShowTimeSeriesOptions has already done this, and a second call could undo
  // the tick it restored from the edited plot.
  if (!activation) ShowCalibrationTarget();
  // With one time there is no range to choose.
  if (texts.size() == 1) Show({IDC_START, IDC_START_LABEL, IDC_END, IDC_END_LABEL}, false);
}

// FillFeatureGrid appends, so this has to be called first to avoid repeated rows.
void CDlgPlotWizObserve2::SetupFeatureGrid(int) { m_features->clear(); }

// Adds one numbered row per observing feature, counted from 1. A new plot starts with nothing
// ticked; in edit mode the features whose ids were stored in the plot are ticked.
void CDlgPlotWizObserve2::FillFeatureGrid(int kind) {
  int row = 1;
  if (kind == 1) {
    for (farcrec* arc : ObservingArcs())
      addCheckable(m_features, QString("%1  %2").arg(row++).arg(text(obGetArcLabel(arc))),
                   editMode && std::count(arcSelection.begin(), arcSelection.end(), obGetArcId(arc)));
    return;
  }
  for (fpointrec* point : ObservingPoints())
    addCheckable(m_features, QString("%1  %2").arg(row++).arg(text(obGetPointLabel(point))),
                 editMode && std::count(pointSelection.begin(), pointSelection.end(), obGetPointId(point)));
}

// An index of -1 stands for no measurement. The names are then cleared as well, so a list from an
// earlier choice is not used later.
void CDlgPlotWizObserve2::FillSimulationList() {
  m_simulations->clear();
  int current = -1;
  if (measurementIndex != -1)
    obGetSolutionList(solutionNames, &current, coverage, measurementIndex, objectKind);
  else
    solutionNames.clear();
  for (const std::string& name : solutionNames) m_simulations->addItem(text(name));
  if (current >= 0) m_simulations->setCurrentRow(current);
}

// The new coverage is stored first because everything below reads it. FillMeasurements follows,
// since the times, simulations and solutions are fetched for the index it settles. The feature
// kind is carried over from the old coverage.
void CDlgPlotWizObserve2::OnSelChangeCoverage() {
  coverage = obFindCoverage(m_coverages->currentText().toStdString());
  FillMeasurements(Variant::Coverage);
  if (gPlotWizardType == "Plot Timeseries") {
    SetupFeatureGrid(objectKind);
    FillFeatureGrid(objectKind);
    FillTimeSteps(false);
  }
  if (gPlotWizardType == "Plot Simulation") FillSimulationList();
  ShowFeatureLine(Variant::Coverage);
  if (SolutionKind()) ShowSolutionChoice(true);
}

void CDlgPlotWizObserve2::OnSelChangeFeatureKind() {
  // An empty selection reports -1, which is turned into 0, so points are the fallback.
  objectKind = std::max(0, m_featureKinds->currentIndex());
  FillMeasurements(Variant::FeatureKind);
  if (gPlotWizardType == "Plot Timeseries") {
    SetupFeatureGrid(objectKind);
    FillFeatureGrid(objectKind);
    FillTimeSteps(false);
  }
  if (gPlotWizardType == "Plot Simulation") FillSimulationList();
  // FillMeasurements does not select an entry for this variant, so it is done here.
  SelectMeasurement(measurementIndex);
  if (SolutionKind()) ShowSolutionChoice(true);
}

void CDlgPlotWizObserve2::OnSelChangeMeasurement() {
  const std::string chosen = m_measurements->currentText().toStdString();
  // The combined entry has no index, so 0 stands in for it when times and solutions are fetched.
  measurementIndex = chosen == OB_ALL_MEASUREMENTS ? 0 : obGetMeasurementIndex(coverage, chosen);
  if (gPlotWizardType == "Plot Timeseries") FillTimeSteps(false);
  if (gPlotWizardType == "Plot Simulation") FillSimulationList();
  if (SolutionKind()) ShowSolutionChoice(true);
}

void CDlgPlotWizObserve2::OnAllOn() { checkAll(m_solutions, true); }
void CDlgPlotWizObserve2::OnAllOff() { checkAll(m_solutions, false); }
void CDlgPlotWizObserve2::OnShowAll() { checkAll(m_features, true); }
void CDlgPlotWizObserve2::OnHideAll() { checkAll(m_features, false); }

void CDlgPlotWizObserve2::OnUseCurrentSolution() {
  for (int id : {IDC_SOLUTIONS, IDC_ALL_ON, IDC_ALL_OFF}) Item(id)->setEnabled(false);
  useCurrentSolution = m_useCurrent->isChecked();
}
void CDlgPlotWizObserve2::OnUseSelectedSolutions() {
  for (int id : {IDC_SOLUTIONS, IDC_ALL_ON, IDC_ALL_OFF}) Item(id)->setEnabled(true);
  useCurrentSolution = m_useCurrent->isChecked();
}

// Swaps the texts of two rows and moves the selection along, so repeated clicks carry one entry
// upwards. With A, B, C and row 2 selected, the list becomes A, C, B with row 1 selected. The
// first row, or no selection, does nothing. SimulationOrder later reads the order from these
// texts.
void CDlgPlotWizObserve2::OnMoveUp() {
  const int k = m_simulations->currentRow();
  if (k <= 0) return;
  const QString a = m_simulations->item(k)->text();
  m_simulations->item(k)->setText(m_simulations->item(k - 1)->text());
  m_simulations->item(k - 1)->setText(a);
  m_simulations->setCurrentRow(k - 1);
}
void CDlgPlotWizObserve2::OnMoveDown() {
  const int k = m_simulations->currentRow();
  // Covers both an empty selection, which is row -1, and the last row, which has no neighbour
  // below.
  if (k < 0 || k + 1 >= m_simulations->count()) return;
  const QString a = m_simulations->item(k)->text();
  m_simulations->item(k)->setText(m_simulations->item(k + 1)->text());
  m_simulations->item(k + 1)->setText(a);
  m_simulations->setCurrentRow(k + 1);
}

// Saves the check boxes when the page is left, because the next activation loads them from the
// fields again.
bool CDlgPlotWizObserve2::OnKillActive() {
  StoreChecks();
  return true;
}

int CDlgPlotWizObserve2::OnWizardBack() {
  if (CPropertySheetZELT* sheet = sheetOf(this)) sheet->SetActivePage(0);
  return -1;  // the plot type page, whatever page came before
}

// Returns false for the combined entry and sets the index to 0; otherwise returns true with the
// index of the chosen name. Callers use the return value to tell the combined entry from a real
// measurement 0.
bool CDlgPlotWizObserve2::ReadMeasurement(int* index) const {
  const std::string chosen = m_measurements->currentText().toStdString();
  if (obAllowAllMeasurements() && gPlotWizardType == "Plot Timeseries" && chosen == OB_ALL_MEASUREMENTS) {
    *index = 0;
    return false;
  }
  *index = obGetMeasurementIndex(coverage, chosen);
  return true;
}

// Takes the limits from the displayed text and puts them in order, so start 20 and end 5 give 5 to
// 20. Equal limits are widened to avoid an empty range: 5 and 5 become 4 and 6.
void CDlgPlotWizObserve2::ReadTimeRange(double* low, double* high) const {
  std::string a = m_startTimes->currentText().toStdString(), b = m_endTimes->currentText().toStdString();
  ioReadDouble(a, *low);
  ioReadDouble(b, *high);
  if (*low > *high) std::swap(*low, *high);
  else if (*low == *high) *low -= 1.0, *high += 1.0;
}

// Reads every box, visible or not. A hidden box therefore passes on the state it was last given.
void CDlgPlotWizObserve2::StoreChecks() {
  auto checked = [this](int id) { return static_cast<CToggleBoxZELT*>(Item(id))->isChecked(); };
  showMeanError = checked(IDC_MEAN_ERROR), showMeanAbsError = checked(IDC_MEAN_ABS), showRmsError = checked(IDC_RMS);
  allTimeStepsDefault = checked(IDC_ALL_TIMES);
  showIntervals = checked(IDC_TARGET), showObserved = checked(IDC_OBSERVED);
}

// Brings the option fields up to date before a plot or the caller takes them. Where no solution
// choice was offered the radio buttons are ignored and the current solution is used.
void CDlgPlotWizObserve2::ReadFlags() {
  StoreChecks();
  summaryAllTimes = allTimeStepsDefault ? 1 : 0;
  useCurrentSolution = m_offersSolutions ? m_useCurrent->isChecked() : true;
}

std::vector<std::string> CDlgPlotWizObserve2::CheckedSolutions() const {
  std::vector<std::string> names;
  for (int i = 0; i < m_solutions->count(); ++i)
    if (m_solutions->item(i)->checkState() == Qt::Checked) names.push_back(m_solutions->item(i)->text().toStdString());
  return names;
}

// The rows from top to bottom give the order, including the changes made with the move buttons.
std::vector<std::string> CDlgPlotWizObserve2::SimulationOrder() const {
  std::vector<std::string> names;
  for (int i = 0; i < m_simulations->count(); ++i) names.push_back(m_simulations->item(i)->text().toStdString());
  return names;
}

// The rows hold no ids, so the observing features are walked again in the order FillFeatureGrid
// added them and matched by position. This presumes the same coverage, kind and measurement as
// when the list was filled. The count test stops the lookup at the end of the list.
std::vector<int> CDlgPlotWizObserve2::ShownFeatureIds() const {
  std::vector<int> ids;
  int row = 0;
  if (objectKind == 1) {
    for (farcrec* arc : ObservingArcs())
      if (row < m_features->count() && m_features->item(row++)->checkState() == Qt::Checked) ids.push_back(obGetArcId(arc));
    return ids;
  }
  for (fpointrec* point : ObservingPoints())
    if (row < m_features->count() && m_features->item(row++)->checkState() == Qt::Checked)
      ids.push_back(obGetPointId(point));
  return ids;
}

// Creates a plot of the chosen type and copies the page's choices into it. Without a coverage, or
// when the created window is not an observation plot, nothing is configured and the base class
// finishes the wizard.
bool CDlgPlotWizObserve2::OnWizardFinish() {
  if (!coverage) return CPropertyPageZELT::OnWizardFinish();
  auto* plot = dynamic_cast<EPlotObserve*>(NewPlotWindowByType(gPlotWizardType, ""));
  if (!plot) return CPropertyPageZELT::OnWizardFinish();
  if (obHasMeasurements(coverage)) plot->coverage = coverage, plot->coverageName = obGetCoverageName(coverage);
  objectKind = plot->objectKind = std::max(0, m_featureKinds->currentIndex());
  int index = 0;
  if (!ReadMeasurement(&index)) {
    measurementIndex = plot->measurementIndex = 0;
    plot->measurementName = OB_ALL_MEASUREMENTS;
    plot->allMeasurements = true;
  } else {
    measurementIndex = plot->measurementIndex = index;
    plot->measurementName = obGetMeasurementName(coverage, index, objectKind);
  }
  // Takes the longest single time list rather than a union of all. For lists of 3, 5 and 5 times
  // the second is kept, because a later one must be strictly longer.
  auto longestTimes = [&] {
    plot->observationTimes.clear();
    for (const std::string& name : solutionNames) {
      obGetObservationTimes(timeList, coverage, measurementIndex, name, objectKind, true);
      if (timeList.size() > plot->observationTimes.size()) plot->observationTimes = timeList;
    }
  };
  longestTimes();
  // Has to come before the copies below, which take the fields and not the controls.
  ReadFlags();
  plot->showMeanError = showMeanError, plot->showMeanAbsError = showMeanAbsError, plot->showRmsError = showRmsError;
  plot->summaryAllTimes = summaryAllTimes != 0;
  plot->showIntervals = showIntervals, plot->showObserved = showObserved;
  plot->activeSolutionOnly = useCurrentSolution;
  const bool timeseries = gPlotWizardType == "Plot Timeseries";
  if (gPlotWizardType == "Plot Simulation") {
    plot->solutionNames = SimulationOrder();
    if (objectKind == 1) plot->observationArcs = ObservingArcs();
    else plot->observationPoints = ObservingPoints();
  } else {
    plot->solutionNames.clear();
    if (plot->activeSolutionOnly) {
      int current = -1;
      // Fetches the full list into the page's solutionNames but passes just the current name to
      // the plot. Without a current solution the plot's list stays empty.
      obGetSolutionList(solutionNames, &current, coverage, measurementIndex, objectKind);
      if (current >= 0) plot->solutionNames.push_back(solutionNames[std::size_t(current)]);
    } else {
      plot->solutionNames = CheckedSolutions();
    }
    if (timeseries) {
      (objectKind == 1 ? plot->arcSelection : plot->pointSelection) = ShownFeatureIds();
      ReadTimeRange(&plot->timeRangeMin, &plot->timeRangeMax);
    } else if (objectKind == 1) {
      plot->observationArcs = ObservingArcs();
    } else {
      plot->observationPoints = ObservingPoints();
    }
    // Activation does not fetch solution names for a summary plot. The lookup above does so when
    // the current solution is used, so the times are gathered again from those names.
    if (gPlotWizardType == "Plot Summary") longestTimes();
  }
  // Building comes after the fields are filled, since they describe what the plot is to contain.
  plot->BuildPlot();
  plot->AfterMenuCommand();
  plot->Redraw();
  return CPropertyPageZELT::OnWizardFinish();
}

// Ends the editing of an existing plot. It changes no plot itself: the results stay in the page's
// fields until the callback below copies them. Without a coverage the base handler is not called.
void CDlgPlotWizObserve2::OnOK() {
  if (!coverage) return;
  objectKind = std::max(0, m_featureKinds->currentIndex());
  allMeasurements = !ReadMeasurement(&measurementIndex);
  ReadFlags();
  const std::string model = obGetMeasurementModelName(coverage, measurementIndex, objectKind);
  const std::string& type = gPlotWizardType;
  if (type == "Plot Timeseries") {
    // Both selections are emptied first, so a change from points to arcs leaves no ids of the old
    // kind behind.
    pointSelection.clear(), arcSelection.clear();
    (objectKind == 1 ? arcSelection : pointSelection) = ShownFeatureIds();
    ReadTimeRange(&timeRangeMin, &timeRangeMax);
  }
  // A simulation plot takes its names from the ordered list and leaves here, so the solution
  // choice and the data set tests below do not apply to it.
  if (type == "Plot Simulation") {
    solutionNames = SimulationOrder();
    if (objectKind == 1) observationArcs = ObservingArcs();
    else observationPoints = ObservingPoints();
    CPropertyPageZELT::OnOK();
    return;
  }
  if (type != "Plot Summary") {
    solutionNames.clear();
    if (!useCurrentSolution) {
      solutionNames = CheckedSolutions();
      // Choosing selected solutions but ticking none falls back to the current one, and the block
      // below then adds its name.
      if (solutionNames.empty()) useCurrentSolution = true;
    }
    if (useCurrentSolution) {
      // A local list is used so that solutionNames receives the current name alone and not the
      // full list.
      std::vector<std::string> names;
      int current = -1;
      obGetSolutionList(names, &current, coverage, measurementIndex, objectKind);
      if (current >= 0) solutionNames.push_back(names[std::size_t(current)]);
    }
  }
  // Time series are left out because they work with the ids stored above. Other types need at
  // least one solution name, except the summary plot, whose names are not set here.
  if ((!solutionNames.empty() || type == "Plot Summary") && type != "Plot Timeseries") {
    if (objectKind == 1) observationArcs = ObservingArcs();
    else observationPoints = ObservingPoints();
  }
  // An index of -1 is let through just for a summary plot whose measurement has a model name.
  const bool check = measurementIndex != -1 || (type == "Plot Summary" && !model.empty());
  if (check) {
    // Features are dropped when there is no data to compare them with. Points need the computed
    // data set; arcs need both the measurement's and the flux data set.
    if (objectKind == 0 && !obFindComputedDataSet(coverage, measurementIndex, ""))
      observationPoints.clear();
    if (objectKind == 1 && (!obFindSolutionDataset(obGetMeasurementDataset(coverage, measurementIndex, 1), "") ||
                            !obFindSolutionDataset(obGetFluxDataset(coverage, measurementIndex, 1), "")))
      observationArcs.clear();
  }
  CPropertyPageZELT::OnOK();
}

// Registers the function that edits the data options of an existing plot. It returns true when the
// dialog was accepted and the plot was updated, and false otherwise.
void plInstallObservationDataOptions() {
  plSetObservationDataEditor([](EPlotObserve& plot, coveragerec* found) {
    CPshPlotWiz sheet("Data Options", 0, nullptr, 1);
    // The page decides by this global what to show and what to read, so it has to be set before
    // the dialog opens.
    gPlotWizardType = plot.typeName;
    CDlgPlotWizObserve2& page = *sheet.ObservePage();
    page.coverage = found;
    page.objectKind = plot.objectKind;
    page.measurementIndex = plot.measurementIndex;
    page.allMeasurements = plot.allMeasurements;
    page.showMeanError = plot.showMeanError, page.showMeanAbsError = plot.showMeanAbsError;
    page.showRmsError = plot.showRmsError, page.showIntervals = plot.showIntervals;
    page.showObserved = plot.showObserved;
    page.summaryAllTimes = plot.summaryAllTimes ? 1 : 0;
    page.useCurrentSolution = plot.activeSolutionOnly;
    page.timeRangeMin = plot.timeRangeMin, page.timeRangeMax = plot.timeRangeMax;
    page.observationPoints = plot.observationPoints;
    page.pointSelection = plot.pointSelection, page.arcSelection = plot.arcSelection;
    (plot.typeName == "Plot Simulation" ? page.solutionNames : page.previousSolutionNames) = plot.solutionNames;
    // Tells activation to keep the values set above instead of choosing defaults, so it must be
    // set before DoModal.
    page.editMode = true;
    // The plot has not been touched up to here, so cancelling leaves its settings as they were.
    if (sheet.DoModal() != IDOK) return false;
    plot.coverage = page.coverage;
    plot.coverageName = obGetCoverageName(page.coverage);
    plot.objectKind = page.objectKind;
    plot.allMeasurements = page.allMeasurements;
    plot.measurementIndex = page.allMeasurements ? 0 : page.measurementIndex;
    plot.measurementName =
        page.allMeasurements ? OB_ALL_MEASUREMENTS : obGetMeasurementName(page.coverage, page.measurementIndex);
    // The times are rebuilt just for a chosen set of solutions. With the current solution the plot
    // keeps the times it has.
    if (!page.useCurrentSolution) {
      plot.observationTimes.clear();
      for (const std::string& name : page.solutionNames)
        obGetObservationTimes(plot.observationTimes, plot.coverage, plot.measurementIndex, name, plot.objectKind, true);
    }
    plot.showMeanError = page.showMeanError, plot.showMeanAbsError = page.showMeanAbsError;
    plot.showRmsError = page.showRmsError, plot.showIntervals = page.showIntervals;
    plot.showObserved = page.showObserved;
    plot.summaryAllTimes = page.summaryAllTimes != 0;
    plot.activeSolutionOnly = page.useCurrentSolution;
    plot.timeRangeMin = page.timeRangeMin, plot.timeRangeMax = page.timeRangeMax;
    plot.observationPoints = page.observationPoints, plot.observationArcs = page.observationArcs;
    plot.solutionNames = page.solutionNames;
    plot.pointSelection = page.pointSelection, plot.arcSelection = page.arcSelection;
    return true;
  });
}
