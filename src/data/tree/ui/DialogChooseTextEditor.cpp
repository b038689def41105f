/*
 * Offers a list of programs to open a file with and keeps the chosen path in m_chosenEditor.
 * OnInitDialog fills the combo box through FillList, and Find Other fills it again around a
 * program picked from disk. The data exchange carries the file name and the tick, while OnOK turns
 * the chosen row into a path. A row number is the only link between the combo box and m_list, so
 * both must hold the same entries in the same order.
 */
#include "data/tree/ui/DialogChooseTextEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/FileDialogZELTTemplate.h"

namespace {
enum { IDC_FILE_NAME = 10, IDC_EDITORS = 11, IDC_FIND_OTHER = 20, IDC_NEVER_ASK = 21 };
}

CDialogChooseTextEditor::CDialogChooseTextEditor(const std::string& file, const std::string& editor, bool neverAsk,
                                                 QWidget* parent)
    : CDialogZELT(301, parent), m_chosenEditor(editor), m_neverAsk(neverAsk ? 1 : 0), m_fileName(file) {
  setWindowTitle("View Data File");
  auto* frame = new QGroupBox(this);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("File To Open:", frame), 0, 0);
  auto* name = new QLabel(frame);
  setKitControlId(name, IDC_FILE_NAME);
  grid->addWidget(name, 0, 1);
  grid->addWidget(new QLabel("Open With:", frame), 1, 0);
  m_combo = new CComboBoxZELT(IDC_EDITORS, frame);
  m_combo->setMinimumWidth(450);
  grid->addWidget(m_combo, 1, 1);
  auto* findOther = new CButtonZELT("&Find Other...", IDC_FIND_OTHER, frame);
  grid->addWidget(findOther, 2, 0);
  grid->addWidget(new CToggleBoxZELT("Never ask this again", IDC_NEVER_ASK, frame), 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("&Help...", IDC_KIT_HELP, this));
  buttons->addStretch();
  auto* ok = new CButtonZELT("&OK", IDC_KIT_OK, this);
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(new CButtonZELT("&Cancel", IDC_KIT_CANCEL, this));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  connect(findOther, &QPushButton::clicked, this, [this] { OnFindOther(); });
}

// Call this before the dialog runs: OnInitDialog builds the first list with whatever functions are
// set by then.
void CDialogChooseTextEditor::SetLookup(ProgramLookup lookup, ProgramDescription describe) {
  m_lookup = std::move(lookup);
  m_describe = std::move(describe);
}

bool CDialogChooseTextEditor::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  FillList();
  return true;
}

void CDialogChooseTextEditor::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The exchange works on an unsigned char and the member is an int, so the value passes through a
  // local in both directions.
  unsigned char neverAsk = m_neverAsk ? 1 : 0;
  dlgDDXCheckByte(dx, IDC_NEVER_ASK, neverAsk);
  m_neverAsk = neverAsk;
  // The name is for display, so it is written to the label but not read back when the dialog
  // commits.
  if (!dx.m_bSaveAndValidate) dlgDDXText(dx, IDC_FILE_NAME, m_fileName);
}

void CDialogChooseTextEditor::FillList() {
  m_list = utListTextEditors(m_chosenEditor, m_lookup, m_describe);
  m_chosenEditor = m_list.current;
  m_combo->clear();
  for (const EditorChoice& entry : m_list.entries) m_combo->AddString(QString::fromStdString(entry.description));
  m_combo->setCurrentIndex(m_list.selection);
  // With no program to offer, OK would store no editor; only Find Other or Cancel go on.
  dlgEnableItem(this, IDC_KIT_OK, !m_list.entries.empty());
}

void CDialogChooseTextEditor::OnFindOther() {
  int filterIndex = 0;
  std::string folder;
  std::vector<std::string> names;
  CFileDialogZELTTemplate dialog("Find Other", true, false, "All Files (*.*)|*.*||", &filterIndex, &folder, &names,
                                 true, this);
  if (dialog.DoModal() != 1 || names.empty()) return;
  // m_chosenEditor changes here and in FillList, before OK, so it is a settled choice only once
  // the dialog has ended with OK.
  m_chosenEditor = folder + names.front();
  FillList();
}

void CDialogChooseTextEditor::OnOK() {
  const int index = m_combo->currentIndex();
  // An empty combo box has the index -1. Without the base call the OK has no effect.
  if (index < 0 || index >= static_cast<int>(m_list.entries.size())) return;
  m_chosenEditor = m_list.entries[index].path;
  CDialogZELT::OnOK();
}
