/*
 * Lets the user choose which source/sink types, areal properties and observation data a coverage
 * carries, with its layer range, boundary use and other defaults. The constructor copies the
 * stored attributes and the conceptual model, then loads three catalogues, each a list of names
 * with a parallel list of flags. Edits change the flags and FillGrid redraws a sheet from them,
 * with catalogue entry i in row i + 2. Nothing is written to the coverage until OnOK turns the
 * flags back into name sets and stores them.
 */
#include "map/conmod/ui/CDlgCovSetup.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <climits>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The values are the combo indexes, so they must follow the order in which FillPresets adds the
// items.
enum Preset { PRESET_SOURCE_SINK = 0, PRESET_AREAL = 1, PRESET_LAYER = 2, PRESET_CUSTOM = 3 };

// The areal properties of the "Areal source sink" preset; "Layer coverage" takes all the others.
const char* const AREAL_SOURCES[] = {"Recharge rate", "Recharge conc.", "Max ET rate", "ET elev.",
                                     "ET Extinction depth"};

// These three arrays are indexed by grid number and must keep the order of m_grids and
// m_catalogues: sources and sinks, areal properties, observations.
const char* const GRID_TITLES[] = {"Source/Sink/BC Type", "Property", "Obs. Data"};
const char* const GRID_LABELS[] = {"Sources/Sinks/BCs", "Areal Properties", "Observation Points"};
const int GRID_IDS[] = {IDC_COVSETUP_BCS, IDC_COVSETUP_AREAL, IDC_COVSETUP_OBS};

// The template's 350 x 271 dialog units at about 1.5 pixels each.
constexpr int MARGIN = 10, GRID_TOP = 100, GRID_HEIGHT = 170, ROW = 28, BUTTON_HEIGHT = 24;
// Five rows of controls under the grids, then the button row below the last one.
constexpr int LOWER_TOP = GRID_TOP + 20 + GRID_HEIGHT + 10;
// LOWER_TOP comes to 100 + 20 + 170 + 10 = 300, and the height to 300 + 112 + 22 + 20 + 24 + 10 =
// 488. Another row of controls needs one more ROW here.
constexpr int COV_SETUP_WIDTH = 525, COV_SETUP_HEIGHT = LOWER_TOP + 4 * ROW + 22 + 2 * MARGIN + BUTTON_HEIGHT + MARGIN;

bool isArealSource(const std::string& name) {
  return std::any_of(std::begin(AREAL_SOURCES), std::end(AREAL_SOURCES), [&](const char* s) { return name == s; });
}

bool isHeadOrFlowObservation(const std::string& name) {
  return name == "Head" || name == "Trans. Head" || name == "Observed Flow" || name == "Trans. Observed Flow";
}

// "Head" and "Trans. Head" exclude each other, and so do the two observed flows.
std::string partnerOf(const std::string& name) {
  // "Head" gives "Trans. Head" and "Trans. Observed Flow" gives "Observed Flow". The result is
  // matched against catalogue names, so the prefix must keep its trailing space.
  const std::string prefix = "Trans. ";
  if (name.find("Trans") != std::string::npos) {
    std::string partner = name;
    if (const auto at = partner.find(prefix); at != std::string::npos) partner.erase(at, prefix.size());
    return partner;
  }
  return prefix + name;
}

int covSetupCheckOf(const CGridCell* cell) {
  const auto* box = dynamic_cast<const CGridCellCheckbox*>(cell);
  return box ? box->GetData() : 0;
}

// Does nothing when the cell is not a checkbox, so the column kind has to be set before this is
// called.
void setCheck(CSpreadSheetZELT* grid, int row, int on) {
  if (auto* box = dynamic_cast<CGridCellCheckbox*>(grid->GetCell(row, 0))) box->SetData(on ? 1 : 0);
}

QLabel* label(const char* text, QWidget* parent, int x, int y, int w) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, w, 20);
  return l;
}

}  // namespace

