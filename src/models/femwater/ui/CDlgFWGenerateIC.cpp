/*
 * Runs one dialog in two modes over the 2D scatter sets: GENERATE writes initial heads to a file,
 * CHOOSE only hands back a pair. The constructor looks up the wanted set and data set,
 * OnInitDialog fills gaps with the active ones, and the combo and the Select button then change
 * chosenSet, chosenDataSet and chosenStep. These three belong together: a step counts only for its
 * data set, and a data set only for its set. The free functions at the end open the dialog and
 * take its result only when DoModal returns 1.
 */
#include "models/femwater/ui/CDlgFWGenerateIC.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "geom/scatter/ScatterSet.h"
#include "models/femwater/FemwaterInitialConditions.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

constexpr const char* kNone = "NONE";

// True means stop: the user has already been told, so callers return without a message of their
// own.
bool noScatterSet(const scatterlisttype& list) {
  if (list.head) return false;
  utMessage(MSG_ERROR, "There must be a 2D scatter point set in memory to access this feature.");
  return true;
}

CComboBoxZELT* setsCombo(QWidget* dialog) {
  return dynamic_cast<CComboBoxZELT*>(kitDialogItem(dialog, CDlgFWGenerateIC::IDC_SETS));
}

}  // namespace

CDlgFWGenerateIC::CDlgFWGenerateIC(scatterlisttype& list, const std::string& name, const Guid& setId,
                                   const std::string& dataSetName, Mode chosenMode, QWidget* parent)
    : CDialogZELT(IDD, parent), scatterList(list), fileName(name), mode(chosenMode) {
  setWindowTitle("Generate Pressure Head Initial Condition");
  // A default Guid{} matches no set, so GENERATE, which passes one, leaves chosenSet null for
  // OnInitDialog to fill.
  for (scatterrec* set : scGetScatterSets(list))
    if (setId != Guid{} && set->guid == setId) {
      chosenSet = set;
      break;
    }
  if (chosenSet) {
    // The name is looked up only inside the set just found. Without a match chosenDataSet stays
    // null and chosenStep stays -1.
    for (functionrec* d = chosenSet->points.scalars.head(); d; d = d->next.get())
      if (d->GetName() == dataSetName) {
        chosenDataSet = d;
        chosenStep = d->GetCurrentTimestep();
        break;
      }
  }
  auto* grid = new QGridLayout;
  auto* title = new QLabel("Groundwater table elevations", this);
  setKitControlId(title, IDC_TABLE_LABEL);
  grid->addWidget(title, 0, 0, 1, 3);
  auto* setLabel = new QLabel("Active 2D scatter point set:", this);
  setKitControlId(setLabel, IDC_SET_LABEL);
  auto* sets = new CComboBoxZELT(IDC_SETS, this);
  grid->addWidget(setLabel, 1, 0);
  grid->addWidget(sets, 1, 1, 1, 2);
  auto* dataLabel = new QLabel("Active data set:", this);
  setKitControlId(dataLabel, IDC_DATA_SET_LABEL);
  auto* dataSet = new QLabel(kNone, this);
  setKitControlId(dataSet, IDC_DATA_SET);
  auto* select = new CButtonZELT("Select...", IDC_SELECT, this);
  select->setAutoDefault(false);
  grid->addWidget(dataLabel, 2, 0);
  grid->addWidget(dataSet, 2, 1);
  grid->addWidget(select, 2, 2);
  fwAddRealRow(grid, this, "Minimum pressure head:", IDC_MINIMUM, 0, IDC_MINIMUM_LABEL);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitOkCancelRow(this));
  // Qt emits activated only for a choice by the user, so filling the combo in OnInitDialog does
  // not run OnSetChosen and replace the data set found by name.
  connect(sets, qOverload<int>(&QComboBox::activated), this, [this](int index) { OnSetChosen(index); });
  connect(select, &QAbstractButton::clicked, this, [this] { OnSelect(); });
}

