/*
 * Lists the time steps of the selected dataset and applies the row the user picks. Reload rebuilds
 * the list from the tree's selection, and UpdateVisibility then shows or hides the host dock
 * widget. Changes reach it through NotifyActiveChanged, the end of a hold and the dates box;
 * m_reloading keeps a rebuild from applying a step.
 */
#include "data/tree/ui/DlgTimeStepKVX.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QListWidget>
#include <QVBoxLayout>

#include "data/tools/TimeStepList.h"
#include "data/tree/TreeServices.h"
#include "uikit/ui/KitControl.h"
#include "wingui/legacy/ui/LegacyWidget.h"

CDlgTimeStepKVX::CDlgTimeStepKVX(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Time Step Window");
  m_list = new QListWidget(this);
  setKitControlId(m_list, 1019);
  m_dates = new QCheckBox("Show dates/times", this);
  setKitControlId(m_dates, 1018);
  m_dates->setChecked(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_list);
  layout->addWidget(m_dates);
  setMinimumSize(20, 50);
  // A list widget gets its mouse input through the viewport and its keys itself, so the filter has
  // to sit on both.
  for (QObject* control : {static_cast<QObject*>(m_list), static_cast<QObject*>(m_list->viewport()),
                           static_cast<QObject*>(m_dates)})
    control->installEventFilter(this);
  // The clicked signal comes from the user's action and not from setChecked, so setting the box in
  // code causes no reload.
  connect(m_dates, &QCheckBox::clicked, this, [this] {
    if (m_holdCount == 0 && !ptTree().IsShuttingDown()) Reload();
  });
  connect(m_list, &QListWidget::currentRowChanged, this, [this] {
    if (!m_reloading) ApplySelectedStep();
  });
  ptTree().SetTimeStepWindow(this);
  UpdateVisibility();
}

// Takes the pointer back, so the tree doesn't keep the address of a destroyed window.
CDlgTimeStepKVX::~CDlgTimeStepKVX() { ptTree().SetTimeStepWindow(nullptr); }

bool CDlgTimeStepKVX::eventFilter(QObject* watched, QEvent* event) {
  if (wnIsUserInput(event) && wnIsBusy()) return true;
  return QWidget::eventFilter(watched, event);
}

void CDlgTimeStepKVX::NotifyActiveChanged(ETreeItem* item) {
  if (ptTree().IsShuttingDown() || m_holdCount > 0) return;
  // A null item skips this test and reloads in any case.
  if (item && !ptIsActiveItem(item)) return;
  Reload();
}

void CDlgTimeStepKVX::Hold(bool hold) {
  if (hold) {
    // Holds nest: after two Hold(true) calls the first Hold(false) only lowers the count to 1, and
    // the second reloads. A release without a hold does nothing.
    ++m_holdCount;
  } else if (m_holdCount > 0 && --m_holdCount == 0 && !ptTree().IsShuttingDown()) {
    Reload();
  }
}

bool CDlgTimeStepKVX::ShowsDates() const { return m_dates->isChecked(); }

void CDlgTimeStepKVX::Reload() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  const TimeStepEntries list = ptTimeStepEntries(selected, m_dates->isChecked());
  // Clearing the list and setting its row both emit currentRowChanged, which would otherwise apply
  // a step nobody picked.
  m_reloading = true;
  m_list->clear();
  for (const std::string& entry : list.entries) m_list->addItem(QString::fromStdString(entry));
  if (!list.entries.empty()) {
    m_dates->setEnabled(list.datesEnabled);
    m_list->setCurrentRow(list.selected);
  }
  m_reloading = false;
  UpdateVisibility();
}

void CDlgTimeStepKVX::UpdateVisibility() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  m_shown = false;
  for (ETreeItem* node : selected) m_shown = m_shown || ptHasTimeSteps(node);
  if (auto* bar = qobject_cast<QDockWidget*>(parentWidget())) bar->setVisible(m_shown);
  if (m_shown)
    for (ETreeItem* node : selected) ptEnsureItemVisible(node);
}

void CDlgTimeStepKVX::ApplySelectedStep() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  const int row = m_list->currentRow();
  // A row belongs to one dataset's steps, so with no node or several selected there is nothing to
  // apply it to.
  if (row < 0 || selected.size() != 1) return;
  // Draws the new row at once instead of waiting for the event loop, which doesn't run again until
  // the step has been applied.
  m_list->repaint();
  ptApplyTimeStep(selected.front(), row);
}
