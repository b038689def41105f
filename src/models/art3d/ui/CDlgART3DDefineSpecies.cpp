/*
 * Edits a list of species names in a one-column grid and hands the result back through species
 * once artAllSpeciesNamed accepts it. Grid row r and m_ids[r] describe the same species, and
 * rows() joins the two, so a change to the number of rows has to be made in both. Two callers
 * share the dialog: the menu command feeds it the simulation's species, and the conceptual-model
 * editor feeds it the model's and writes back names alone.
 */
#include "models/art3d/ui/CDlgART3DDefineSpecies.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>
#include <set>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelEditors.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

CDlgART3DDefineSpecies::CDlgART3DDefineSpecies(std::vector<Art3dSpeciesRow> rows, QWidget* parent)
    : CDialogZELT(IDD_ART3D_DEFINE_SPECIES, parent),
      species(std::move(rows)),
      m_names(new CSpreadSheetZELT(this)),
      m_count(new QLabel(this)) {
  setWindowTitle("ART3D Define Species");
  setKitControlId(m_names, IDC_NAMES);
  setKitControlId(m_count, IDC_COUNT);
  auto* add = new CButtonZELT("New", IDC_NEW, this);
  auto* remove = new CButtonZELT("Delete", IDC_DELETE, this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch();
  buttons->addWidget(new QLabel("Number of species:", this));
  buttons->addWidget(m_count);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_names, 1);
  layout->addLayout(buttons);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(add, &QAbstractButton::clicked, this, [this] { OnNew(); });
  connect(remove, &QAbstractButton::clicked, this, [this] { OnDelete(); });
}

bool CDlgART3DDefineSpecies::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  m_names->SetColumnCount(1);
  m_names->SetRowCount(static_cast<int>(species.size()));
  m_ids.clear();
  for (std::size_t r = 0; r < species.size(); ++r) {
    m_names->SetItemText(static_cast<int>(r), 0, species[r].name);
    m_ids.push_back(species[r].id);
  }
  showCount();
  m_names->Refresh();
  return result;
}

// Walks m_ids rather than the grid's own row count, so the grid must hold at least as many rows as
// m_ids has entries when this is called.
std::vector<Art3dSpeciesRow> CDlgART3DDefineSpecies::rows() const {
  std::vector<Art3dSpeciesRow> list;
  for (std::size_t r = 0; r < m_ids.size(); ++r) list.push_back({m_names->GetItemText(static_cast<int>(r), 0), m_ids[r]});
  return list;
}

void CDlgART3DDefineSpecies::showCount() { m_count->setText(QString::number(m_names->GetRowCount())); }

void CDlgART3DDefineSpecies::OnNew() {
  // The id is worked out before push_back runs and before the grid grows, so rows() still sees as
  // many ids as grid rows.
  m_ids.push_back(artNextSpeciesId(rows()));
  const int row = m_names->GetRowCount();
  m_names->SetRowCount(row + 1);
  m_names->SetItemText(row, 0, "New Species");
  showCount();
  m_names->Refresh();
}

void CDlgART3DDefineSpecies::OnDelete() {
  std::set<int> selected;
  for (const QModelIndex& index : m_names->selectionModel()->selectedIndexes())
    if (index.column() == 0) selected.insert(index.row());
  std::vector<Art3dSpeciesRow> kept;
  std::vector<int> ids;
  // Names and ids are copied out before the grid shrinks, because the survivors are then written
  // back from row 0 up. With ids 1, 2, 3 and the middle row selected, kept holds ids 1 and 3,
  // which land in rows 0 and 1.
  const std::vector<Art3dSpeciesRow> all = rows();
  for (std::size_t r = 0; r < all.size(); ++r)
    if (!selected.count(static_cast<int>(r))) kept.push_back(all[r]);
  m_names->selectionModel()->clearSelection();
  m_names->SetRowCount(static_cast<int>(kept.size()));
  m_ids.clear();
  for (std::size_t r = 0; r < kept.size(); ++r) {
    m_names->SetItemText(static_cast<int>(r), 0, kept[r].name);
    m_ids.push_back(kept[r].id);
  }
  showCount();
  m_names->Refresh();
}

int CDlgART3DDefineSpecies::OnGridNotify(QWidget*, int code, int row, int column) {
  if (code != GRID_END_EDIT) return 0;
  std::string text = m_names->GetItemText(row, column);
  // ptValidateItemName gets its own copy, so text still holds what was typed when the invalid
  // characters are taken out of it.
  std::string validated = text;
  if (!ptValidateItemName(validated)) {
    ptWarnNameAllInvalid();
    m_names->SetItemText(row, column, "");
  } else if (ptRemoveInvalidNameChars(text) > 0) {
    ptWarnInvalidCharacters();
    m_names->SetItemText(row, column, text);
  }
  m_names->Refresh();
  return 0;
}

void CDlgART3DDefineSpecies::OnOK() {
  const std::vector<Art3dSpeciesRow> list = rows();
  // A refusal leaves the dialog open and species as it was; the edited list replaces it only after
  // this check.
  if (!artAllSpeciesNamed(list)) {
    utMessage(MSG_WARNING, "Every specie needs a name");
    m_names->setFocus();
    return;
  }
  species = list;
  CDialogZELT::OnOK();
}

void artDefineSpeciesCommand() {
  CDlgART3DDefineSpecies dialog(artSpeciesRows(), QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  artApplySpeciesRows(dialog.species);
  setProjectModifiedFlags(PM_DATA, 1);
}

void artInstallConceptModelSpeciesEditor() {
  fcSetConModEditor(CONMOD_EDIT_ART3D_SPECIES, [](EConModKVX& model) {
    std::vector<Art3dSpeciesRow> rows;
    // The model's records supply just a name here, so each id is derived from the rows already
    // listed. The ids serve the dialog only and are dropped when edited is filled.
    for (const art3dspeciesrec& s : model.m_art3dSpecies) rows.push_back({s.name, artNextSpeciesId(rows)});
    CDlgART3DDefineSpecies dialog(rows, QApplication::activeModalWidget());
    if (dialog.DoModal() != 1) return false;
    std::vector<art3dspeciesrec> edited;
    for (const Art3dSpeciesRow& row : dialog.species) edited.push_back({row.name});
    model.SetArt3dSpecies(edited);
    return true;
  });
}
