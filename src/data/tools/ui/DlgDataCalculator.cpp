/*
 * Builds new scalar datasets from a typed expression over the datasets of one object. The tree
 * chooses a dataset, the step list and the check box choose its time steps, and the buttons insert
 * references and operators at the remembered place in the expression. Compute evaluates the text
 * into the list, and the tree is then rebuilt, because labels and references depend on list
 * positions. Tree entries, shown nodes and list order must therefore stay in step. Leaving through
 * Done refreshes the object from its active dataset.
 */
#include "data/tools/ui/DlgDataCalculator.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetRange.h"
#include "data/tools/DataCalculator.h"
#include "data/tools/DataSetDialogs.h"
#include "data/tools/ui/DlgFnDataSetInfo.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/TreeNodeIcons.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDC_TREE = 2712, IDC_STEPS = 5, IDC_ADD = 6, IDC_INFO = 32, IDC_ALL_STEPS = 7, IDC_EXPRESSION = 28,
  IDC_NAME = 2336, IDC_COMPUTE = 3,
};
constexpr const char* NEW_NAME = "new data set";

ETreeItem* itemOf(const QTreeWidgetItem* entry) {
  return entry ? static_cast<ETreeItem*>(entry->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

// Vector nodes derive from the scalar node class and pass the cast, so the kind test is what keeps
// them out. Folders and objects give null, which callers take as "no dataset here".
functionrec* datasetOf(const ETreeItem* item) {
  const auto* node = dynamic_cast<const ETreeItemFunc*>(item);
  return node && node->GetKind() == TI_FUNC ? node->GetDataSet() : nullptr;
}

// A list whose first dataset is not shown as a vector picks an active dataset.
void ensureActive(functionlisttype* list) {
  const functionrec* first = list ? list->head() : nullptr;
  if (first && (!first->GetTreeItem() || first->GetTreeItem()->GetTreeKind() != TI_VFUNC)) list->EnsureActive();
}

}  // namespace

CDlgDataCalculator::CDlgDataCalculator(ETreeItem* object, functionlisttype* list, int numValues, int numCells,
                                       QWidget* parent)
    : CDialogZELT(471, parent),
      m_object(object),
      m_list(list),
      m_numValues(numValues),
      m_numCells(numCells),
      m_showDates(ptTimeStepShowsDates()),
      m_tree(new QTreeWidget(this)),
      m_steps(new QListWidget(this)),
      m_all(new QCheckBox("Use all time steps", this)),
      m_expression(new QLineEdit(this)),
      m_name(new QLineEdit(NEW_NAME, this)) {
  setWindowTitle("Data Calculator");
  m_nFlags |= 0x1;
  // The module kind comes from the node of the first dataset; with an empty list, or a first
  // dataset without a node, the member keeps its initial value.
  if (list && list->head() && list->head()->GetTreeItem()) m_moduleKind = list->head()->GetTreeItem()->GetModuleKind();
  setKitControlId(m_tree, IDC_TREE);
  setKitControlId(m_steps, IDC_STEPS);
  setKitControlId(m_all, IDC_ALL_STEPS);
  setKitControlId(m_expression, IDC_EXPRESSION);
  setKitControlId(m_name, IDC_NAME);
  m_tree->setHeaderHidden(true);
  m_tree->setIconSize(kTreeIconSize);

  auto* datasets = new QGroupBox("Data sets", this);
  (new QVBoxLayout(datasets))->addWidget(m_tree);
  auto* steps = new QGroupBox("Time steps", this);
  auto* stepsLayout = new QVBoxLayout(steps);
  stepsLayout->addWidget(m_steps);
  stepsLayout->addWidget(m_all);
  auto* top = new QHBoxLayout;
  top->addWidget(datasets, 2);
  top->addWidget(steps, 1);
  auto* add = new CButtonZELT("Add to Expression", IDC_ADD, this);
  auto* info = new CButtonZELT("Data Set Info...", IDC_INFO, this);
  auto* actions = new QHBoxLayout;
  actions->addWidget(add);
  actions->addWidget(info);
  actions->addStretch();
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Expression:", this), 0, 0);
  fields->addWidget(m_expression, 0, 1);
  fields->addWidget(new QLabel("Result:", this), 1, 0);
  fields->addWidget(m_name, 1, 1);
  auto* compute = new CButtonZELT("Compute", IDC_COMPUTE, this);
  fields->addWidget(compute, 1, 2);
  auto* operators = new QGroupBox(this);
  auto* grid = new QGridLayout(operators);
  const std::pair<int, const char*> buttons[] = {
      {48, "+"}, {12, "-"}, {13, "*"}, {14, "/"}, {15, "("}, {16, ")"}, {17, "log(x)"}, {18, "ln(x)"},
      {19, "x^a"}, {20, "abs(x)"}, {21, "sqrt(x)"}, {22, "avg(x,y)"}, {23, "min(x,y)"}, {24, "max(x,y)"},
      {25, "trunc(x,a,b)"}};
  // Six buttons to a row: ln(x), at index 7, lands in row 1, column 1.
  int at = 0;
  for (const auto& [id, text] : buttons) {
    auto* button = new CButtonZELT(text, id, operators);
    grid->addWidget(button, at / 6, at % 6);
    ++at;
    connect(button, &QPushButton::clicked, this, [this, id = id] {
      CalculatorInsertion insertion;
      if (fnCalculatorButtonText(id, insertion)) Insert(insertion.text, insertion.selectFrom, insertion.selectLength);
    });
  }
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  bottom->addStretch();
  auto* done = new CButtonZELT("Done", IDC_KIT_OK, this);
  bottom->addWidget(done);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(actions);
  layout->addLayout(fields);
  layout->addWidget(operators);
  layout->addLayout(bottom);

  // A new selection by mouse or keys chooses the dataset and its time steps.
  connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* entry) { SelectItem(entry); });
  connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* entry) {
    // Only entries without children are added; a double-click on a parent is left to the tree's
    // own expanding and collapsing.
    if (entry->childCount() == 0) AddSelectedToExpression();
  });
  connect(m_all, &QCheckBox::toggled, this, [this](bool checked) { m_steps->setEnabled(!checked); });
  connect(m_expression, &QLineEdit::textEdited, this, [this] { m_edited = true; });
  // A click on the tree or a button takes the focus from the expression, and the edit then forgets
  // its selection; the text inserted next still replaces it.
  m_expression->installEventFilter(this);
  connect(add, &QPushButton::clicked, this, [this] { AddSelectedToExpression(); });
  connect(info, &QPushButton::clicked, this, [this] { ShowInfo(); });
  connect(compute, &QPushButton::clicked, this, [this] { Compute(); });
}

