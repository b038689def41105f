/*
 * Lets the user choose the stochastic method and the folder of its sets, working on a copy of the
 * simulation's options. EditStochasticOptions fills the copy, runs the dialog and writes the
 * choice back only after OK. The constructor builds the controls, and OnInitDialog fills the lists
 * and settles which method is possible before OnMethod enables the matching list. The folder
 * vectors stay parallel to the list entries, so a list index is also a folder index.
 */
#include "models/modflow/runs/ui/CDlgMf2kStochasticOpts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_STOCHASTIC_OPTIONS = 4224, IDC_PARAMETERS = 1792, IDC_MATERIAL_SETS = 1793, IDC_HUF_SETS = 1797,
  IDC_ONLY_SAVE = 1794, IDC_MATERIAL_LIST = 2274, IDC_HUF_LIST = 2275,
};
// Indexed by method number, so the order must match the method constants and the radio texts in
// the constructor: method 1 is the material sets radio.
constexpr int kRadios[] = {IDC_PARAMETERS, IDC_MATERIAL_SETS, IDC_HUF_SETS};

QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }
QComboBox* list(QWidget* dialog, int id) { return qobject_cast<QComboBox*>(kitDialogItem(dialog, id)); }

// Gives an empty path when the list is missing or has no selection, as is the case when there are
// no folders.
std::string selectedPath(QWidget* dialog, int listId, const std::vector<ETreeItem*>& folders) {
  const QComboBox* box = list(dialog, listId);
  const int index = box ? box->currentIndex() : -1;
  return index >= 0 && index < static_cast<int>(folders.size()) ? ptGetItemNamePath(folders[index]) : std::string();
}

}  // namespace

CDlgMf2kStochasticOpts::CDlgMf2kStochasticOpts(const mfstochasticoptions& options, int runMethod, bool usesHuf,
                                               QWidget* parent)
    : CDialogZELT(IDD_STOCHASTIC_OPTIONS, parent), m_options(options), m_runMethod(runMethod), m_usesHuf(usesHuf) {
  setWindowTitle("Stochastic Options");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Simulation Method", this);
  auto* grid = new QGridLayout(group);
  const char* texts[] = {"Parameter randomization", "Material sets", "HUF sets"};
  for (int method = 0; method < 3; ++method) {
    auto* radio = new CRadioButtonZELT(texts[method], kRadios[method], group);
    connect(radio, &QAbstractButton::clicked, this, [this, method] { OnMethod(method); });
    grid->addWidget(radio, method, 0);
  }
  grid->addWidget(new CComboBoxZELT(IDC_MATERIAL_LIST, group), 1, 1);
  grid->addWidget(new CComboBoxZELT(IDC_HUF_LIST, group), 2, 1);
  layout->addWidget(group);
  layout->addWidget(new CToggleBoxZELT("Only save solutions", IDC_ONLY_SAVE, this));
  layout->addLayout(kitHelpOkCancelRow(this));
}

// Adds one entry per folder, in order, because selectedPath later uses the list index on the same
// vector. With folders A, B and C and the stored path of C, entry 2 is selected; a stored path
// that matches none leaves entry 0.
void CDlgMf2kStochasticOpts::fillList(int listId, int radioId, int methodOfList, std::vector<ETreeItem*>& folders,
                                      const std::string& storedPath) {
  QComboBox* box = list(this, listId);
  box->clear();
  int selected = 0;
  for (size_t i = 0; i < folders.size(); ++i) {
    box->addItem(QString::fromStdString(folders[i]->GetName()));
    if (ptGetItemNamePath(folders[i]) == storedPath) selected = static_cast<int>(i);
  }
  if (folders.empty()) {
    // A method without any folder to take sets from cannot stay selected, so it falls back to
    // parameter randomization.
    if (m_options.method == methodOfList) m_options.method = kStochasticParameters;
    dlgEnableItem(this, radioId, false);
    dlgEnableItem(this, listId, false);
    return;
  }
  box->setCurrentIndex(selected);
}

