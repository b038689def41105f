/*
 * Runs the first wizard page: the controls store their values in m_options, and the preview is
 * then rebuilt from five lines of the open file. SetFile has to come before activation, because
 * OnSetActive loads the controls from m_options and reads the file to propose column breaks. In
 * fixed-width mode the canvas edits m_options.m_breaks in place through a pointer and calls
 * LoadPreview after a change. Next checks the column count, cuts the table and gives it to step 2
 * together with the options.
 */
#include "io/textimport/ui/CDlgTextImportWiz1.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Messages.h"
#include "io/textimport/PreviewTable.h"
#include "io/textimport/TextFileScan.h"
#include "io/textimport/ui/CDlgTextImportWiz2Base.h"
#include "io/textimport/ui/TextPreviewCanvas.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/PropertySheetZELT.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum {
  IDD_TEXT_IMPORT_WIZ1 = 4359,
  IDC_DELIMITED = 17,
  IDC_FIXED = 18,
  IDC_SET_LABEL = 20,
  // The five delimiter boxes take the ids IDC_SPACE + i, so 21 to 25 are in use although only the
  // first has a name here.
  IDC_SPACE = 21,
  IDC_OTHER_EDIT = 26,
  IDC_MERGE = 27,
  IDC_SKIP = 28,
  IDC_HELP1 = 34,
  IDC_HELP2 = 35,
  IDC_START = 41,
  IDC_SPIN = 42,
  IDC_HEADING = 43,
  IDC_RULER = 56,
  IDC_VSCROLL = 59,
  IDC_HSCROLL = 60,
  IDC_QUALIFIER = 2849,
  IDC_QUALIFIER_LABEL = 2850,
};
// kBits and kNames run in parallel: one index gives the option bit, the caption and the control id
// of a delimiter box, so a change of order must be made in both.
constexpr unsigned kBits[5] = {TI_SPACE, TI_TAB, TI_SEMICOLON, TI_COMMA, TI_OTHER};
constexpr const char* kNames[5] = {"Space", "Tab", "Semicolon", "Comma", "Other:"};

}  // namespace