bool CDlgDataCalculator::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  FillTree();
  return true;
}

// Zero-based place in the list, so the third dataset gives 2; -1 when it is not in the list.
// Labels and expression references both use this number and must agree on it.
int CDlgDataCalculator::PositionOf(const functionrec* dataset) const {
  int position = 0;
  for (const functionrec* d = m_list ? m_list->head() : nullptr; d; d = d->next.get(), ++position)
    if (d == dataset) return position;
  return -1;
}

void CDlgDataCalculator::FillTree() {
  m_tree->clear();
  if (!m_object) return;
  ptSetItemCheck(m_object, 1);
  // Comes before the active dataset is asked for, so that there is one to preselect where
  // possible.
  ensureActive(m_list);
  const functionrec* active = m_list ? m_list->GetActive(false) : nullptr;
  m_shown = fnBuildDataSetTree(m_object, fnCalculatorFolderKinds());
  m_entries.clear();
  QTreeWidgetItem* chosen = nullptr;
  for (const DataSetTreeEntry& e : m_shown) {
    // Entry i of m_entries belongs to entry i of m_shown, and a parent has to come before its
    // children. A root with parent -1 hangs on the tree itself; a folder with parent 0 hangs under
    // m_entries[0].
    auto* entry = e.parent < 0 ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(m_entries[e.parent]);
    const functionrec* d = datasetOf(e.item);
    entry->setText(0, QString::fromStdString(d ? fnCalculatorLabel(*d, PositionOf(d)) : e.item->GetName()));
    entry->setIcon(0, treeNodeIcon(*e.item));
    entry->setData(0, Qt::UserRole, QVariant::fromValue<void*>(e.item));
    m_entries.push_back(entry);
    if (d && d == active) chosen = entry;
  }
  m_tree->expandAll();
  // Selected only after the loop, when all entries exist and are expanded.
  if (chosen) SelectItem(chosen);
}

