/*
 * Lets the user edit the general settings of a simulation on a copy of its title record. The
 * constructor only builds the controls; OnInitDialog fills them from the copy, and OnOK checks the
 * restart choice and reads them back. chGeneralOptionsCommand stores the copy in the simulation
 * after OK, so Cancel drops those edits. The species dialog is the exception: it gets the
 * simulation itself, so what it accepted stays even when this dialog is cancelled.
 */
#include "models/utchem/ui/CDlgGeneralOptions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "base/io/ProgramFolders.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/CDlgUtDefineSpecies.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/dialogs/FileNames.h"

namespace {

enum {
  IDD_GENERAL_OPTIONS = 1387, IDC_RUN_NUMBER = 4, IDC_TITLE1 = 75, IDC_TITLE2 = 77, IDC_TITLE3 = 79, IDC_METHOD = 12,
  IDC_ENGLISH = 15, IDC_METRIC = 16, IDC_DEFINE_SPECIES = 17, IDC_RESTART = 21, IDC_BROWSE = 22, IDC_RESTART_FILE = 23,
};
constexpr int kTitleColumns = 80;
constexpr int kEditMargins = 12;  // the edit's frame and text margins

// The id is set separately because a plain QPushButton does not take one in its constructor,
// unlike the kit's own controls.
QPushButton* kitButton(const QString& text, int id, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  setKitControlId(button, id);
  return button;
}

}  // namespace

CDlgGeneralOptions::CDlgGeneralOptions(const chtitlerec& title, QWidget* parent)
    : CDialogZELT(IDD_GENERAL_OPTIONS, parent),
      record(title),
      m_runNumber(new CEditZELT(IDC_RUN_NUMBER, this)),
      m_title{new CEditZELT(IDC_TITLE1, this), new CEditZELT(IDC_TITLE2, this), new CEditZELT(IDC_TITLE3, this)},
      m_method(new CComboBoxZELT(IDC_METHOD, this)),
      m_english(new CRadioButtonZELT("English", IDC_ENGLISH, this)),
      m_metric(new CRadioButtonZELT("Metric", IDC_METRIC, this)),
      m_restart(new CToggleBoxZELT("Use restart", IDC_RESTART, this)),
      m_browse(kitButton("Browse...", IDC_BROWSE, this)),
      m_restartFile(new CEditZELT(IDC_RESTART_FILE, this)) {
  setWindowTitle("General Options");
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Run number:", this), 0, 0);
  fields->addWidget(m_runNumber, 0, 1);
  const char* titles[] = {"Title 1:", "Title 2:", "Title 3:"};
  for (int i = 0; i < 3; ++i) {
    fields->addWidget(new QLabel(titles[i], this), i + 1, 0);
    fields->addWidget(m_title[i], i + 1, 1);
    // A title card holds 80 columns: its field shows a whole line.
    m_title[i]->setMinimumWidth(
        m_title[i]->fontMetrics().horizontalAdvance(QString(kTitleColumns, QLatin1Char('n'))) + kEditMargins);
  }
  fields->addWidget(new QLabel("Numerical dispersion control:", this), 4, 0);
  fields->addWidget(m_method, 4, 1);
  auto* units = new QGroupBox("Units", this);
  auto* unitsLayout = new QHBoxLayout(units);
  // The radio buttons were created as children of the dialog; adding them to this layout moves
  // them into the group box.
  unitsLayout->addWidget(m_english);
  unitsLayout->addWidget(m_metric);
  auto* restart = new QGroupBox("Restart options", this);
  setKitControlId(restart, 20);
  auto* restartLayout = new QGridLayout(restart);
  restartLayout->addWidget(m_restart, 0, 0);
  restartLayout->addWidget(m_browse, 0, 1);
  restartLayout->addWidget(m_restartFile, 1, 0, 1, 2);
  auto* species = kitButton("Define Species...", IDC_DEFINE_SPECIES, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(units);
  layout->addWidget(restart);
  layout->addWidget(species, 0, Qt::AlignLeft);
  layout->addLayout(kitOkCancelRow(this));
  // The clicked signal comes from the user's clicks and not from setChecked, so filling the
  // controls in OnInitDialog does not run update() half way through.
  connect(m_restart, &QAbstractButton::clicked, this, [this] { update(); });
  connect(m_browse, &QPushButton::clicked, this, [this] { browse(); });
  connect(species, &QPushButton::clicked, this, [this] { defineSpecies(); });
}

bool CDlgGeneralOptions::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  m_runNumber->SetText(QString::fromStdString(record.runNumber));
  for (int i = 0; i < 3; ++i) m_title[i]->SetText(QString::fromStdString(record.title[i]));
  m_method->clear();
  for (const char* name :
       {"Single point upstream method", "Two point upstream method", "Improved TVD 3rd order method"})
    m_method->AddString(name);
  // A stored method outside 0 to 2 is shown as entry 2, the third order method; 7 or -1 both end
  // up there. The update() call below then puts that 2 into the working copy. The list has to be
  // filled before an index can be selected.
  m_method->setCurrentIndex(record.dispersionMethod >= 0 && record.dispersionMethod <= 2 ? record.dispersionMethod : 2);
  (record.IUNIT == 1 ? m_metric : m_english)->setChecked(true);
  // IUNIT is 1 for metric, and any other value was shown as English just above.
  m_restart->setChecked(record.restart != 0);
  m_restartFile->SetText(QString::fromStdString(record.restartFile));
  // This has to come last, because update() reads the restart file, the toggle and the method from
  // the controls into the record. Called before they are filled, it would replace the stored path
  // with the empty text of the field.
  update();
  return result;
}

