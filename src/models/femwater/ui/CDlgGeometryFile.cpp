/*
 * Edits where the FEMWATER geometry file comes from. The radio buttons write straight to the
 * shared simulation record, while a picked file is held in the dialog's own name, folder and full
 * path. After OK, fwGeometryFileCommand copies that file to the record, or derives a default name
 * from the super file when no existing file is used.
 */
#include "models/femwater/ui/CDlgGeometryFile.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "base/io/ProgramFolders.h"
#include "base/text/PathParts.h"
#include "core/files/FileDialogs.h"
#include "core/project/ProjectState.h"
#include "models/femwater/FemwaterRecord.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/StaticFileName.h"

namespace {

constexpr int kGeometryFileKind = 7;

}  // namespace

// m_fullPath is built from the two members before it, so the declaration order of m_fileName,
// m_folder and m_fullPath matters. The folder is joined without adding a separator and must
// already end with one.
CDlgGeometryFile::CDlgGeometryFile(QWidget* parent)
    : CDialogZELT(IDD_GEOMETRY_FILE, parent),
      m_choose(new CButtonZELT("Select File...", IDC_CHOOSE_FILE, this)),
      m_path(new CStaticFileName(IDC_FILE_NAME, this)),
      m_saveWithSimulation(new CRadioButtonZELT("Save geometry file with each simulation", IDC_SAVE_WITH_SIMULATION, this)),
      m_useExisting(new CRadioButtonZELT("Use existing geometry file", IDC_USE_EXISTING, this)),
      m_fileName(fwRecord().geometryFileName),
      m_folder(fwRecord().geometryFolder),
      m_fullPath(m_folder + m_fileName) {
  setWindowTitle("Geometry File");
  auto* grid = new QGridLayout;
  grid->addWidget(m_saveWithSimulation, 0, 0, 1, 2);
  grid->addWidget(m_useExisting, 1, 0, 1, 2);
  grid->addWidget(m_choose, 2, 0);
  grid->addWidget(m_path, 2, 1);
  grid->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_saveWithSimulation, &QAbstractButton::clicked, this, [this] { OnSaveWithSimulation(); });
  connect(m_useExisting, &QAbstractButton::clicked, this, [this] { OnUseExisting(); });
  connect(m_choose, &QAbstractButton::clicked, this, [this] { OnChooseFile(); });
}

void CDlgGeometryFile::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The record's value is the position in the radio group: 0 is the button with id 4, 1 the one
  // with id 5.
  dlgDDXRadio(dx, IDC_SAVE_WITH_SIMULATION, fwRecord().useExistingGeometry);
}

bool CDlgGeometryFile::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  ShowFileChoice(fwRecord().useExistingGeometry == 1);
  return result;
}

// The path is shown even while disabled, so switching between the buttons does not lose the file
// picked earlier.
void CDlgGeometryFile::ShowFileChoice(bool enable) {
  m_choose->setEnabled(enable);
  m_path->setEnabled(enable);
  m_path->SetFileName(m_fullPath);
}

void CDlgGeometryFile::OnSaveWithSimulation() {
  fwRecord().useExistingGeometry = 0;
  ShowFileChoice(false);
}

void CDlgGeometryFile::OnUseExisting() {
  fwRecord().useExistingGeometry = 1;
  ShowFileChoice(true);
}

void CDlgGeometryFile::OnChooseFile() {
  ouSetCurrentDirectory(m_folder);
  // The file dialog works on copies, so cancelling it leaves the current choice as it was.
  std::string folder = m_folder, name = m_fileName;
  if (!fiGetOpenFileName("Select Geometry File", folder, name, kGeometryFileKind, nullptr)) return;
  m_folder = folder;
  m_fileName = name;
  m_fullPath = m_folder + m_fileName;
  m_path->SetFileName(m_fullPath);
}

void fwGeometryFileCommand() {
  CDlgGeometryFile dialog;
  if (dialog.DoModal() != 1) return;
  setProjectModifiedFlags(PM_FEMWATER, 1);
  femwaterrec& r = fwRecord();
  if (r.useExistingGeometry == 1) {
    r.geometryFolder = ouGetFilePath(dialog.GetFullPath());
    r.geometryFileName = dialog.GetFileName();
  } else {
    // The next write of the super file names both again.
    r.geometryFileName = r.superFileName.substr(0, r.superFileName.find('.')) + ".3dm";
    r.geometryFolder = ouGetFilePath(r.superFileName);
  }
}