void CDlgDataCalculator::SelectItem(QTreeWidgetItem* entry) {
  ETreeItem* item = itemOf(entry);
  if (functionrec* d = datasetOf(item)) {
    m_selected = d;
    // This raises currentItemChanged and so calls SelectItem again when the entry was not current
    // yet. The nested call finds it current already, no further signal follows, and the recursion
    // ends.
    m_tree->setCurrentItem(entry);
    m_tree->scrollToItem(entry);
    FillSteps();
    return;
  }
  // A folder or object: the first dataset shown below it, else after it, takes the selection.
  const int next = fnDataSetEntryFrom(m_shown, item);
  // A negative index means that no dataset entry was found, and the dataset chosen before stays.
  if (next >= 0) SelectItem(m_entries[next]);
}

void CDlgDataCalculator::FillSteps() {
  m_steps->clear();
  if (!m_selected) return;
  for (const std::string& line : fnTimestepLines(*m_selected, m_showDates))
    m_steps->addItem(QString::fromStdString(line));
  // Row 0 is chosen even when the steps are disabled, so a dataset with a single step still has a
  // row to refer to.
  m_steps->setCurrentRow(0);
  m_currentStep = std::max(m_selected->GetCurrentTimestep(), 0);
  // A choice of steps needs at least two of them. With one, both the list and the check box are
  // disabled; with more, the list is enabled only while the box is unchecked.
  const bool transient = m_selected->GetNumTimesteps() >= 2;
  m_steps->setEnabled(transient && !m_all->isChecked());
  m_all->setEnabled(transient);
}

// Remembers where the expression was left. With "b" selected in "a+b" it keeps start 2 and length
// 1; without a selection it keeps the cursor position and length 0. The event still goes on to the
// base class.
bool CDlgDataCalculator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_expression && event->type() == QEvent::FocusOut) {
    const bool selected = m_expression->hasSelectedText();
    m_leftStart = selected ? m_expression->selectionStart() : m_expression->cursorPosition();
    m_leftLength = selected ? m_expression->selectionLength() : 0;
  } else if (watched == m_expression && event->type() == QEvent::FocusIn) {
    // Once the edit has the focus again its own cursor counts, and -1 marks that nothing is
    // remembered.
    m_leftStart = -1;
  }
  return CDialogZELT::eventFilter(watched, event);
}

void CDlgDataCalculator::Insert(const std::string& text, int selectFrom, int selectLength) {
  // The text may have become shorter since: after Compute cleared it, a remembered start of 5
  // exceeds the size 0 and the present cursor is used.
  if (m_leftStart >= 0 && m_leftStart <= m_expression->text().size())
    m_expression->setSelection(m_leftStart, m_leftLength);
  // Read before inserting, since the insertion replaces the selection and moves the cursor.
  const int start = m_expression->hasSelectedText() ? m_expression->selectionStart() : m_expression->cursorPosition();
  m_expression->insert(QString::fromStdString(text));
  // The offsets count from the start of the inserted text. If "abs(x)" goes in at 3 with
  // selectFrom 4 and length 1, the x at position 7 is selected and the next insertion replaces it.
  m_expression->setSelection(start + selectFrom, selectLength);
  if (selectLength == 0) m_expression->setCursorPosition(start + selectFrom);
  m_expression->setFocus();
  // Reset here as well, because an edit that already had the focus gets no FocusIn event.
  m_leftStart = -1;
  m_edited = true;
}