CDlgCovSetup::CDlgCovSetup(coveragerec* coverage, QWidget* parent)
    : CDialogZELT(IDD_COV_SETUP, parent),
      m_coverage(coverage),
      m_atts(coverage ? utGuidToText(coverage->guid) : std::string()),
      m_name(new CEditZELT(IDC_COVSETUP_NAME, this)),
      m_preset(new CComboBoxZELT(IDC_COVSETUP_PRESET, this)),
      m_type(new CComboBoxZELT(IDC_COVSETUP_TYPE, this)),
      m_horizon(new CEditZELTInt(IDC_COVSETUP_HORIZON, this)),
      m_grids{new CSpreadSheetZELT(this), new CSpreadSheetZELT(this), new CSpreadSheetZELT(this)},
      m_fromLayer(new CEditZELTInt(IDC_COVSETUP_FROM_LAYER, this)),
      m_toLayer(new CEditZELTInt(IDC_COVSETUP_TO_LAYER, this)),
      m_elevation(new CEditZELTFloat(IDC_COVSETUP_ELEVATION, this)),
      m_boundary(new QCheckBox("Use to define model boundary (active area)", this)),
      m_obsOption(new CComboBoxZELT(IDC_COVSETUP_OBS_OPTION, this)),
      m_modaem(new CComboBoxZELT(IDC_COVSETUP_MODAEM, this)),
      m_ok(new CButtonZELT("OK", IDC_KIT_OK, this)),
      m_cancel(new CButtonZELT("Cancel", IDC_KIT_CANCEL, this)),
      m_help(new CButtonZELT("Help...", IDC_KIT_HELP, this)) {
  setWindowTitle("Coverage Setup");
  m_nFlags |= 0x1;
  resize(COV_SETUP_WIDTH, COV_SETUP_HEIGHT);
  label("Coverage Name:", this, MARGIN, 12, 100);
  m_name->setGeometry(115, 10, 250, 22);
  label("Preset:", this, MARGIN, 40, 100);
  m_preset->setGeometry(115, 38, 250, 22);
  label("Coverage type:", this, MARGIN, 68, 100);
  m_type->setGeometry(115, 66, 120, 22);
  label("Horizon ID:", this, 250, 68, 80);
  m_horizon->setGeometry(330, 66, 80, 22);
  // Four margins surround three equal grids: (525 - 40) / 3 = 161 pixels each, starting at x = 10,
  // 181 and 352.
  const int gridWidth = (COV_SETUP_WIDTH - 4 * MARGIN) / 3;
  for (int g = 0; g < 3; ++g) {
    const int x = MARGIN + g * (gridWidth + MARGIN);
    m_gridLabels.push_back(label(GRID_LABELS[g], this, x, GRID_TOP - 2, gridWidth));
    setKitControlId(m_grids[g], GRID_IDS[g]);
    m_grids[g]->setGeometry(x, GRID_TOP + 20, gridWidth, GRID_HEIGHT);
  }
  int y = LOWER_TOP;
  // OnResize moves everything in this list down with the lower edge, so a control added below the
  // grids belongs in it. OK and Cancel are left out because they also move sideways.
  m_lowerControls = {label("Default layer range:", this, MARGIN, y, 130), m_fromLayer, label("to", this, 230, y, 20),
                     m_toLayer};
  m_fromLayer->setGeometry(145, y, 80, 22);
  m_toLayer->setGeometry(255, y, 80, 22);
  y += ROW;
  m_lowerControls.push_back(label("Default elevation:", this, MARGIN, y, 130));
  m_lowerControls.push_back(m_elevation);
  m_elevation->setGeometry(145, y, 100, 22);
  y += ROW;
  m_boundary->setGeometry(MARGIN, y, 330, 22);
  setKitControlId(m_boundary, IDC_COVSETUP_BOUNDARY);
  m_lowerControls.push_back(m_boundary);
  y += ROW;
  m_lowerControls.push_back(label("3D grid layer option for obs. pts.:", this, MARGIN, y, 210));
  m_obsOption->setGeometry(225, y, 160, 22);
  m_lowerControls.push_back(m_obsOption);
  y += ROW;
  m_lowerControls.push_back(label("MODAEM models:", this, MARGIN, y, 210));
  m_modaem->setGeometry(225, y, 160, 22);
  m_lowerControls.push_back(m_modaem);
  m_help->setGeometry(MARGIN, COV_SETUP_HEIGHT - MARGIN - BUTTON_HEIGHT, 75, BUTTON_HEIGHT);
  m_lowerControls.push_back(m_help);
  m_cancel->setGeometry(COV_SETUP_WIDTH - MARGIN - 75, COV_SETUP_HEIGHT - MARGIN - BUTTON_HEIGHT, 75, BUTTON_HEIGHT);
  m_ok->setGeometry(m_cancel->x() - 82, COV_SETUP_HEIGHT - MARGIN - BUTTON_HEIGHT, 75, BUTTON_HEIGHT);
  m_ok->setDefault(true);

  // Qt emits clicked and activated for user actions only. Code that sets the boundary box itself
  // must therefore call OnDefineBoundary, and code that selects a preset does not apply it.
  QObject::connect(m_boundary, &QCheckBox::clicked, this, [this] { OnDefineBoundary(); });
  QObject::connect(m_type, &QComboBox::activated, this, [this] { OnCoverageTypeChange(); });
  QObject::connect(m_preset, &QComboBox::activated, this, [this] { OnPresetChange(); });
  QObject::connect(m_name, &QLineEdit::textEdited, this, [this] { OnNameChange(); });

  // The stored attributes replace the fresh ones before any catalogue is loaded, because the
  // choices are requested from m_atts.
  if (const ECovAtts* stored = fcGetCoverageAtts(coverage)) m_atts = *stored;
  // The dialog holds its own copy of the model. Without a conceptual model the pointer stays null,
  // ModelName gives CONMOD_NONE and EnableControls disables most of the controls.
  if (const EConModKVX* model = m_atts.GetConMod()) m_conMod = std::make_unique<EConModKVX>(*model);
  const std::set<std::string>* sets[] = {&m_atts.GetBcTypes(), &m_atts.GetArealTypes(), &m_atts.GetObsTypes()};
  for (int g = 0; g < 3; ++g) {
    LoadCatalogue(g);
    SetFlags(g, *sets[g]);
    // Stored names that the catalogue does not offer have no row to show them. They are remembered
    // here so that ChosenSet can hand them back and OK does not lose them.
    for (const std::string& member : *sets[g])
      if (std::find(m_catalogues[g].names.begin(), m_catalogues[g].names.end(), member) == m_catalogues[g].names.end())
        m_catalogues[g].unlisted.insert(member);
  }
}

