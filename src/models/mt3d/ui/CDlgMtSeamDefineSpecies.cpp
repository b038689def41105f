/*
 * Edits SEAM3D species as groups with a count each, together with process, product and chain flags
 * that affect which controls are available. OnInitDialog splits the species list into m_groups,
 * which is the state that all handlers change; the check boxes are read into its definition, and
 * the counts resize its groups. After a change rebuildNames derives the numbered names again and
 * updateEnabled adjusts the controls. Two guards keep program changes apart from user input:
 * m_ready for the counts and m_filling for the names. OnOK turns the groups back into a species
 * list and a definition.
 */
#include "models/mt3d/ui/CDlgMtSeamDefineSpecies.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "base/Messages.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

// IDC_FINISH and IDC_BACK are the ids of the two closing buttons made by the shared button row;
// OnInitDialog only gives them new texts.
enum {
  IDD_SEAM_DEFINE_SPECIES = 3401, IDC_INCLUDE_PCE = 30, IDC_COMETABOLIZE_TCE = 37, IDC_COMETABOLIZE_DCE = 38,
  IDC_COMETABOLIZE_VC = 39, IDC_NO3 = 16, IDC_MNIV = 14, IDC_FEIII = 15, IDC_SO4 = 19, IDC_METHANOGENESIS = 18,
  IDC_METHANOTROPHS = 21, IDC_NOX = 22, IDC_MNII = 23, IDC_FEII = 24, IDC_H2S = 25, IDC_CH4 = 26, IDC_NAMES = 1041,
  IDC_FINISH = 1, IDC_BACK = 2,
};

// The entries of kCounts are picked by group number, so their order has to follow mtgroup, as must
// the order of m_lowest and m_highest.
struct CountSpec {
  int edit, spin;
  const char* label;
};
// By group.
constexpr CountSpec kCounts[mtgroup::count] = {
    {27, 1854, "Number of nondegradable tracers:"}, {29, 1855, "Number of hydrocarbon substrates:"},
    {45, 1857, "Number of inorganic nutrients:"},   {28, 1858, "Number of daughter products:"},
    {35, 1859, "Number of recalcitrant compounds:"},
};

// A check box and the flag of the definition it shows.
struct FlagSpec {
  int id;
  const char* text;
  unsigned char EMtSeam3DDefineSpecies::*flag;
};
constexpr FlagSpec kProcesses[] = {
    {IDC_NO3, "NO3 reduction", &EMtSeam3DDefineSpecies::no3Reduction},
    {IDC_MNIV, "Mn(IV) reduction", &EMtSeam3DDefineSpecies::mnIVReduction},
    {IDC_FEIII, "Fe(III) reduction", &EMtSeam3DDefineSpecies::feIIIReduction},
    {IDC_SO4, "SO4 reduction", &EMtSeam3DDefineSpecies::so4Reduction},
    {IDC_METHANOGENESIS, "Methanogenesis", &EMtSeam3DDefineSpecies::methanogenesis},
    {IDC_METHANOTROPHS, "Methanotrophs", &EMtSeam3DDefineSpecies::methanotrophs},
};
// Each product with the reduction that makes it.
struct ProductSpec {
  FlagSpec box;
  unsigned char EMtSeam3DDefineSpecies::*reduction;
};
constexpr ProductSpec kProducts[] = {
    {{IDC_NOX, "NOX", &EMtSeam3DDefineSpecies::trackNOX}, &EMtSeam3DDefineSpecies::no3Reduction},
    {{IDC_MNII, "Mn(II)", &EMtSeam3DDefineSpecies::trackMnII}, &EMtSeam3DDefineSpecies::mnIVReduction},
    {{IDC_FEII, "Fe(II)", &EMtSeam3DDefineSpecies::trackFeII}, &EMtSeam3DDefineSpecies::feIIIReduction},
    {{IDC_H2S, "H2S", &EMtSeam3DDefineSpecies::trackH2S}, &EMtSeam3DDefineSpecies::so4Reduction},
};
constexpr FlagSpec kChain[] = {
    {IDC_INCLUDE_PCE, "Include PCE", &EMtSeam3DDefineSpecies::includePCE},
    {IDC_COMETABOLIZE_TCE, "Cometabolize TCE", &EMtSeam3DDefineSpecies::cometabolizeTCE},
    {IDC_COMETABOLIZE_DCE, "Cometabolize DCE", &EMtSeam3DDefineSpecies::cometabolizeDCE},
    {IDC_COMETABOLIZE_VC, "Cometabolize VC", &EMtSeam3DDefineSpecies::cometabolizeVC},
};

