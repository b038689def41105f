/*
 * Asks which cross sections to snap and which TINs their tops and bottoms go to, and hands the
 * answer back only on OK. bxAskSnapChoice builds and runs the dialog; OnInitDialog fills both
 * lists with the same TIN names, the switches enable their lists through UpdateTrees, and OnOK
 * turns the chosen names into TIN pointers in m_choice. m_initialised becomes true only when at
 * least one TIN exists, and both UpdateTrees and the tracking of the chosen names depend on it.
 */
#include "map/bhxsect/ui/CDlgSnapToTin.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>

#include "geom/tin/Tin.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kSnapToTinTemplate = 740;

QListWidget* tinList(int id, QWidget* parent) {
  auto* list = new QListWidget(parent);
  setKitControlId(list, id);
  return list;
}

// Of two TINs with the same name the first in the list wins; null when none matches.
const tinrec* tinNamed(const std::string& name) {
  for (const tinrec* t : tnGetTins())
    if (t->name == name) return t;
  return nullptr;
}

// An empty string stands for a list with no current row.
std::string chosenName(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item ? item->text().toStdString() : std::string();
}

}  // namespace

CDlgSnapToTin::CDlgSnapToTin(bool anySelected, QWidget* parent)
    : CDialogZELT(kSnapToTinTemplate, parent), m_anySelected(anySelected) {
  setWindowTitle("Snap Cross Sections to TIN");
  auto* layout = new QVBoxLayout(this);
  auto* which = new QGroupBox("Cross Section Selection", this);
  auto* whichLayout = new QVBoxLayout(which);
  m_editAll = new CRadioButtonZELT("Edit All Cross Sections", kEditAll, which);
  m_editSelected = new CRadioButtonZELT(" Edit Selected Cross Sections", kEditSelected, which);
  whichLayout->addWidget(m_editAll);
  whichLayout->addWidget(m_editSelected);
  layout->addWidget(which);
  auto* tins = new QHBoxLayout;
  // The switch and the list go back through the reference parameters, so the two calls below set
  // the members that UpdateTrees and OnOK read.
  const auto side = [&](const char* title, const char* check, int checkId, int listId, QCheckBox*& box,
                        QListWidget*& list) {
    auto* group = new QGroupBox(title, this);
    auto* v = new QVBoxLayout(group);
    box = new CToggleBoxZELT(check, checkId, group);
    list = tinList(listId, group);
    v->addWidget(box);
    v->addWidget(list);
    tins->addWidget(group);
    connect(box, &QCheckBox::toggled, this, [this] { UpdateTrees(); });
  };
  side("Top TIN Selection", "Snap Top to TIN", kSnapTop, kTopTree, m_snapTop, m_top);
  side("Bottom TIN Selection", "Snap Bottom to TIN", kSnapBottom, kBottomTree, m_snapBottom, m_bottom);
  layout->addLayout(tins);
  layout->addLayout(kitOkCancelRow(this));
  // The name follows the current row only once the lists are filled; a change before that leaves
  // it alone.
  connect(m_top, &QListWidget::currentTextChanged, this,
          [this](const QString& t) { if (m_initialised) m_topName = t.toStdString(); });
  connect(m_bottom, &QListWidget::currentTextChanged, this,
          [this](const QString& t) { if (m_initialised) m_bottomName = t.toStdString(); });
}

bool CDlgSnapToTin::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  std::vector<std::string> names;
  tnGetTinNameList(names);
  if (names.empty()) return true;
  for (const std::string& n : names) {
    m_top->addItem(QString::fromStdString(n));
    m_bottom->addItem(QString::fromStdString(n));
  }
  m_top->setEnabled(false);
  m_bottom->setEnabled(false);
  m_initialised = true;
  if (m_anySelected) {
    m_editSelected->setChecked(true);
  } else {
    // With no section selected, Edit All is the one choice left.
    m_editSelected->setEnabled(false);
    m_editAll->setChecked(true);
  }
  return true;
}

void CDlgSnapToTin::UpdateTrees() {
  m_top->setEnabled(m_snapTop->isChecked() && m_initialised);
  m_bottom->setEnabled(m_snapBottom->isChecked() && m_initialised);
}

void CDlgSnapToTin::OnOK() {
  m_choice.editAll = m_editAll->isChecked();
  m_choice.snapTop = m_snapTop->isChecked();
  m_choice.snapBottom = m_snapBottom->isChecked();
  // Names are compared, and only with both sides on: top "A" with bottom "A" is refused, and so
  // are two lists where no row was ever chosen, since both names are then empty. The return skips
  // the base OnOK, so the dialog is not accepted.
  if (m_choice.snapTop && m_choice.snapBottom && m_topName == m_bottomName) {
    QMessageBox::warning(this, windowTitle(), "The Top and Bottom TIN's you are snapping to must be different!");
    return;
  }
  // A side that is off gives null whatever its list shows. A side that is on but has no current
  // row gives null too, so snapTop alone does not promise a TIN.
  m_choice.top = m_choice.snapTop ? tinNamed(chosenName(m_top)) : nullptr;
  m_choice.bottom = m_choice.snapBottom ? tinNamed(chosenName(m_bottom)) : nullptr;
  CDialogZELT::OnOK();
}

bool bxAskSnapChoice(bool anySelected, bxSnapChoice& choice) {
  CDlgSnapToTin dialog(anySelected);
  // On any result but OK the caller's choice keeps its old value.
  if (dialog.DoModal() != 1) return false;
  choice = dialog.m_choice;
  return true;
}