CDlgCovSetup::~CDlgCovSetup() = default;

std::string CDlgCovSetup::ModelName() const { return m_conMod ? m_conMod->GetModel() : std::string(CONMOD_NONE); }

// ------------------------------------------------------------------------------------------------
// Catalogues and flags

void CDlgCovSetup::LoadCatalogue(int grid) {
  // Reloading also resets every flag to 0 and makes the flag list as long as the name list. A
  // caller that wants to keep the checks must set them again afterwards.
  Catalogue& c = m_catalogues[grid];
  c.names.clear();
  if (grid == GRID_BCS) m_atts.GetSourceSinkChoices(c.names);
  if (grid == GRID_AREAL) m_atts.GetArealPropertyChoices(c.names);
  if (grid == GRID_OBS) m_atts.GetObservationChoices(c.names);
  c.flags.assign(c.names.size(), 0);
}

void CDlgCovSetup::SetFlags(int grid, const std::set<std::string>& members) {
  Catalogue& c = m_catalogues[grid];
  for (std::size_t i = 0; i < c.names.size(); ++i) c.flags[i] = members.count(c.names[i]) ? 1 : 0;
}

void CDlgCovSetup::SetFlag(int grid, const std::string& name, unsigned char flag) {
  Catalogue& c = m_catalogues[grid];
  for (std::size_t i = 0; i < c.names.size(); ++i)
    if (c.names[i] == name) c.flags[i] = flag;
}

bool CDlgCovSetup::HasFlag(int grid, const std::string& name) const {
  const Catalogue& c = m_catalogues[grid];
  for (std::size_t i = 0; i < c.names.size(); ++i)
    if (c.names[i] == name && c.flags[i]) return true;
  return false;
}

int CDlgCovSetup::CountFlags(int grid) const {
  // Counts flags equal to 1, so a flag must be stored as exactly 0 or 1; another nonzero value
  // would be set for HasFlag but missing from this count.
  return static_cast<int>(std::count(m_catalogues[grid].flags.begin(), m_catalogues[grid].flags.end(), 1));
}

