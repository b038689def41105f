/*
 * Shows the model checker dialog, which runs one model's checks and lists the results. The model
 * number picks a set of callbacks: run fills the records, build turns them into lines that link
 * back to records, and select acts on the record behind a chosen line. Only one dialog is current
 * at a time; the pointer to it is shared by the show, close and install functions here and is
 * cleared when the dialog goes. Listing options are stored as they change and take effect at the
 * next run.
 */
#include "models/modflow/checker/ui/CDlgModelChecker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/ProgramFolders.h"
#include "base/progress/Progress.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/files/FileDialogs.h"
#include "core/project/DeleteAllData.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/checker/OtherModelCheckers.h"
#include "models/modflow/checks/LayerRepair.h"
#include "models/modflow/checks/ui/CDlgFixLayers.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/times/SimulatorTimes.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

enum {
  IDD_MODEL_CHECKER = 4687,
  IDC_LINES = 3,
  IDC_RUN_CHECK = 1798,
  IDC_FIX_LAYERS = 2830,
  IDC_SAVE = 3043,
  IDC_DISPLAY_ALL = 3126,
  IDC_DISPLAY_MAX = 3127,
  IDC_MAX_LABEL = 3169,
  IDC_MAX = 3142,
  IDC_SUPPRESS = 1021,
  IDC_LISTING_OPTIONS = 3168,
};

constexpr int kDefaultMax = 5;
constexpr int kTextFileKind = 5;

// Does not own the dialog, which deletes itself on closing; the destructor and OnCancel reset the
// pointer.
CDlgModelChecker* current = nullptr;

template <class T>
T* item(QWidget* dialog, int id) {
  // Null when the dialog has no such item or the item is of another type, so callers that can go
  // on without it test the result.
  return dynamic_cast<T*>(kitDialogItem(dialog, id));
}

void closeChecker(int model) {
  // Model 0 closes the dialog whatever its model; another number closes only a dialog of that
  // model.
  if (current && (model == 0 || model == current->Model())) current->close();
}

// A check's lines are read whole: the dialog grows until the longest fits, as far as its screen leaves
// room (wider lines then scroll).
void widenToLongestLine(QWidget* dialog, QListWidget* list) {
  int widest = 0;
  for (int r = 0; r < list->count(); ++r)
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(r)->text()));
  // The item's own text margins.
  constexpr int kItemMargins = 10;
  // For a longest line of 500 and a viewport of 400, 500 + 10 - 400 = 110 is missing.
  const int missing = widest + kItemMargins - list->viewport()->width();
  if (missing <= 0) return;
  int width = dialog->width() + missing;
  // The screen limit applies to the window with its frame, so the frame's share is taken off
  // first.
  if (const QScreen* screen = dialog->screen())
    width = std::min(width, screen->availableGeometry().width() - (dialog->frameGeometry().width() - dialog->width()));
  // The dialog grows through the list's minimum width: with 110 missing, a dialog of 800 aims at
  // 910, and a list of 420 gets a minimum of 420 + 910 - 800 = 530.
  list->setMinimumWidth(list->width() + width - dialog->width());
}

// Layer elevations belong to the 3D grid's models (MODFLOW, MODPATH, MT3D); the mesh models'
// checks (FEMWATER, mesh quality, SEEP2D) have no layers to fix.
bool checksGridLayers(int model) { return model == 1 || model == 3 || model == 4; }

}  // namespace