bool CDlgMf2kStochasticOpts::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // A super file may carry any number as the method; one the dialog does not know is taken as the first.
  if (m_options.method < kStochasticParameters || m_options.method > kStochasticHufSets)
    m_options.method = kStochasticParameters;
  m_materialFolders = mfGetStochasticSetFolders(TI_3DGRIDMATSIM);
  fillList(IDC_MATERIAL_LIST, IDC_MATERIAL_SETS, kStochasticMaterialSets, m_materialFolders, m_options.materialSetPath);
  m_hufFolders.clear();
  // HUF folders are looked up only when the 3D grid has a HUF data folder beneath it. Otherwise
  // the vector stays empty and fillList disables both the radio and the list.
  if (const ETreeItem* grid = ptGetRootItem(SLOT_GRID3D); grid && ptFindDescendantOfKind(grid, TI_HUFDATAFOLDER, false))
    m_hufFolders = mfGetStochasticSetFolders(TI_HUFDATASIM);
  fillList(IDC_HUF_LIST, IDC_HUF_SETS, kStochasticHufSets, m_hufFolders, m_options.hufSetPath);
  // A stochastic inverse run works on sets only: the stored method gives way to HUF or material
  // sets, depending on whether the model uses HUF, and parameter randomization is disabled.
  if (m_runMethod == kRunStochasticInverse) {
    m_options.method = m_usesHuf ? kStochasticHufSets : kStochasticMaterialSets;
    dlgEnableItem(this, IDC_PARAMETERS, false);
  }
  if (QAbstractButton* radio = button(this, kRadios[m_options.method])) radio->setChecked(true);
  if (QAbstractButton* box = button(this, IDC_ONLY_SAVE)) box->setChecked(m_options.onlySaveSolutions);
  // setChecked does not emit clicked, so the handler is called directly to bring the lists into
  // their first state.
  OnMethod(m_options.method);
  return result;
}

// At most one list is enabled, that of the chosen method, and an empty one stays disabled
// whichever radio is clicked.
void CDlgMf2kStochasticOpts::OnMethod(int method) {
  m_options.method = method;
  dlgEnableItem(this, IDC_MATERIAL_LIST, method == kStochasticMaterialSets && !m_materialFolders.empty());
  dlgEnableItem(this, IDC_HUF_LIST, method == kStochasticHufSets && !m_hufFolders.empty());
}

// Both paths are stored whatever the method is, so the folder picked for the other method is kept
// as well. The selections are read before the base class closes the dialog.
void CDlgMf2kStochasticOpts::OnOK() {
  m_options.materialSetPath = selectedPath(this, IDC_MATERIAL_LIST, m_materialFolders);
  m_options.hufSetPath = selectedPath(this, IDC_HUF_LIST, m_hufFolders);
  for (int method = 0; method < 3; ++method)
    if (dlgIsChecked(this, kRadios[method])) m_options.method = method;
  m_options.onlySaveSolutions = dlgIsChecked(this, IDC_ONLY_SAVE);
  CDialogZELT::OnOK();
}

void EMfSimulation::EditStochasticOptions() {
  // The values follow the member order of mfstochasticoptions; sto2 and sto3 are only carried
  // through.
  mfstochasticoptions options{sto1, sto2, sto3, sto4, stoObjects[0].text, stoObjects[1].text};
  CDlgMf2kStochasticOpts dialog(options, runMethod, UsesHUF(), QApplication::activeWindow());
  // Any result but 1 leaves the simulation and the project's modified flags untouched. An OK marks
  // the project modified even when no option differs.
  if (dialog.DoModal() != 1) return;
  setProjectModifiedFlags(PM_MODFLOW, 1);
  const mfstochasticoptions& chosen = dialog.Options();
  sto1 = chosen.method;
  sto2 = chosen.sampling;
  sto3 = chosen.realisations;
  sto4 = chosen.onlySaveSolutions;
  stoObjects[0].text = chosen.materialSetPath;
  stoObjects[1].text = chosen.hufSetPath;
}

void mfEditStochasticOptions() {
  if (EMfSimulation* simulation = mfSimulation().get()) simulation->EditStochasticOptions();
}