std::set<std::string> CDlgCovSetup::ChosenSet(int grid) const {
  const Catalogue& c = m_catalogues[grid];
  std::set<std::string> chosen;
  for (std::size_t i = 0; i < c.names.size(); ++i)
    if (c.flags[i]) chosen.insert(c.names[i]);
  // The catalogue may have been reloaded since the unlisted names were collected. A name that has
  // since become an entry is left to its flag, so unchecking it really removes it.
  for (const std::string& kept : c.unlisted)
    if (std::find(c.names.begin(), c.names.end(), kept) == c.names.end()) chosen.insert(kept);
  return chosen;
}

// ------------------------------------------------------------------------------------------------
// Start-up

bool CDlgCovSetup::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_fromLayer->SetIntRange(1, INT_MAX);
  m_toLayer->SetIntRange(1, INT_MAX);
  m_fromLayer->SetInt(m_atts.m_fromLayer);
  m_toLayer->SetInt(m_atts.m_toLayer);
  m_horizon->SetInt(m_atts.m_horizonId);
  m_boundary->setChecked(m_atts.m_defineBoundary);
  m_elevation->SetDecimals(-1);
  if (m_coverage) m_elevation->SetDouble(m_coverage->GetDefaultElevation(), -1);
  // The name comes from the coverage in the global list, looked up by identifier; if it is not
  // found the field is left as it is.
  if (const coveragerec* found = feFindCoverageByGuid(utParseGuid(m_atts.GetCoverageGuid()), &feCoverageList))
    m_name->SetText(QString::fromStdString(found->GetName()));
  FillCoverageTypes();
  FillPresets();
  m_obsOption->clear();
  for (const char* option : {"By z location", "By layer number", "Use well screen"}) m_obsOption->AddString(option);
  // The clamp keeps a stored option outside 0 to 2 from selecting a missing item. The selection
  // must precede FillObservationOptions, which reads the current index before it refills the
  // combo.
  m_obsOption->setCurrentIndex(std::clamp(m_atts.m_obsOption, 0, 2));
  FillObservationOptions();
  FillModaemModels();
  for (int g = 0; g < 3; ++g) FillGrid(g);
  // Runs after the fill methods because it looks at how many coverage types and MODAEM models they
  // added.
  EnableControls();
  return true;
}

void CDlgCovSetup::FillCoverageTypes() {
  m_type->clear();
  // The type applies only to WASH123D models with 1D or 2D flow; otherwise the combo stays empty,
  // which EnableControls takes as a reason to disable it. The name test comes first and guards the
  // access to m_conMod, which may be null.
  if (ModelName() != "WASH123D" || !(m_conMod->m_flow1d || m_conMod->m_flow2d)) return;
  const EConModKVX& m = *m_conMod;
  if (m.m_flow3d || m.m_transport3d) m_type->AddString("3D");
  if (m.m_flow2d) m_type->AddString("2D");
  if (m.m_flow1d) m_type->AddString("1D");
  if (m.m_flow2d || m.m_flow1d) {
    m_type->AddString("Rainfall");
    m_type->AddString("ET");
  }
  // findText gives -1 for a stored type that is not offered, which leaves the combo without a
  // selection.
  m_type->setCurrentIndex(m_type->findText(QString::fromStdString(m_atts.m_coverageType)));
}

void CDlgCovSetup::FillPresets() {
  // For other simulators the combo stays empty, and OnGridCellChange relies on that count to leave
  // the preset alone.
  if (ModelName() != "MODFLOW") return;
  m_preset->clear();
  for (const char* preset : {"Source/sink coverage", "Areal source sink", "Layer coverage", "Custom"})
    m_preset->AddString(preset);
  // Custom is the starting assumption. The tests below replace it only when the flags are just
  // what OnPresetChange would set for another preset.
  m_preset->setCurrentIndex(PRESET_CUSTOM);
  const int bcs = CountFlags(GRID_BCS), areal = CountFlags(GRID_AREAL), obs = CountFlags(GRID_OBS);
  const auto arealSources = [this](int& count) {
    count = 0;
    for (const char* s : AREAL_SOURCES) count += HasFlag(GRID_AREAL, s);
  };
  int sources = 0;
  arealSources(sources);
  if (obs == 0 && areal == 0) {
    // The preset checks every entry but "Stream" and "Trans. Observed Flow", hence the 2: with 12
    // names, 10 must be flagged and "Stream" must not be.
    if (!HasFlag(GRID_BCS, "Stream") && bcs == static_cast<int>(m_catalogues[GRID_BCS].names.size()) - 2)
      m_preset->setCurrentIndex(PRESET_SOURCE_SINK);
  } else if (bcs == 0 && obs == 0) {
    const bool rechargeAndEt = HasFlag(GRID_AREAL, "Recharge rate") && HasFlag(GRID_AREAL, "Max ET rate") &&
                               HasFlag(GRID_AREAL, "ET elev.") && HasFlag(GRID_AREAL, "ET Extinction depth");
    // The layer preset takes all areal names but the areal sources, counted as five with transport
    // and four without. With transport, 12 names give 7.
    const int layerCount = static_cast<int>(m_catalogues[GRID_AREAL].names.size()) - (m_conMod->m_transport3d ? 5 : 4);
    // The four recharge and ET names must be set. A fifth flag is accepted only if it is "Recharge
    // conc."; any other fifth property leaves the preset at Custom.
    if (areal < 6 && rechargeAndEt && (HasFlag(GRID_AREAL, "Recharge conc.") || areal == 4))
      m_preset->setCurrentIndex(PRESET_AREAL);
    else if (areal >= 6 && areal == layerCount && sources == 0)
      m_preset->setCurrentIndex(PRESET_LAYER);
  }
}