CDlgModelChecker::CDlgModelChecker(int model)
    : CDialogZELT(IDD_MODEL_CHECKER, nullptr), m_model(model), m_callbacks(mcGetCheckCallbacks(model)) {
  setWindowTitle("Model Checker");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* run = new CButtonZELT("Run Check", IDC_RUN_CHECK, this);
  connect(run, &QAbstractButton::clicked, this, [this] { OnRunCheck(); });
  top->addWidget(run, 0, Qt::AlignTop);
  auto* hints = new QVBoxLayout;
  hints->addWidget(new QLabel("- Click on an error to select the objects in the display window.", this));
  hints->addWidget(new QLabel("- Shift-click to select all objects with the same error.", this));
  top->addLayout(hints, 1);
  layout->addLayout(top);

  auto* middle = new QHBoxLayout;
  auto* lines = new CListBoxZELT(IDC_LINES, this);
  // Every click selects what its line names, also on the line already chosen (so that a Shift click
  // there takes every record of its code); the arrow keys select as they move.
  connect(lines, &QListWidget::clicked, this, [this](const QModelIndex& index) {
    OnSelectLine(index.row(), (QApplication::keyboardModifiers() & Qt::ShiftModifier) != 0);
  });
  connect(lines, &QListWidget::currentRowChanged, this, [this](int row) {
    // A mouse press on a new line also changes the current row. Without this test the line would
    // be selected here and again by the clicked handler.
    if (QApplication::mouseButtons() == Qt::NoButton)
      OnSelectLine(row, (QApplication::keyboardModifiers() & Qt::ShiftModifier) != 0);
  });
  middle->addWidget(lines, 1);
  auto* side = new QVBoxLayout;
  auto* fix = new CButtonZELT("Fix Layer Errors...", IDC_FIX_LAYERS, this);
  connect(fix, &QAbstractButton::clicked, this, [this] { OnFixLayerErrors(); });
  side->addWidget(fix);
  auto* save = new CButtonZELT("Save Messages...", IDC_SAVE, this);
  connect(save, &QAbstractButton::clicked, this, [this] { OnSaveMessages(); });
  side->addWidget(save);
  auto* group = new QGroupBox("Listing options", this);
  setKitControlId(group, IDC_LISTING_OPTIONS);
  auto* options = new QGridLayout(group);
  auto* suppress = new CToggleBoxZELT("Suppress warnings", IDC_SUPPRESS, group);
  auto* all = new CRadioButtonZELT("Display all errors", IDC_DISPLAY_ALL, group);
  auto* max = new CRadioButtonZELT("Display specified max.", IDC_DISPLAY_MAX, group);
  // All three buttons share one handler, which reads their states anew, so it does not matter
  // which was clicked.
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(suppress), static_cast<QAbstractButton*>(all),
                             static_cast<QAbstractButton*>(max)})
    connect(b, &QAbstractButton::clicked, this, [this] { OnListingOptions(); });
  options->addWidget(suppress, 0, 0, 1, 2);
  options->addWidget(all, 1, 0, 1, 2);
  options->addWidget(max, 2, 0, 1, 2);
  auto* maxLabel = new QLabel("Max:", group);
  setKitControlId(maxLabel, IDC_MAX_LABEL);
  options->addWidget(maxLabel, 3, 0);
  auto* maxEdit = new CEditZELTInt(IDC_MAX, group);
  maxEdit->SetIntRange(0, 32767);
  connect(maxEdit, &QLineEdit::editingFinished, this, [this] { OnMaxLeft(); });
  options->addWidget(maxEdit, 3, 1);
  side->addWidget(group);
  side->addStretch();
  middle->addLayout(side);
  layout->addLayout(middle, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  bottom->addStretch();
  auto* done = new CButtonZELT("Done", IDC_KIT_CANCEL, this);
  done->setDefault(true);
  bottom->addWidget(done);
  layout->addLayout(bottom);
}

CDlgModelChecker::~CDlgModelChecker() {
  // Qt defers the deletion of a closed dialog, so a new dialog may already be current when this
  // runs; the comparison keeps its pointer from being cleared.
  if (current == this) current = nullptr;
}

bool CDlgModelChecker::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  dlgEnableItem(this, IDC_SAVE, false);
  // Fixing is offered only for a grid model and while the no-layer-errors flag is 0. The same test
  // is repeated wherever the flag may have changed.
  dlgEnableItem(this, IDC_FIX_LAYERS, checksGridLayers(m_model) && mcNoLayerErrors() == 0);
  if (auto* max = item<CEditZELTInt>(this, IDC_MAX)) max->SetInt(kDefaultMax);
  // Checking the button from code does not emit clicked, so OnListingOptions does not run and the
  // field for the maximum has to be disabled separately.
  if (auto* all = item<QRadioButton>(this, IDC_DISPLAY_ALL)) all->setChecked(true);
  dlgEnableItem(this, IDC_MAX, false);
  return result;
}

int CDlgModelChecker::maxField() const {
  // The item lookup takes a non-const widget, hence the cast; nothing is changed through it.
  const auto* max = item<CEditZELTInt>(const_cast<CDlgModelChecker*>(this), IDC_MAX);
  return max ? max->GetInt() : kDefaultMax;
}

void CDlgModelChecker::OnRunCheck() {
  // The lines link to records, so both are emptied together before a new run.
  m_lines.clear();
  m_records = mcErrorList();
  auto* list = item<QListWidget>(this, IDC_LINES);
  {
    // With signals on, clearing or filling the list could change the current row and so select
    // objects in the middle of a run.
    const QSignalBlocker quiet(list);
    list->clear();
  }
  EWaitCursor busy;
  busy.Begin();
  const int count = m_callbacks.run ? m_callbacks.run(m_records, m_options) : 0;
  // With no records or no build callback the list stays empty. Otherwise build gets the options
  // too, along with the whole record array.
  if (count != 0 && m_callbacks.build) {
    m_callbacks.build(m_records.records.data(), count, m_lines, m_options);
    const QSignalBlocker quiet(list);
    for (int n = 0; n < m_lines.count; ++n) list->addItem(QString::fromUtf8(m_lines.text[n].data()));
    if (m_lines.count > 0) dlgEnableItem(this, IDC_SAVE, true);
    widenToLongestLine(this, list);
  }
  // The run may have changed the layer error flag, so the button is set again even when no line
  // was listed.
  dlgEnableItem(this, IDC_FIX_LAYERS, checksGridLayers(m_model) && mcNoLayerErrors() == 0);
}