// step2 is kept as a plain pointer and filled by OnWizardNext. The handlers connected here mostly
// listen to signals that also fire when code changes a control, which is why OnSetActive blocks
// them while it loads the boxes.
CDlgTextImportWiz1::CDlgTextImportWiz1(CDlgTextImportWiz2Base* step2, QWidget* parent)
    : CPropertyPageZELT(IDD_TEXT_IMPORT_WIZ1, parent),
      m_step2(step2),
      m_delimited(new CRadioButtonZELT("Delimited", IDC_DELIMITED, this)),
      m_fixed(new CRadioButtonZELT("Fixed Width", IDC_FIXED, this)),
      m_setLabel(kitNewStatic("Set the column delimiters:", IDC_SET_LABEL, this)),
      m_other(new CEditZELT(IDC_OTHER_EDIT, this)),
      m_merge(new CToggleBoxZELT("Treat consecutive delimiters as one", IDC_MERGE, this)),
      m_skipLeading(new CToggleBoxZELT("Skip leading delimiters", IDC_SKIP, this)),
      m_qualifierLabel(kitNewStatic("Text qualifier:", IDC_QUALIFIER_LABEL, this)),
      m_qualifier(new CComboBoxZELT(IDC_QUALIFIER, this)),
      m_startRow(new CEditZELTInt(IDC_START, this)),
      m_spin(new CSpinButtonCtrlZELT(IDC_SPIN, this)),
      m_headingRow(new CToggleBoxZELT("Heading row", IDC_HEADING, this)),
      m_help1(kitNewStatic("Lines with an arrow signify a column break.", IDC_HELP1, this)),
      m_help2(kitNewStatic("To CREATE a break line, click at the desired position.\n"
                    "To DELETE a break line, double click or click and drag it off either side.\n"
                    "To MOVE a break line, click and drag it.",
                    IDC_HELP2, this)),
      m_preview(new TextPreviewCanvas(IDC_RULER, this)),
      m_vertical(new QScrollBar(Qt::Vertical, this)),
      m_horizontal(new QScrollBar(Qt::Horizontal, this)) {
  SetPageTitle("File Import Wizard - Step 1 of 2");
  setKitControlId(m_vertical, IDC_VSCROLL);
  setKitControlId(m_horizontal, IDC_HSCROLL);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(m_delimited);
  kinds->addWidget(m_fixed);
  auto* delimiters = new QGridLayout;
  delimiters->addWidget(m_setLabel, 0, 0, 1, 6);
  for (int i = 0; i < 5; ++i) {
    m_delimiterChecks[i] = new CToggleBoxZELT(kNames[i], IDC_SPACE + i, this);
    delimiters->addWidget(m_delimiterChecks[i], 1, i);
    connect(m_delimiterChecks[i], &QCheckBox::toggled, this, [this, i](bool on) { ToggleDelimiter(kBits[i], on); });
  }
  delimiters->addWidget(m_other, 1, 5);
  delimiters->addWidget(m_merge, 2, 0, 1, 3);
  delimiters->addWidget(m_skipLeading, 2, 3, 1, 3);
  delimiters->addWidget(m_qualifierLabel, 3, 0);
  delimiters->addWidget(m_qualifier, 3, 1);
  delimiters->addWidget(m_help1, 4, 0, 1, 6);
  delimiters->addWidget(m_help2, 5, 0, 1, 6);
  auto* rows = new QHBoxLayout;
  rows->addWidget(kitNewStatic("Start import at row:", -1, this));
  rows->addWidget(m_startRow);
  rows->addWidget(m_spin);
  rows->addWidget(m_headingRow);
  auto* preview = new QGridLayout;
  preview->addWidget(m_preview, 0, 0);
  preview->addWidget(m_vertical, 0, 1);
  preview->addWidget(m_horizontal, 1, 0);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kinds);
  layout->addLayout(delimiters);
  layout->addLayout(rows);
  layout->addLayout(preview, 1);
  // The order of the entries is the stored value: m_options.m_qualifier is the list index, 0 for
  // none, 1 for the double quote and 2 for the single quote. They are added before the handler is
  // connected, so filling the list does not run it.
  m_qualifier->AddString("none");
  m_qualifier->AddString("\"");
  m_qualifier->AddString("'");
  // Only this button needs a handler. The two radio buttons exclude each other, so choosing Fixed
  // Width unchecks Delimited and arrives here with on false.
  connect(m_delimited, &QRadioButton::toggled, this, [this](bool on) {
    m_options.m_fixedWidth = on ? 0 : 1;
    UpdateStates();
  });
  // Taken on Enter or when the field loses focus, so the file is not read again at every
  // keystroke.
  connect(m_other, &QLineEdit::editingFinished, this, [this] {
    m_options.m_otherDelimiter = m_other->text().toStdString();
    LoadPreview();
  });
  connect(m_merge, &QCheckBox::toggled, this, [this](bool on) {
    m_options.m_mergeDelimiters = on;
    LoadPreview();
  });
  connect(m_skipLeading, &QCheckBox::toggled, this, [this](bool on) {
    m_options.m_skipLeading = on;
    LoadPreview();
  });
  connect(m_headingRow, &QCheckBox::toggled, this, [this](bool on) {
    m_options.m_headingRow = on;
    LoadPreview();
  });
  connect(m_qualifier, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The combo box reports -1 when nothing is selected; that is stored as 0, no qualifier.
    m_options.m_qualifier = std::max(0, index);
    LoadPreview();
  });
  connect(m_startRow, &QLineEdit::textChanged, this, [this] {
    // With 30 lines a typed 50 is stored as 29. The inner max keeps the upper bound at 1 or more
    // for files of no or one line, because std::clamp needs bounds in order.
    m_options.m_startRow = std::clamp(m_startRow->GetInt(), 1, std::max(1, m_options.m_lineCount - 1));
    LoadPreview();
  });
  connect(m_vertical, &QScrollBar::valueChanged, this, [this](int top) {
    m_options.m_previewTop = top;
    LoadPreview();
  });
  // Sideways scrolling only shifts the lines the canvas already holds; nothing is read from the
  // file.
  connect(m_horizontal, &QScrollBar::valueChanged, m_preview, &TextPreviewCanvas::SetOffset);
  // The canvas keeps the address of the break list. Assigning new options in SetFile replaces the
  // contents of the list but not its address, so the pointer stays valid for the life of the page.
  m_preview->SetBreakEditing(&m_options.m_breaks, [this] { LoadPreview(); });
  dlgPairControls(this, IDC_SPIN, IDC_START);
}