void CDlgCovSetup::FillObservationOptions() {
  if (ModelName() != "MODFLOW") return;
  bool pointValues = false;
  const Catalogue& obs = m_catalogues[GRID_OBS];
  // One flagged entry other than "Color", "Head" or "Trans. Head" is enough to withdraw the well
  // screen option.
  for (std::size_t i = 0; i < obs.names.size(); ++i)
    if (obs.flags[i] && obs.names[i] != "Color" && obs.names[i] != "Head" && obs.names[i] != "Trans. Head")
      pointValues = true;
  const int selected = m_obsOption->currentIndex();
  m_obsOption->clear();
  m_obsOption->AddString("By z location");
  m_obsOption->AddString("By layer number");
  if (!pointValues) m_obsOption->AddString("Use well screen");
  // If the well screen was selected and has just been withdrawn, the choice falls back to the
  // layer number; otherwise the index carries over unchanged.
  m_obsOption->setCurrentIndex(pointValues && selected == 2 ? 1 : selected);
}

void CDlgCovSetup::FillModaemModels() {
  m_modaem->clear();
  m_modaemModels.clear();
  m_modaem->AddString("NONE");
  // Index 0 stands for no model, so the map always has at least one entry and a size above 1 means
  // that a MODAEM model exists.
  m_modaemModels[0] = "";
  int selected = 0;
  if (ptModuleRootExists(MK_MAP)) {
    std::vector<ETreeItem*> items;
    ptFindItemsOfKind(ptGetModuleRoot(MK_MAP), TI_CONMOD, items);
    for (const ETreeItem* item : items) {
      const auto* entry = dynamic_cast<const ETreeItemConMod*>(item);
      if (!entry || !entry->GetModel() || entry->GetModel()->GetModel() != "MODAEM") continue;
      const int index = m_modaem->AddString(QString::fromStdString(entry->GetModel()->GetName()));
      // Identifiers are kept by combo index, since OnOK has only the index to work from and two
      // models could show the same name.
      m_modaemModels[index] = entry->GetModel()->GetGuidText();
      if (m_modaemModels[index] == m_atts.m_conModGuid) selected = index;
    }
  }
  m_modaem->setCurrentIndex(selected);
}