bool CDlgFWGenerateIC::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  if (mode == CHOOSE) {
    setWindowTitle("Select Scatter Set and Data Set");
    for (int id : {IDC_MINIMUM, IDC_MINIMUM_LABEL, IDC_TABLE_LABEL}) dlgShowItem(this, id, 0);
  }
  if (!scatterList.head) return result;
  if (!chosenSet) chosenSet = scGetActiveScatterSet(scatterList);
  CComboBoxZELT* combo = setsCombo(this);
  const std::vector<scatterrec*> sets = scGetScatterSets(scatterList);
  // A combo index is the set's position in scGetScatterSets, and OnSetChosen turns it back into a
  // set the same way, so the entries must be added in this order and not sorted.
  for (int i = 0; i < static_cast<int>(sets.size()); ++i) {
    combo->AddString(QString::fromStdString(sets[i]->GetName()));
    if (sets[i] == chosenSet) combo->setCurrentIndex(i);
  }
  if (!chosenDataSet && chosenSet) {
    chosenDataSet = chosenSet->points.scalars.GetActive(true);
    chosenStep = chosenDataSet ? chosenDataSet->GetCurrentTimestep() : -1;
  }
  ShowDataSetName();
  return result;
}

void CDlgFWGenerateIC::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // CHOOSE hides the minimum field, so its content is neither read nor checked there.
  if (mode == GENERATE) dlgDDXDouble(dx, IDC_MINIMUM, minimumPressureHead, -1);
}

void CDlgFWGenerateIC::ShowDataSetName() {
  dlgSetItemText(this, IDC_DATA_SET, chosenDataSet ? QString::fromStdString(chosenDataSet->GetName()) : kNone);
}

void CDlgFWGenerateIC::OnSetChosen(int index) {
  const std::vector<scatterrec*> sets = scGetScatterSets(scatterList);
  if (index < 0 || index >= static_cast<int>(sets.size())) return;
  chosenSet = sets[index];
  // The former data set belongs to the former set, so it is replaced together with its step, even
  // when the new set has no active one.
  chosenDataSet = chosenSet->points.scalars.GetActive(false);
  chosenStep = chosenDataSet ? chosenDataSet->GetCurrentTimestep() : -1;
  ShowDataSetName();
}

// A cancelled chooser keeps the data set and the step chosen before.
void CDlgFWGenerateIC::OnSelect() {
  if (!chosenSet) return;
  functionrec* active = chosenSet->points.scalars.GetActive(false);
  if (!active || !active->GetTreeItem() || !chosenSet->treeItem) return;
  // The chooser works on a local step; chosenStep changes only together with chosenDataSet once a
  // choice is made.
  int step = chosenStep;
  functionrec* chosen = fnSelectDataset(chosenSet->treeItem, false, nullptr, &step, chosenSet->points.count, 0,
                                        chosenDataSet);
  if (!chosen) return;
  chosenDataSet = chosen;
  chosenStep = step;
  ShowDataSetName();
}

void CDlgFWGenerateIC::OnOK() {
  if (!chosenDataSet || chosenStep == -1) {
    utMessage(MSG_WARNING, "You must select a data set and a time step. Choose the \"Select\" button.");
    return;
  }
  if (!UpdateData(true)) return;
  if (mode == CHOOSE) {
    CDialogZELT::OnOK();
    return;
  }
  // The code passed to EndDialog is what DoModal's callers test: 1 means the file is written,
  // while 2 closes the dialog without the caller storing a name. StayOpen leaves the dialog up
  // with its choices intact.
  switch (fwWriteInitialHeads(chosenSet, chosenDataSet, chosenStep, minimumPressureHead, fileName)) {
    case FwGenerateResult::Written:
      EndDialog(1);
      break;
    case FwGenerateResult::Cancelled:
      EndDialog(2);
      break;
    case FwGenerateResult::StayOpen:
      break;
  }
}

void fwGenerateInitialHeads() {
  scatterlisttype& list = scGet2DScatterList();
  if (noScatterSet(list)) return;
  femwaterrec& r = fwRecord();
  CDlgFWGenerateIC dialog(list, r.icPressureHeadFile, Guid{}, "", CDlgFWGenerateIC::GENERATE);
  if (dialog.DoModal() != 1) return;
  // Takes the name back from the dialog, since fileName goes into fwWriteInitialHeads and may
  // differ from the one passed in.
  r.icPressureHeadFile = dialog.fileName;
  setProjectModifiedFlags(PM_DATA, 1);
}

bool fwSelectScatterDataSet(Guid& setId, std::string& dataSetName) {
  scatterlisttype& list = scGet2DScatterList();
  if (noScatterSet(list)) return false;
  CDlgFWGenerateIC dialog(list, "", setId, dataSetName, CDlgFWGenerateIC::CHOOSE);
  if (dialog.DoModal() != 1) return false;
  if (dialog.chosenSet) setId = dialog.chosenSet->guid;
  if (dialog.chosenDataSet) dataSetName = dialog.chosenDataSet->GetName();
  return true;
}