// Copies the name and the options but keeps only the pointer to the file, which the caller must
// hold open while the page is in use. No control changes here; OnSetActive shows the new values.
void CDlgTextImportWiz1::SetFile(std::FILE* file, const std::string& fileName, const ETextImportOptions& options) {
  m_file = file;
  m_fileName = fileName;
  m_options = options;
}

// Start row and heading row begin at 1 and off, whatever the options passed to SetFile say. The
// range 1 to 50 is provisional: OnSetActive replaces it with one taken from the line count.
bool CDlgTextImportWiz1::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  m_options.m_startRow = 1;
  m_options.m_headingRow = 0;
  m_spin->SetRange(1, 50);
  m_startRow->SetIntRange(1, 50);
  m_startRow->SetInt(1);
  m_qualifier->setCurrentIndex(m_options.m_qualifier);
  return true;
}

// Runs at each activation, also on the way back from step 2, and brings the controls in line with
// m_options. Signals are blocked for the check boxes and radio buttons, since each handler would
// reload the preview; the one UpdateStates near the end does that for all of them.
bool CDlgTextImportWiz1::OnSetActive() {
  const bool active = CPropertyPageZELT::OnSetActive();
  if (CPropertySheetZELT* sheet = kitSheetOf(this)) {
    sheet->SetWizardButtons(WIZARD_NEXT);
    sheet->setWindowTitle(windowTitle());  // a wizard shows no tabs: its caption names the step
  }
  for (int i = 0; i < 5; ++i) {
    const QSignalBlocker quiet(m_delimiterChecks[i]);
    m_delimiterChecks[i]->setChecked(m_options.m_delimiters & kBits[i]);
  }
  {
    const QSignalBlocker quiet(m_delimited);
    // The checked button of an exclusive pair ignores setChecked(false), so Delimited goes off
    // only when Fixed Width is checked below. The blocker is still in force then and keeps the
    // handler quiet.
    m_delimited->setChecked(!m_options.m_fixedWidth);
    m_fixed->setChecked(m_options.m_fixedWidth != 0);
  }
  for (QCheckBox* check : {static_cast<QCheckBox*>(m_merge), static_cast<QCheckBox*>(m_skipLeading),
                           static_cast<QCheckBox*>(m_headingRow)}) {
    const QSignalBlocker quiet(check);
    check->setChecked(check == m_merge         ? m_options.m_mergeDelimiters
                      : check == m_skipLeading ? m_options.m_skipLeading
                                               : m_options.m_headingRow);
  }
  const int last = std::max(1, m_options.m_lineCount - 1);
  m_spin->SetRange(1, last);
  m_startRow->SetIntRange(1, last);
  // The preview shows five lines, so a file needs at least six before there is anything to scroll.
  // The range runs to the last line, which can therefore be brought to the top.
  m_vertical->setEnabled(m_options.m_lineCount >= 6);
  m_vertical->setRange(0, std::max(0, m_options.m_lineCount - 1));
  m_vertical->setPageStep(5);
  m_horizontal->setPageStep(10);
  if (m_options.m_breaks.empty() && m_file) {
    const std::vector<std::string> start = tiReadPreviewLines(m_file, std::max(0, m_options.m_startRow - 1), 1);
    if (!start.empty()) m_options.m_breaks = tiDetectBreaks(start.front());
  }
  UpdateStates();
  return active;
}