void CDlgCovSetup::FillGrid(int grid) {
  CSpreadSheetZELT* sheet = m_grids[grid];
  const Catalogue& c = m_catalogues[grid];
  // A MODAEM coverage that defines the boundary has its source types fixed: their checkboxes are
  // locked below and the "All" row is hidden by a height of 0.
  const bool modaemBoundary = grid == GRID_BCS && ModelName() == "MODAEM" && m_atts.m_defineBoundary;
  sheet->SetColumnCount(2);
  // Two rows precede the entries, the title row and the "All" row, so 5 names need 7 rows.
  sheet->SetRowCount(static_cast<int>(c.names.size()) + 2);
  sheet->SetFixedRowCount(1);
  auto check = std::make_unique<SpreadSheetCellKind>();
  check->column = 0;
  check->kind = SHEET_CHECKBOX;
  sheet->SetColumnKind(std::move(check));
  sheet->SetItemText(0, 1, GRID_TITLES[grid]);
  setCheck(sheet, 1, 0);
  sheet->SetItemText(1, 1, "All");
  sheet->SetItemState(1, 1, sheet->GetItemState(1, 1) | CELL_READONLY);
  for (std::size_t i = 0; i < c.names.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    setCheck(sheet, row, c.flags[i]);
    sheet->SetItemText(row, 1, c.names[i]);
    sheet->SetItemState(row, 1, sheet->GetItemState(row, 1) | CELL_READONLY);
    const unsigned state = sheet->GetItemState(row, 0);
    // Both branches write the lock bits, because the same cells are filled again when the boundary
    // option is switched off and must open up.
    sheet->SetItemState(
        row, 0, modaemBoundary ? state | CELL_READONLY | CELL_DISABLED : state & ~(CELL_READONLY | CELL_DISABLED));
  }
  for (int r = 0; r < sheet->GetRowCount(); ++r) sheet->resizeRowToContents(r);
  if (modaemBoundary) sheet->setRowHeight(1, 0);
  sheet->resizeColumnToContents(0);
  sheet->resizeColumnToContents(1);
  sheet->Refresh();
}

bool CDlgCovSetup::OtherModaemCoverageDefinesBoundary() const {
  // Looks only at coverages under the same conceptual model as this one. A coverage without such
  // an ancestor has no rivals and gives false.
  const ETreeItem* model = m_coverage ? ptFindAncestorOfKind(m_coverage->treeItem, TI_CONMOD) : nullptr;
  if (!model) return false;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(model, TI_COVER, items);
  for (const ETreeItem* item : items) {
    if (item == m_coverage->treeItem) continue;
    // The tree item leads to the attributes only through the registry, so each sibling is searched
    // for there by its coverage's tree item.
    for (const auto& [key, atts] : fcCoverageAttsRegistry()) {
      const coveragerec* other = atts.GetCoverage();
      if (other && other->treeItem == item && atts.m_defineBoundary) return true;
    }
  }
  return false;
}

void CDlgCovSetup::EnableControls() {
  const std::vector<QWidget*> layerAndPreset = {m_fromLayer, m_toLayer, m_obsOption, m_preset};
  // Without a conceptual model only the name, the default elevation and the buttons stay usable.
  // Returning here also keeps the tests below from running without a simulator.
  if (!m_conMod) {
    for (QWidget* w : layerAndPreset) w->setEnabled(false);
    for (QWidget* w : std::vector<QWidget*>{m_type, m_grids[0], m_grids[1], m_grids[2], m_modaem, m_horizon})
      w->setEnabled(false);
    m_boundary->setEnabled(false);
    return;
  }
  const std::string model = ModelName();
  // In MODAEM the boundary box is open only while no other coverage of the model claims the
  // boundary; MODFLOW has no such limit.
  m_boundary->setEnabled(model == "MODFLOW" || (model == "MODAEM" && !OtherModaemCoverageDefinesBoundary()));
  const bool modflow = model == "MODFLOW";
  for (QWidget* w : layerAndPreset) w->setEnabled(modflow);
  // This reads the stored source types, which do not change while the dialog is open. Later checks
  // of "MODAEM head" switch the combo in OnGridCellChange.
  m_modaem->setEnabled(modflow && m_modaemModels.size() > 1 && m_atts.GetBcTypes().count("MODAEM head"));
  m_type->setEnabled(model == "WASH123D" && m_type->count() > 0);
  const bool horizons = model == "Horizons";
  if (horizons) {
    for (QWidget* w : layerAndPreset) w->setEnabled(false);
    m_modaem->setEnabled(false);
    m_type->setEnabled(false);
    m_boundary->setEnabled(false);
  }
  m_horizon->setEnabled(horizons);
}

// ------------------------------------------------------------------------------------------------
// Edits

int CDlgCovSetup::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (code != GRID_CELL_CHANGED) return 0;
  for (int g = 0; g < 3; ++g)
    if (grid == m_grids[g]) OnGridCellChange(g, row, column);
  return 0;
}

