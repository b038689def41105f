/*
 * Edits a working copy of the species list in a two-column sheet, where sheet row r shows
 * species[r - 1] under a header row. New, Delete, Import and a changed Mobile check alter the copy
 * and then call refresh, which sorts the list and fills the sheet again, so row numbers hold only
 * until the next refresh. Name edits go through endNameEdit, which keeps sheet and list equal
 * without a refill. The base class closes the dialog only after OnOK finds a name in each row.
 */
#include "models/mt3d/ui/CDlgMtDefineSpecies.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "models/mt3d/SuperFileListImport.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/ui/NamedListSheet.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_DEFINE_SPECIES = 3372, IDC_GRID = 1783, IDC_NEW = 124, IDC_DELETE = 17, IDC_IMPORT = 7 };
enum { COL_MOBILE = 0, COL_NAME = 1 };

}  // namespace

CDlgMtDefineSpecies::CDlgMtDefineSpecies(const std::vector<EMtSpecies>& list, int flavour, int reactionModel,
                                         QWidget* parent)
    : CDialogZELT(IDD_DEFINE_SPECIES, parent),
      species(list),
      m_flavour(flavour),
      m_reactionModel(reactionModel),
      m_grid(new CSpreadSheetZELT(this)),
      m_new(new QPushButton("New", this)),
      m_delete(new QPushButton("Delete", this)),
      m_import(new QPushButton("Import...", this)) {
  setWindowTitle("Define Species");
  setKitControlId(m_grid, IDC_GRID);
  auto* body = new QHBoxLayout;
  body->addWidget(m_grid, 1);
  auto* buttons = new QVBoxLayout;
  for (auto [button, id] : {std::pair{m_new, IDC_NEW}, {m_delete, IDC_DELETE}, {m_import, IDC_IMPORT}}) {
    setKitControlId(button, id);
    // Without this, Enter pressed in the dialog could trigger one of these buttons instead of OK.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  m_import->setEnabled(mtHasSpeciesSuperFileReader());
  connect(m_new, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(m_import, &QPushButton::clicked, this, [this] { OnImport(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  resize(360, 300);
}

bool CDlgMtDefineSpecies::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  buildGrid();
  refresh();
  return result;
}

void CDlgMtDefineSpecies::buildGrid() { mtiSetUpNamedListSheet(m_grid, "Mobile", "Name"); }

// Sorting comes before the rows are filled, because the handlers turn a row number straight into
// an index of the sorted list. An empty list leaves the header row alone and turns off the sheet
// and Delete.
void CDlgMtDefineSpecies::refresh() {
  const bool any = !species.empty();
  m_grid->setEnabled(any);
  m_delete->setEnabled(any);
  // Every species of MT3DMS and of RT3D's tracer transport moves with the water.
  const bool mobileFixed = m_flavour != kRt3d || m_reactionModel == 0;
  mtSortSpeciesMobileFirst(species);
  m_grid->SetRowCount(static_cast<int>(species.size()) + 1);
  for (int r = 1; r <= static_cast<int>(species.size()); ++r) {
    const EMtSpecies& s = species[static_cast<std::size_t>(r - 1)];
    m_grid->SetItemText(r, COL_NAME, s.name);
    mtiSetSheetChecked(m_grid, r, s.mobile != 0);
    const unsigned state = m_grid->GetItemState(r, COL_MOBILE);
    // Only the read-only bit changes; the other state bits of the cell stay. The lock does not
    // touch s.mobile, so the check still shows the stored value. RT3D with reaction model 0 is
    // locked, with model 2 it is open.
    m_grid->SetItemState(r, COL_MOBILE,
                         mobileFixed ? state | CELL_READONLY : state & ~static_cast<unsigned>(CELL_READONLY));
  }
  m_grid->Refresh();
}

void CDlgMtDefineSpecies::OnNew() {
  EMtSpecies added;
  added.name = mtiFirstFreeName("species", species);
  species.push_back(added);
  refresh();
}

void CDlgMtDefineSpecies::OnDelete() {
  mtiEraseRows(species, mtiRowsToDelete(m_grid, static_cast<int>(species.size())));
  refresh();
}

void CDlgMtDefineSpecies::OnImport() {
  std::string path;
  if (!mtiAskSuperFileToImport("This will delete all species that are currently defined.", !species.empty(),
                               m_flavour == kMt3dms ? "*.mts" : "*.rts", path))
    return;
  // The global list takes the file's species at once, whatever button ends the dialog.
  mtSpecies().clear();
  // The reader gets only the path and leaves its result in the global list, which is then copied
  // back here.
  species.clear();
  mtReadSpeciesFromSuperFile(path);
  species = mtSpecies();
  buildGrid();
  refresh();
}

int CDlgMtDefineSpecies::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_grid || row < 1 || row > static_cast<int>(species.size())) return 0;
  if (code == GRID_BEGIN_EDIT) {
    // Keeps the text from before the edit, which endNameEdit puts back when the new name is a
    // duplicate.
    m_editedText = m_grid->GetItemText(row, column);
  } else if (code == GRID_CELL_CHANGED && column == COL_MOBILE) {
    species[static_cast<std::size_t>(row - 1)].mobile = mtiSheetChecked(m_grid, row) ? 1 : 0;
    // The changed check can move the species to another row, so the list is sorted and shown
    // again.
    refresh();
  } else if (code == GRID_END_EDIT && column == COL_NAME) {
    endNameEdit(row);
  }
  return 0;
}

// Stores the cleaned name in both the list and the cell. A name with nothing but blanks left
// becomes empty and is stored that way; OnOK then refuses to close until it is filled.
void CDlgMtDefineSpecies::endNameEdit(int row) {
  std::string name = m_grid->GetItemText(row, COL_NAME);
  std::string cleaned = name;
  const int removed = ptRemoveInvalidNameChars(cleaned);
  if (cleaned.find_first_not_of(' ') == std::string::npos) {
    ptWarnNameAllInvalid();
    cleaned.clear();
    m_grid->setFocus();
  } else if (removed > 0) {
    ptWarnInvalidCharacters();
  }
  for (std::size_t s = 0; s < species.size(); ++s) {
    // Skips the edited row itself, and skips the test for an empty name, so two rows may be empty
    // for a while. On a match the list is not touched and still holds the old name.
    if (static_cast<int>(s) == row - 1 || species[s].name != cleaned || cleaned.empty()) continue;
    utMessage(MSG_WARNING, " Duplicate name.");
    m_grid->SetItemText(row, COL_NAME, m_editedText);
    return;
  }
  species[static_cast<std::size_t>(row - 1)].name = cleaned;
  m_grid->SetItemText(row, COL_NAME, cleaned);
}

void CDlgMtDefineSpecies::OnOK() {
  for (int r = 1; r <= static_cast<int>(species.size()); ++r)
    if (m_grid->GetItemText(r, COL_NAME).empty()) {
      utMessage(MSG_WARNING, "Every specie needs a name");
      m_grid->setFocus();
      return;
    }
  CDialogZELT::OnOK();
}