// Sets or clears one bit and leaves the other delimiters alone. Only TI_OTHER affects another
// control, the edit box for the custom delimiter, which UpdateStates enables or disables.
void CDlgTextImportWiz1::ToggleDelimiter(unsigned bit, bool on) {
  m_options.m_delimiters = on ? (m_options.m_delimiters | bit) : (m_options.m_delimiters & ~bit);
  if (bit == TI_OTHER) UpdateStates();
  LoadPreview();
}

// Shows either the delimiter controls or the help for break lines, according to the mode. Hiding a
// control does not touch its option, so switching the mode back and forth loses nothing. It ends
// with LoadPreview because the two modes draw the same lines differently.
void CDlgTextImportWiz1::UpdateStates() {
  const bool delimited = !m_options.m_fixedWidth;
  m_setLabel->setText(delimited ? "Set the column delimiters:" : "Set the column breaks:");
  for (CToggleBoxZELT* check : m_delimiterChecks) check->setVisible(delimited);
  for (QWidget* w : {static_cast<QWidget*>(m_other), static_cast<QWidget*>(m_merge),
                     static_cast<QWidget*>(m_skipLeading), static_cast<QWidget*>(m_qualifierLabel),
                     static_cast<QWidget*>(m_qualifier)})
    w->setVisible(delimited);
  m_help1->setVisible(!delimited);
  m_help2->setVisible(!delimited);
  m_other->setEnabled((m_options.m_delimiters & TI_OTHER) != 0);
  LoadPreview();
}

// Reads five lines from m_previewTop and gives them to the canvas. Fixed width shows them as they
// are, with the breaks as arrows and editing on; delimited mode shows them aligned into columns,
// with the column starts as arrows and editing off. Without a file it does nothing, so handlers
// may run before SetFile.
void CDlgTextImportWiz1::LoadPreview() {
  if (!m_file) return;
  const std::vector<std::string> lines = tiReadPreviewLines(m_file, m_options.m_previewTop, 5);
  if (m_options.m_fixedWidth) {
    m_preview->SetLines(lines, m_options.m_breaks);
    m_preview->SetBreakEditing(&m_options.m_breaks, [this] { LoadPreview(); });
  } else {
    const AlignedPreview aligned = tiAlignPreview(lines, m_options);
    m_preview->SetLines(aligned.lines, aligned.columnStarts);
    m_preview->SetBreakEditing(nullptr, nullptr);
  }
  // If the longest line has 120 characters and 80 fit, 40 are hidden and the bar runs from 0 to
  // 40. When the range shrinks below the current position, the bar moves itself and thereby
  // corrects the canvas offset.
  const int hidden = m_preview->LongestLine() - m_preview->VisibleCharacters();
  m_horizontal->setEnabled(hidden > 0);
  m_horizontal->setRange(0, std::max(0, hidden));
}

// Returns -1 after the warning to refuse the step, and 0 otherwise. Without a file or a second
// page nothing is handed over.
int CDlgTextImportWiz1::OnWizardNext() {
  if (!m_file || !m_step2) return 0;
  if (tiCountColumns(m_file, m_options) > kTiMaxColumns) {
    utMessage(MSG_WARNING, "The lines have more than " + std::to_string(kTiMaxColumns) +
                               " fields, more than can be imported. Check the delimiters.");
    return -1;
  }
  // The table must be in place before step 2 is activated, because its activation builds the
  // mapping and the grid from it. The buttons are set here too, since step 2 does not set them on
  // activation.
  m_step2->SetPreviewTable(tiBuildPreviewTable(m_file, m_options), m_options);
  if (CPropertySheetZELT* sheet = kitSheetOf(this)) sheet->SetWizardButtons(WIZARD_BACK | WIZARD_FINISH);
  return 0;
}