void CDlgCovSetup::OnGridCellChange(int grid, int row, int column) {
  // An edit by hand means the flags no longer stand for the chosen preset. The count test skips
  // simulators for which the combo was never filled.
  if (m_preset->currentIndex() != PRESET_CUSTOM && m_preset->count() > PRESET_CUSTOM)
    m_preset->setCurrentIndex(PRESET_CUSTOM);
  CSpreadSheetZELT* sheet = m_grids[grid];
  Catalogue& c = m_catalogues[grid];
  if (column == 0 && row == 1) {
    const int on = covSetupCheckOf(sheet->GetCell(1, 0));
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      const bool transient = c.names[i] == "Trans. Observed Flow" || c.names[i] == "Trans. Head";
      // Checking "All" leaves the transient observations off, because each excludes its steady
      // partner: "Head" becomes 1 and "Trans. Head" 0.
      c.flags[i] = transient ? 0 : static_cast<unsigned char>(on);
      setCheck(sheet, static_cast<int>(i) + 2, c.flags[i]);
    }
  } else if (column == 0 && row >= 2 && row - 2 < static_cast<int>(c.names.size())) {
    // Row 2 is catalogue entry 0. The bounds test above keeps the title row and rows past the last
    // name from indexing the lists.
    const std::string& name = c.names[row - 2];
    c.flags[row - 2] = static_cast<unsigned char>(covSetupCheckOf(sheet->GetCell(row, 0)));
    // Only checking an entry clears its partner. Unchecking leaves the partner alone, so both may
    // be off but not both on.
    if (c.flags[row - 2] && isHeadOrFlowObservation(name)) {
      const std::string partner = partnerOf(name);
      for (std::size_t i = 0; i < c.names.size(); ++i) {
        if (c.names[i] != partner) continue;
        c.flags[i] = 0;
        setCheck(sheet, static_cast<int>(i) + 2, 0);
      }
    } else if (name == "MODAEM head") {
      m_modaem->setEnabled(c.flags[row - 2] != 0);
    }
  }
  sheet->Refresh();
  if (grid == GRID_OBS) FillObservationOptions();
  const bool entryChecked = column == 0 && row >= 2 && row - 2 < static_cast<int>(c.names.size()) && c.flags[row - 2];
  // In MODFLOW, checking a source or sink type also turns on the model boundary if it was off.
  // Unchecking the type does not turn it off again, and the "All" row does not trigger it.
  if (grid == GRID_BCS && ModelName() == "MODFLOW" && entryChecked && !m_boundary->isChecked()) {
    m_boundary->setChecked(true);
    OnDefineBoundary();
  }
}

void CDlgCovSetup::OnDefineBoundary() {
  m_atts.m_defineBoundary = m_boundary->isChecked();
  // For other simulators only the attribute changes and the catalogues keep their flags.
  // OnPresetChange and OnGridCellChange depend on this when they call here for MODFLOW after
  // setting flags.
  if (ModelName() != "MODAEM") return;
  // Loading comes before the fill below, so the flag list has the length of the fresh name list
  // and the fill covers every entry.
  LoadCatalogue(GRID_BCS);
  if (m_atts.m_defineBoundary) {
    std::fill(m_catalogues[GRID_BCS].flags.begin(), m_catalogues[GRID_BCS].flags.end(), 1);
    // A MODAEM boundary coverage offers no areal or observation entries. Names and flags are
    // cleared together because the loops index both lists with one counter.
    for (int g : {GRID_AREAL, GRID_OBS}) {
      m_catalogues[g].names.clear();
      m_catalogues[g].flags.clear();
    }
  } else {
    LoadCatalogue(GRID_AREAL);
    LoadCatalogue(GRID_OBS);
  }
  for (int g = 0; g < 3; ++g) FillGrid(g);
}

void CDlgCovSetup::OnCoverageTypeChange() {
  m_atts.m_coverageType = m_type->currentText().toStdString();
  // The type is stored in m_atts first because the choices are requested from there. The two
  // reloaded catalogues start unchecked, while the areal one keeps its flags.
  LoadCatalogue(GRID_BCS);
  LoadCatalogue(GRID_OBS);
  for (int g = 0; g < 3; ++g) FillGrid(g);
}

