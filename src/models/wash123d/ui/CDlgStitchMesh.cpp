/*
 * Lets the user pick one output file and a set of input meshes, and hands the choice back without
 * stitching anything itself. The public folder, names and output members carry the data in before
 * DoModal and out after it. The sheet is only a read-only picture of folder and names, redrawn by
 * ShowInputs, while the output name lives in its file control until OnOK fetches it.
 */
#include "models/wash123d/ui/CDlgStitchMesh.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "core/files/FileDialogs.h"
#include "core/files/FileFilters.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/StaticFileName.h"

namespace {

enum { IDD_STITCH_MESH = 1740, IDC_OUTPUT = 1000, IDC_SELECT_INPUTS = 3066, IDC_SHEET = 1001 };

}  // namespace

CDlgStitchMesh::CDlgStitchMesh(QWidget* parent)
    : CDialogZELT(IDD_STITCH_MESH, parent),
      m_output(new CStaticFileName(IDC_OUTPUT, this)),
      m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Stitch Meshes");
  setKitControlId(m_sheet, IDC_SHEET);
  auto* outputRow = new QHBoxLayout;
  outputRow->addWidget(new QLabel("Output file:", this));
  outputRow->addWidget(m_output, 1);
  auto* select = new CButtonZELT("Select input files...", IDC_SELECT_INPUTS, this);
  connect(select, &QPushButton::clicked, this, [this] { OnSelectInputs(); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(outputRow);
  layout->addWidget(select);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgStitchMesh::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  m_output->AttachBrowseButton(0, false, "ZOPA file (*.h5)|*.h5|", "...");
  m_output->SetFileName(output);
  ShowInputs();
  return result;
}

// Rebuilds the sheet from nothing, so rows of a longer earlier list cannot linger. Without names
// it stays empty, even if a folder is set. Three names give four rows: the path in row 0 and the
// files in rows 1 to 3, with "Files:" only beside the first.
void CDlgStitchMesh::ShowInputs() {
  m_sheet->SetRowCount(0);
  m_sheet->SetColumnCount(2);
  if (names.empty()) return;
  m_sheet->SetRowCount(static_cast<int>(names.size()) + 1);
  m_sheet->SetItemText(0, 0, "Path:");
  m_sheet->SetItemText(0, 1, folder);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    m_sheet->SetItemText(row, 0, i == 0 ? "Files:" : "");
    m_sheet->SetItemText(row, 1, names[i]);
  }
  for (int row = 0; row < m_sheet->GetRowCount(); ++row)
    for (int column = 0; column < 2; ++column) m_sheet->SetItemState(row, column, CELL_READONLY);
  m_sheet->resizeColumnToContents(0);
  m_sheet->resizeColumnToContents(1);
  m_sheet->Refresh();
}

// Works on copies, so cancelling the file dialog leaves the earlier folder and names as they were.
// A new choice replaces the old list and is not added to it.
void CDlgStitchMesh::OnSelectInputs() {
  std::string chosenFolder = folder;
  std::vector<std::string> chosen;
  if (!fiGetOpenFileNames(chosenFolder, chosen, FI_ALL_FILES)) return;
  folder = chosenFolder;
  names = chosen;
  ShowInputs();
}

std::string CDlgStitchMesh::CheckInputs() const {
  if (output.empty()) return "You must specify an output file.";
  if (names.size() < 2) return "You must specify at least 2 input files";
  return "";
}

// The output name has to be fetched first, since CheckInputs looks at the member and not at the
// control. After a warning the dialog stays open with its inputs kept.
void CDlgStitchMesh::OnOK() {
  output = m_output->GetFileName();
  const std::string warning = CheckInputs();
  if (!warning.empty()) {
    utMessage(MSG_WARNING, warning);
    return;
  }
  // The 1 is the result that wsDoStitchMeshDialog takes as OK.
  EndDialog(1);
}

// The three arguments are both the starting values and the result; they are written only on OK.
bool wsDoStitchMeshDialog(std::string& folder, std::vector<std::string>& names, std::string& output) {
  CDlgStitchMesh dialog(QApplication::activeWindow());
  dialog.folder = folder, dialog.names = names, dialog.output = output;
  if (dialog.DoModal() != 1) return false;
  folder = dialog.folder, names = dialog.names, output = dialog.output;
  return true;
}