void CDlgModelChecker::OnSelectLine(int row, bool shift) {
  if (m_records.count() == 0 || row < 0 || row >= m_lines.count) return;
  // The old selection goes first, even for a line that links to no record, so clicking such a line
  // can leave nothing selected.
  seUnselectAll();
  drFlush();
  const mcErrorRecord* link = m_lines.links[row];
  if (m_callbacks.select) {
    // A plain click passes the link on even when it is null, so a select callback has to accept
    // null. With Shift, the search goes over the records and not the listed lines, so a record of
    // the same code without its own line is taken too.
    if (!shift)
      m_callbacks.select(link);
    else if (link)
      for (const mcErrorRecord& record : m_records.records)
        if (record.code == link->code) m_callbacks.select(&record);
  }
  drFlush();
}

void CDlgModelChecker::OnListingOptions() {
  m_options.suppressWarnings = dlgIsChecked(this, IDC_SUPPRESS) ? 1 : 0;
  const bool specified = dlgIsChecked(this, IDC_DISPLAY_MAX);
  m_options.displayAllErrors = specified ? 0 : 1;
  // The maximum is taken over only while it is in use; with all errors displayed the earlier
  // number is kept. The lines already listed are not rebuilt here.
  if (specified) m_options.maxMessages = maxField();
  dlgEnableItem(this, IDC_MAX, specified);
}

void CDlgModelChecker::OnMaxLeft() { m_options.maxMessages = maxField(); }

void CDlgModelChecker::OnFixLayerErrors() {
  ouCallInGuiThread([] {
    mfEditFixLayerErrors();
    return 0;
  });
  // The repair may have changed the layer error flag, so the button follows its new value.
  dlgEnableItem(this, IDC_FIX_LAYERS, checksGridLayers(m_model) && mcNoLayerErrors() == 0);
}

void CDlgModelChecker::OnSaveMessages() {
  // Once a run has given lines, the save button is not disabled again, so an empty listing after a
  // later run is turned away here.
  if (m_lines.count == 0) return;
  std::string folder = ouGetCurrentDirectory(), name = "model checker warnings and or errors.txt";
  if (!fiGetSaveFileName("Input File Name", folder, name, kTextFileKind, nullptr)) return;
  // Folder and name are joined without a separator, so the folder has to end with one.
  const std::string path = folder + name;
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    utMessage(MSG_ERROR, "Error: Could not open file for writing.");
    return;
  }
  std::fputs("Errors and warnings generated by the KVX Model Checker:\n\n", file);
  for (int n = 0; n < m_lines.count; ++n) std::fprintf(file, "%s\n", m_lines.text[n].data());
  ioCloseWrittenFileOrReport(file, path);
}

void CDlgModelChecker::OnCancel() {
  mcAllowHiddenCellSelection = 0;
  // Setting the flag back to 1 means that a dialog opened later starts with layer fixing disabled
  // until a check reports layer errors.
  mcSetNoLayerErrors(1);
  // The pointer is cleared at once because the deletion may come later; until then
  // mcShowModelChecker would raise a dialog that is closing.
  if (current == this) current = nullptr;
  CDialogZELT::OnCancel();
}

void mcShowModelChecker(int model) {
  if (current && current->Model() == model) {
    current->raise();
    current->activateWindow();
    return;
  }
  // A dialog for another model is closed before the new one takes its place. The new one needs no
  // owner, as it deletes itself on closing.
  if (current) current->close();
  current = new CDlgModelChecker(model);
  current->show();
}

CDlgModelChecker* mcCurrentModelChecker() { return current; }

void mcInstallModelChecker() {
  mfInstallModflowChecker();
  mcInstallOtherModelCheckers();
  mfSetModelCheckerCloser(closeChecker);
  // Deleting the data closes the dialog for any model, since its listing describes data that is
  // going away.
  daRegisterDeletion(DeletionStep::EditToolPointers, [](int) { closeChecker(0); });
  cmSetCommandHandler(37476, [] { mcShowModelChecker(1); });
  cmSetEnableRule(37476, [] { return mfSimulation() != nullptr; });
  cmSetCommandHandler(37557, [] { mcShowModelChecker(4); });
  cmSetEnableRule(37557, [] { return mtSimulation().exists; });
  cmSetCommandHandler(37414, [] { mcShowModelChecker(2); });
  // Both are needed: a mesh with at least one node and a FEMWATER model.
  cmSetEnableRule(37414, [] { return me3DMesh().nodes.numNodes > 0 && femwaterExists(); });
  // The SEEP2D commands give this item its enabling rule.
  cmSetCommandHandler(37612, [] { mcShowModelChecker(6); });
}