void CDlgDataCalculator::AddSelectedToExpression() {
  functionrec* d = datasetOf(itemOf(m_tree->currentItem()));
  if (!d) return;
  const std::string text = fnCalculatorReference(*d, PositionOf(d), m_all->isChecked(), m_steps->currentRow());
  // Passing the full length with nothing to select puts the cursor behind the reference, ready for
  // an operator.
  Insert(text, static_cast<int>(text.size()), 0);
}

void CDlgDataCalculator::Compute() {
  const std::string name = m_name->text().toStdString();
  const std::string expression = m_expression->text().toStdString();
  // Any Compute counts, a refused name or a failed evaluation too: Done then closes without asking.
  m_computed = true;
  if (!gnCheckDataSetName(name)) return;
  CalculatorTarget target;
  target.list = m_list;
  target.numValues = m_numValues;
  target.numActive = m_numCells;
  target.moduleKind = m_moduleKind;
  target.name = name;
  target.parent = m_object;
  // The dialog's pool holds the new node until the tree takes it.
  target.newItem = [this] { return m_nodes.Make(false); };
  // When the evaluation fails, the expression and the name stay as typed and can be corrected.
  if (m_list && dsComputeDataSet(expression, target)) {
    ensureActive(m_list);
    if (functionrec* active = m_list->GetActive(false)) fnUpdateRangeAfterEdit(0.0, active, 0.0, true);
    FillTree();
    m_expression->clear();
    m_name->setText(NEW_NAME);
  }
}

void CDlgDataCalculator::ShowInfo() {
  if (!m_selected) return;
  if (m_selected->GetNumTimesteps() > 1) m_currentStep = m_selected->GetCurrentTimestep();
  CDlgFnDataSetInfo info(m_selected, 1000, m_numValues, m_numCells, this);
  const bool ok = info.DoModal() == 1;
  // Values written from it replace the dataset, and the old one is gone, even when it is cancelled.
  functionrec* shown = info.GetDataSet();
  if (ok)
    if (const auto& modified = fnGetDataSetItemServices().setProjectModified) modified();
  // Rebuilt after a cancel too, since the entries' labels are made from the datasets and these may
  // have been replaced.
  FillTree();
  // The list stays on the dataset the information was about, not on the active one.
  for (QTreeWidgetItem* entry : m_entries)
    if (datasetOf(itemOf(entry)) == shown) SelectItem(entry);
}

void CDlgDataCalculator::OnOK() {
  // Asks only if an expression was edited, is still there and Compute was never pressed.
  if (m_edited && !m_computed && !m_expression->text().isEmpty()) {
    bool leave = false;
    utAskYesNo(MSG_WARNING,
               "You have entered an expression, but you have not computed a new dataset. Do you want to exit the "
               "dialog?",
               &leave, nullptr);
    // Staying returns before the refresh, so the object is untouched and the dialog remains open.
    if (!leave) return;
  }
  const DataSetItemServices& services = fnGetDataSetItemServices();
  // The object takes the active dataset's values first, so that the redraw requested next shows
  // them.
  fnRefreshActiveFunction(false, m_moduleKind);
  if (services.requestRedraw) services.requestRedraw();
  CDialogZELT::OnOK();
}

void dsRunDataCalculator(ETreeItem* object, functionlisttype* list, int numValues, int numCells) {
  // Has to precede the dialog, which reads the head of the list and numbers the datasets by
  // position. Without an object the tree stays empty; without a list Compute creates nothing.
  if (object && list) dsOrderListByTree(*list, object);
  CDlgDataCalculator dialog(object, list, numValues, numCells);
  dialog.DoModal();
}