void CDlgCovSetup::OnPresetChange() {
  const int preset = m_preset->currentIndex();
  // Custom, and the -1 of an empty combo, leave the current checks as they are.
  if (preset < PRESET_SOURCE_SINK || preset > PRESET_LAYER) return;
  for (int g = 0; g < 3; ++g) {
    std::fill(m_catalogues[g].flags.begin(), m_catalogues[g].flags.end(), 0);
    FillGrid(g);
  }
  Catalogue& bcs = m_catalogues[GRID_BCS];
  Catalogue& areal = m_catalogues[GRID_AREAL];
  if (preset == PRESET_SOURCE_SINK) {
    // Every type except these two is checked, the same rule by which FillPresets recognises this
    // preset. Changing one means changing the other.
    for (std::size_t i = 0; i < bcs.names.size(); ++i)
      bcs.flags[i] = bcs.names[i] != "Stream" && bcs.names[i] != "Trans. Observed Flow";
    if (!m_boundary->isChecked()) {
      m_boundary->setChecked(true);
      OnDefineBoundary();
    }
    FillGrid(GRID_BCS);
  } else {
    // A property is flagged when being an areal source agrees with the preset. "Recharge rate"
    // gets 1 under the areal preset and 0 under the layer one, and a property outside the list
    // gets the reverse.
    for (std::size_t i = 0; i < areal.names.size(); ++i)
      areal.flags[i] = isArealSource(areal.names[i]) == (preset == PRESET_AREAL);
    FillGrid(GRID_AREAL);
  }
}

void CDlgCovSetup::OnNameChange() {
  std::string text = m_name->text().toStdString();
  if (ptRemoveInvalidNameChars(text) == 0) return;
  ptWarnInvalidCharacter();
  m_name->SetText(QString::fromStdString(text));
  m_name->setFocus();
}

void CDlgCovSetup::OnResize(int dx, int dy) {
  MoveControl(m_ok, dx, dy, 0, 0);
  MoveControl(m_cancel, dx, dy, 0, 0);
  for (QWidget* w : m_lowerControls) MoveControl(w, 0, dy, 0, 0);
  // The extra width is shared without losing pixels to rounding: for dx = 11, c is 3 and d is 4,
  // and the third grid takes the remaining 4. Each grid shifts by what those to its left gained.
  const int c = dx / 3, d = (dx - c) / 2;
  MoveControl(m_grids[0], 0, 0, c, dy);
  MoveControl(m_grids[1], c, 0, d, dy);
  MoveControl(m_gridLabels[1], c, 0, 0, 0);
  MoveControl(m_grids[2], c + d, 0, dx - (c + d), dy);
  MoveControl(m_gridLabels[2], c + d, 0, 0, 0);
  update();
}

void CDlgCovSetup::OnOK() {
  coveragerec* found = feFindCoverageByGuid(utParseGuid(m_atts.GetCoverageGuid()), &feCoverageList);
  // An empty name returns before anything is collected, so the attributes and the coverage are
  // still untouched when the user goes on editing.
  if (m_name->text().isEmpty()) {
    utMessage(MSG_WARNING, "You must give the Coverage a name");
    m_name->setFocus();
    return;
  }
  m_atts.m_horizonId = m_horizon->GetInt();
  m_atts.m_fromLayer = m_fromLayer->GetInt();
  m_atts.m_toLayer = m_toLayer->GetInt();
  m_atts.SetBcTypes(ChosenSet(GRID_BCS));
  m_atts.SetArealTypes(ChosenSet(GRID_AREAL));
  m_atts.SetObsTypes(ChosenSet(GRID_OBS));
  m_atts.m_obsOption = m_obsOption->currentIndex();
  // The tables are rebuilt once the new type sets are in place and before the attributes are
  // handed to the registry.
  m_atts.RebuildTables();
  const int modaem = m_modaem->currentIndex();
  // Index 0, no selection, or a map holding only the "NONE" entry all store CONMOD_NONE; otherwise
  // the identifier saved for that index is taken.
  m_atts.m_conModGuid = m_modaemModels.size() < 2 || modaem <= 0 ? std::string(CONMOD_NONE) : m_modaemModels[modaem];
  if (m_coverage) fcSetCoverageAtts(m_coverage, m_atts);
  if (found) found->SetName(m_name->text().toStdString());
  if (m_coverage) m_coverage->SetDefaultElevation(m_elevation->GetDouble());
  CDialogZELT::OnOK();
}

bool fcCoverageSetup(coveragerec* coverage) {
  // A coverage without a tree item is refused. The map is marked dirty and redrawn only after OK,
  // since Cancel changes nothing on the coverage.
  if (!coverage || !coverage->treeItem) return false;
  CDlgCovSetup dialog(coverage);
  if (dialog.DoModal() != 1) return false;
  feSetMapDisplayDirty();
  drRequestRedraw(0);
  return true;
}