// Returns null when the id has no check box. The callers use the result without a test, so each id
// in the flag tables needs its box created in the constructor.
CToggleBoxZELT* boxOf(const QWidget* dialog, int id) {
  return dynamic_cast<CToggleBoxZELT*>(kitDialogItem(dialog, id));
}

}  // namespace

CDlgMtSeamDefineSpecies::CDlgMtSeamDefineSpecies(const EMtSeam3DDefineSpecies& d, const bool (&switches)[mtpkg::count],
                                                 const std::vector<EMtSpecies>& list, QWidget* parent)
    : CDialogZELT(IDD_SEAM_DEFINE_SPECIES, parent),
      definition(d),
      species(list),
      m_names(new CListCtrlZELT(IDC_NAMES, this)),
      m_ch4(new QLabel("CH4", this)) {
  setWindowTitle("Define Species");
  std::copy(std::begin(switches), std::end(switches), m_packages);
  auto* counts = new QGridLayout;
  for (int g = 0; g < mtgroup::count; ++g) {
    m_counts[g] = new CEditZELTInt(kCounts[g].edit, this);
    m_spins[g] = new CSpinButtonCtrlZELT(kCounts[g].spin, this);
    counts->addWidget(new QLabel(kCounts[g].label, this), g, 0);
    counts->addWidget(m_counts[g], g, 1);
    counts->addWidget(m_spins[g], g, 2);
    // The textChanged signal also fires when the program sets the text, so this handler runs
    // during set-up too; m_ready makes it do nothing until OnInitDialog has finished with the
    // counts.
    connect(m_counts[g], &QLineEdit::textChanged, this, [this, g] { onCountChanged(g); });
  }
  auto* chain = new QVBoxLayout;
  for (const FlagSpec& spec : kChain) {
    auto* box = new CToggleBoxZELT(spec.text, spec.id, this);
    chain->addWidget(box);
    // The three cometabolism flags bear on how many recalcitrant compounds are allowed, so they
    // take the longer path. Including PCE only needs the flags read and the names rebuilt.
    const bool cometabolize = spec.id != IDC_INCLUDE_PCE;
    connect(box, &QAbstractButton::clicked, this, [this, cometabolize] {
      if (cometabolize) return onCometabolizeClicked();
      readFlags();
      rebuildNames();
    });
  }
  auto* processes = new QGroupBox("Microbial processes", this);
  auto* processList = new QVBoxLayout(processes);
  processList->addWidget(new QLabel("Aerobic degradation", processes));
  auto* products = new QGroupBox("Products to track", this);
  auto* productList = new QVBoxLayout(products);
  auto addBox = [this](const FlagSpec& spec, QWidget* group, QVBoxLayout* layout) {
    auto* box = new CToggleBoxZELT(spec.text, spec.id, group);
    layout->addWidget(box);
    connect(box, &QAbstractButton::clicked, this, [this] {
      readFlags();
      rebuildNames();
    });
  };
  for (const FlagSpec& spec : kProcesses) addBox(spec, processes, processList);
  for (const ProductSpec& spec : kProducts) addBox(spec.box, products, productList);
  // CH4 is a label and not a check box: it has no tracking flag of its own and is merely enabled
  // or greyed by updateEnabled.
  setKitControlId(m_ch4, IDC_CH4);
  productList->addWidget(m_ch4);
  auto* namesGroup = new QGroupBox("Names", this);
  (new QVBoxLayout(namesGroup))->addWidget(m_names);
  auto* left = new QVBoxLayout;
  left->addLayout(counts);
  left->addLayout(chain);
  left->addStretch();
  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addWidget(processes);
  body->addWidget(products);
  body->addWidget(namesGroup, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_names, &QListWidget::itemSelectionChanged, this, [this] { onSelectionChanged(); });
  // The itemChanged signal reports the end of a label edit, but also every text set by the
  // program. Only changes made outside m_filling count as edits.
  connect(m_names, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!m_filling) OnLabelEdited(m_names->row(item));
  });
}