void CDlgGeneralOptions::update() {
  record.restartFile = m_restartFile->text().toStdString();
  record.restart = m_restart->isChecked() ? 1 : 0;
  record.dispersionMethod = m_method->currentIndex();
  // Only the button follows the restart choice. The path field stays editable, and its text is
  // kept when restart is switched off.
  m_browse->setEnabled(record.restart != 0);
  m_restartFile->SetText(QString::fromStdString(record.restartFile));
}

void CDlgGeneralOptions::browse() {
  record.restartFile = m_restartFile->text().toStdString();
  std::string folder, name = record.restartFile;
  ouGetCurrentDirectoryCString(folder);
  if (ouGetOpenFileName("Select UTCHEM Restart File", folder, name, "UTCHEM restart files (*.restart)|*.restart|", 0,
                        "restart", false, false) == 1)
    record.restartFile = folder.empty() || isPathSeparator(folder.back()) ? folder + name : folder + "/" + name;
  update();
}

void CDlgGeneralOptions::defineSpecies() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return;
  CDlgUtDefineSpecies dialog(*sim, this);
  if (dialog.DoModal() != 1) return;
  // The project is marked as modified here and not left to chGeneralOptionsCommand, since that one
  // does so only if this dialog also ends with OK.
  speciesDefined = true;
  setProjectModifiedFlags(PM_DATA, 1);
}

void CDlgGeneralOptions::OnOK() {
  record.restartFile = m_restartFile->text().toStdString();
  record.restart = m_restart->isChecked() ? 1 : 0;
  // A restart needs a path, but only an empty one is refused; whether the file exists is not
  // checked. Without restart an empty path is accepted. Returning before the base OnOK keeps the
  // dialog open, and the fields already taken into the record do no harm, as the caller copies it
  // only after OK.
  if (record.restart && record.restartFile.empty()) {
    utMessage(MSG_WARNING, "You must choose a valid restart file.");
    return;
  }
  record.dispersionMethod = m_method->currentIndex();
  record.runNumber = m_runNumber->text().toStdString();
  for (int i = 0; i < 3; ++i) record.title[i] = m_title[i]->text().toStdString();
  // Only the unit flag changes here; no stored number is converted. Other dialogs pick their unit
  // labels from it.
  record.IUNIT = m_metric->isChecked() ? 1 : 0;
  CDialogZELT::OnOK();
}

bool chGeneralOptionsCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgGeneralOptions dialog(sim->title);
  // A result of 1 means OK; any other result leaves the simulation's title record and the modified
  // flag as they were.
  if (dialog.DoModal() != 1) return false;
  sim->title = dialog.record;
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
