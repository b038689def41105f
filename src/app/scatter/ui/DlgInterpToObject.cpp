/*
 * Shows the interpolation settings read-only and asks for a dataset name, working on a copy of the
 * caller's options. The copy changes only when the nested options dialog is accepted, after which
 * showSettings refreshes the labels. Each edit of the name passes through cleanName, and OnOK
 * refuses an empty one. scRunInterpToObjectDialog hands options and name back to the caller only
 * after OK.
 */
#include "app/scatter/ui/DlgInterpToObject.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/ui/DlgInterpOpts.h"
#include "geom/tin/Tin.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_INTERP_TO_OBJECT = 1158, IDC_NAME = 4, IDC_NAME_LABEL = 7, IDC_TIN_LABEL = 18, IDC_TIN = 19,
  IDC_METHOD = 21, IDC_OPTION = 23, IDC_DATA_SET = 2005, IDC_LOG = 27, IDC_TRUNCATE = 29, IDC_OPTIONS = 1158,
};

// Compared by content with the caption the caller passes. A command that words it differently is
// treated as a non-TIN target, and its tin row stays disabled.
const char* const kTinCaption = "Interpolate to TIN";

// The control id is what lets dlgSetItemText and dlgEnableItem reach the label later, so no member
// pointers are kept.
QLabel* idLabel(int id, QWidget* parent, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  setKitControlId(label, id);
  return label;
}

const char* yesNo(bool on) { return on ? "yes" : "no"; }

}  // namespace

CDlgInterpToObject::CDlgInterpToObject(const std::string& caption, const EInterpOptions& options, int scatterKind,
                                       QWidget* parent)
    : CDialogZELT(IDD_INTERP_TO_OBJECT, parent),
      m_options(options),
      m_caption(caption),
      m_scatterKind(scatterKind),
      m_nameEdit(new CEditZELT(IDC_NAME, this)) {
  m_options.SetScatterSetName("");
  m_options.SetDataSetName("");
  // Asked for after both names are cleared, so the proposal comes from the options in the state
  // this dialog uses.
  m_name = m_options.GetDefaultDataSetName();
  // One dialog serves every target; the caption only tells the TIN command apart.
  setWindowTitle("Interpolate -> Object");
  auto* settings = new QGroupBox("Current settings", this);
  auto* form = new QFormLayout(settings);
  form->addRow(idLabel(IDC_TIN_LABEL, settings, "Active tin:"), idLabel(IDC_TIN, settings));
  form->addRow("Method:", idLabel(IDC_METHOD, settings));
  form->addRow("Option:", idLabel(IDC_OPTION, settings));
  form->addRow("Data Set:", idLabel(IDC_DATA_SET, settings));
  form->addRow("Log interp:", idLabel(IDC_LOG, settings));
  form->addRow("Truncate:", idLabel(IDC_TRUNCATE, settings));
  auto* optionsButton = new CButtonZELT("Interpolation Options...", IDC_OPTIONS, settings);
  form->addRow(optionsButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(settings);
  layout->addWidget(idLabel(IDC_NAME_LABEL, this, "Interpolated data set name:"));
  layout->addWidget(m_nameEdit);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(optionsButton, &QPushButton::clicked, this, [this] { editOptions(); });
  connect(m_nameEdit, &QLineEdit::textChanged, this, [this] { cleanName(); });
}

bool CDlgInterpToObject::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Setting the text raises textChanged, so the proposed name goes through cleanName as typed text
  // does.
  m_nameEdit->SetText(QString::fromStdString(m_name));
  showSettings();
  // Null for another target as well as for the TIN command without an active tin; in both cases
  // the name is blank and the row disabled.
  const tinrec* tin = m_caption == kTinCaption ? tnGetActiveTin() : nullptr;
  dlgSetItemText(this, IDC_TIN, tin ? QString::fromStdString(tin->GetName()) : QString());
  dlgEnableItem(this, IDC_TIN_LABEL, tin != nullptr);
  dlgEnableItem(this, IDC_TIN, tin != nullptr);
  return true;
}

void CDlgInterpToObject::showSettings() {
  dlgSetItemText(this, IDC_METHOD, QString::fromStdString(m_options.GetMethodLongName()));
  dlgSetItemText(this, IDC_OPTION, QString::fromStdString(m_options.GetNodalFunctionLongName()));
  dlgSetItemText(this, IDC_DATA_SET, QString::fromStdString(m_options.dataSetName));
  dlgSetItemText(this, IDC_LOG, yesNo(m_options.useLog));
  dlgSetItemText(this, IDC_TRUNCATE, yesNo(m_options.truncate));
}

void CDlgInterpToObject::editOptions() {
  const bool is2D = m_scatterKind == SCATTER_KIND_2D;
  // Any set of the kind is enough to go on; with none, the options dialog is not opened.
  if (!scGetScatterList(m_scatterKind).head) {
    utMessage(MSG_WARNING, is2D ? "No 2D scatter points defined!" : "No 3D scatter points defined!");
    return;
  }
  CDlgInterpOpts dialog(m_options, this);
  // Leaving the nested dialog without OK keeps m_options and the labels as they were.
  if (dialog.DoModal() != 1) return;
  setProjectModifiedFlags(0x1, 1);
  m_options = dialog.GetOptions();
  showSettings();
}

void CDlgInterpToObject::cleanName() {
  std::string name = m_nameEdit->text().toStdString();
  // Strips the local string in place and returns 0 when nothing had to go, which also ends the
  // recursion. The setText below raises textChanged and calls this method again; that nested call
  // finds a stripped name, gets 0 and returns, so one bad edit gives one warning.
  if (ptRemoveInvalidNameChars(name) == 0) return;
  ptWarnRemovedNameCharacter();
  m_nameEdit->setText(QString::fromStdString(name));
  m_nameEdit->setFocus();
}

void CDlgInterpToObject::OnOK() {
  const std::string name = m_nameEdit->text().toStdString();
  if (name.empty()) {
    utMessage(MSG_WARNING, "Please enter a name");
    m_nameEdit->setFocus();
    return;
  }
  // Stored only once accepted; until then GetName returns the default proposal.
  m_name = name;
  CDialogZELT::OnOK();
}

// The incoming value of name is not read, as the proposal comes from the options. Both reference
// arguments keep their values when the dialog is left without OK.
bool scRunInterpToObjectDialog(const std::string& caption, EInterpOptions& options, int scatterKind,
                               std::string& name) {
  // With no active window the parent is null, and the dialog opens as a top-level window.
  CDlgInterpToObject dialog(caption, options, scatterKind, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  options = dialog.GetOptions();
  name = dialog.GetName();
  return true;
}