// The order matters: the groups are split first, the boxes and ranges are set from them, the
// counts are shown, and only then does m_ready let the handlers work. Names built earlier would be
// dropped, because rebuildNames returns while m_ready is false.
bool CDlgMtSeamDefineSpecies::OnInitDialog() {
  m_ready = false;
  const bool result = CDialogZELT::OnInitDialog();
  if (auto* finish = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_FINISH))) finish->setText("Finish");
  if (auto* back = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_BACK))) back->setText("< Back");
  m_groups = mtSplitSeam3DSpecies(species, definition, m_packages[mtpkg::bio], m_packages[mtpkg::cmt],
                                  m_packages[mtpkg::rdp]);
  // Cleared before the boxes are shown. As updateEnabled never enables the methanotrophs box, the
  // flag stays 0 for as long as the dialog is open.
  m_groups.definition.methanotrophs = 0;
  auto show = [this](const FlagSpec& spec) { boxOf(this, spec.id)->setChecked(m_groups.definition.*spec.flag != 0); };
  for (const FlagSpec& spec : kProcesses) show(spec);
  for (const ProductSpec& spec : kProducts) show(spec.box);
  for (const FlagSpec& spec : kChain) show(spec);
  // With the biodegradation package on, at least one substrate must remain, so a typed 0 becomes
  // 1.
  m_lowest[mtgroup::substrates] = m_packages[mtpkg::bio] ? 1 : 0;
  for (int g = 0; g < mtgroup::count; ++g) {
    m_counts[g]->SetIntRange(m_lowest[g], m_highest[g]);
    m_spins[g]->SetRange(m_lowest[g], m_highest[g]);
    dlgPairControls(this, kCounts[g].edit, kCounts[g].spin);
  }
  readFlags();
  // Must follow the range loop, which gives the daughters the range 0 to 0 on first opening;
  // showCount then raises the upper end to the number of substrates.
  for (int g = 0; g < mtgroup::count; ++g) showCount(g);
  m_ready = true;
  rebuildNames();
  return result;
}

void CDlgMtSeamDefineSpecies::showCount(int group) {
  const int count = static_cast<int>(m_groups.groups[static_cast<std::size_t>(group)].size());
  // There can be no more daughters than substrates: with 3 substrates the range is 0 to 3. The
  // range is set before the count so that the new count falls within it.
  if (group == mtgroup::daughters) {
    m_highest[group] = static_cast<int>(m_groups.groups[mtgroup::substrates].size());
    m_counts[group]->SetIntRange(0, m_highest[group]);
    m_spins[group]->SetRange(0, m_highest[group]);
  }
  // Setting the text only when it differs ends the recursion through textChanged. If 9 tracers are
  // typed with a highest count of 5, the text is set to 5, onCountChanged runs again with 5, and
  // this test then finds nothing to do.
  if (m_counts[group]->text() != QString::number(count)) m_counts[group]->SetInt(count);
  m_spins[group]->SetPos(count);
}

// Disabled boxes are read too, so greying a box does not clear its flag; the box has to be
// unchecked first.
void CDlgMtSeamDefineSpecies::readFlags() {
  auto read = [this](const FlagSpec& spec) {
    m_groups.definition.*spec.flag = boxOf(this, spec.id)->isChecked() ? 1 : 0;
  };
  for (const FlagSpec& spec : kProcesses) read(spec);
  for (const ProductSpec& spec : kProducts) read(spec.box);
  for (const FlagSpec& spec : kChain) read(spec);
}

void CDlgMtSeamDefineSpecies::onCountChanged(int group) {
  if (!m_ready) return;
  // The text as it stands: the edit commits its value only when it loses the focus. A text that is
  // no number yet (an emptied box) changes nothing.
  bool number = false;
  const int typed = m_counts[group]->text().trimmed().toInt(&number);
  if (!number) return;
  // Resizing one group can change the number of daughters as a side effect, so the old number is
  // kept for comparison.
  const std::size_t before = m_groups.groups[mtgroup::daughters].size();
  // Limits apply while typing: 12 substrates become 8, the highest count for that group.
  mtSetSeam3DGroupCount(m_groups, group, std::clamp(typed, m_lowest[group], m_highest[group]));
  showCount(group);
  // A change of substrates moves the daughters' upper limit even if their number stays the same,
  // so their controls are refreshed in either case.
  if (group == mtgroup::substrates || m_groups.groups[mtgroup::daughters].size() != before)
    showCount(mtgroup::daughters);
  rebuildNames();
}

void CDlgMtSeamDefineSpecies::onCometabolizeClicked() {
  // The flags come first, because the limit on recalcitrant compounds is worked out from the
  // definition they are stored in.
  readFlags();
  const int recalcitrant = static_cast<int>(m_groups.groups[mtgroup::recalcitrant].size());
  if (mtLimitRecalcitrant(m_groups.definition, recalcitrant) != recalcitrant) {
    mtSetSeam3DGroupCount(m_groups, mtgroup::recalcitrant, recalcitrant);
    showCount(mtgroup::recalcitrant);
  }
  rebuildNames();
}

// Row i of the list always belongs to m_shown[i]; onSelectionChanged and OnLabelEdited rely on
// that, so both are replaced together. Label editing is switched off until a row is selected
// again.
void CDlgMtSeamDefineSpecies::rebuildNames() {
  if (!m_ready) return;
  m_filling = true;
  m_names->clear();
  m_shown = mtSeam3DNames(m_groups);
  for (const MtSeam3DName& name : m_shown) m_names->InsertItem(-1, QString::fromStdString(name.text));
  m_names->setEnabled(!m_shown.empty());
  m_names->EnableEditLabels(false);
  m_filling = false;
  updateEnabled();
}

// Substrates, nutrients and daughters depend on biodegradation and recalcitrant compounds on
// cometabolism, while the tracer count is left enabled. PCE needs reductive dechlorination alone;
// the three cometabolism boxes need both packages.
void CDlgMtSeamDefineSpecies::updateEnabled() {
  const bool bio = m_packages[mtpkg::bio], cmt = m_packages[mtpkg::cmt], rdp = m_packages[mtpkg::rdp];
  for (int g : {mtgroup::substrates, mtgroup::nutrients, mtgroup::daughters}) {
    m_counts[g]->setEnabled(bio);
    m_spins[g]->setEnabled(bio);
  }
  m_counts[mtgroup::recalcitrant]->setEnabled(cmt);
  m_spins[mtgroup::recalcitrant]->setEnabled(cmt);
  for (const FlagSpec& spec : kProcesses) boxOf(this, spec.id)->setEnabled(bio && spec.id != IDC_METHANOTROPHS);
  for (const FlagSpec& spec : kChain) boxOf(this, spec.id)->setEnabled(spec.id == IDC_INCLUDE_PCE ? rdp : cmt && rdp);
  bool cleared = false;
  for (const ProductSpec& spec : kProducts) {
    CToggleBoxZELT* box = boxOf(this, spec.box.id);
    const bool reduction = m_groups.definition.*spec.reduction != 0;
    box->setEnabled(reduction);
    // A product cannot be tracked without its reduction. Clearing SO4 reduction unchecks and greys
    // H2S, and since setChecked emits no clicked signal, readFlags has to run afterwards to set
    // trackH2S to 0.
    if (!reduction && box->isChecked()) {
      box->setChecked(false);
      cleared = true;
    }
  }
  if (cleared) readFlags();
  m_ch4->setEnabled(m_groups.definition.methanogenesis || m_groups.definition.methanotrophs);
}

void CDlgMtSeamDefineSpecies::onSelectionChanged() {
  const int row = m_names->GetSelectedItem();
  const bool inList = row >= 0 && row < static_cast<int>(m_shown.size());
  // Only names with a group of 0 or more stand for a species entry that can be renamed; the others
  // stay read-only.
  m_names->EnableEditLabels(inList && m_shown[static_cast<std::size_t>(row)].group >= 0);
}

// Stores an edited name in its species entry. An empty text is refused with a warning and the old
// name comes back. A text with nothing but spaces left after the invalid characters are removed
// becomes "Substrate 1", and one that lost only some characters is kept in its cleaned form.
void CDlgMtSeamDefineSpecies::OnLabelEdited(int row) {
  if (row < 0 || row >= static_cast<int>(m_shown.size()) || m_shown[static_cast<std::size_t>(row)].group < 0) return;
  const MtSeam3DName& shown = m_shown[static_cast<std::size_t>(row)];
  EMtSpecies& entry = m_groups.groups[static_cast<std::size_t>(shown.group)][static_cast<std::size_t>(shown.index)];
  QListWidgetItem* item = m_names->item(row);
  std::string name = item->text().toStdString();
  if (name.empty()) {
    utMessage(MSG_WARNING, "Please refrain from using blank names for species descriptions");
  } else {
    const int removed = ptRemoveInvalidNameChars(name);
    if (name.find_first_not_of(' ') == std::string::npos) {
      ptWarnNameAllInvalid();
      name = "Substrate 1";
    } else if (removed > 0) {
      ptWarnInvalidCharacters();
    }
    entry.name = name;
    m_shown[static_cast<std::size_t>(row)].text = name;
  }
  // The row gets the stored name in every case, so list and entry agree. Without the guard this
  // setText would count as another edit and call the method again.
  m_filling = true;
  item->setText(QString::fromStdString(entry.name));
  m_filling = false;
}

void CDlgMtSeamDefineSpecies::OnOK() {
  readFlags();
  // The list is built from the groups, so added, removed and renamed species all arrive here;
  // until then the public members keep the values passed in.
  species = mtSeam3DSpeciesOf(m_groups);
  // The counts of the edits, which the groups follow, the flags of the boxes; no box edits aerobic
  // degradation, so it stays.
  definition = m_groups.definition;
  CDialogZELT::OnOK();
}
