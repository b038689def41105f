#include "wingui/legacy/ui/DlgSelectFromList.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "uikit/KitFrame.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "wingui/legacy/GetData.h"

namespace {

enum { IDD_SELECT_FROM_LIST = 316, IDC_LIST = 2277 };

}  // namespace

CDlgSelectFromList::CDlgSelectFromList(SelectFromListRecord& record, QWidget* parent)
    : CDialogZELT(IDD_SELECT_FROM_LIST, parent), m_record(record), m_list(new QListWidget(this)) {
  setWindowTitle("Select");
  setKitControlId(m_list, IDC_LIST);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_list, 1);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgSelectFromList::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_list->clear();
  m_list->setSelectionMode(m_record.multiple ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
  if (!m_record.caption.empty()) setWindowTitle(QString::fromStdString(m_record.caption));
  for (size_t i = 0; i < m_record.names.size(); ++i) {
    auto* row = new QListWidgetItem(QString::fromStdString(m_record.names[i]), m_list);
    if (m_record.multiple) {
      row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
      const bool ticked = i < m_record.ticked.size() && m_record.ticked[i];
      row->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
  }
  if (!m_record.multiple) {
    m_list->clearSelection();
    if (QListWidgetItem* chosen = m_list->item(m_record.selected)) chosen->setSelected(true);
  }
  return true;
}

void CDlgSelectFromList::OnOK() {
  if (m_record.multiple) {
    m_record.ticked.resize(m_record.names.size());
    for (int i = 0; i < m_list->count(); ++i) m_record.ticked[i] = m_list->item(i)->checkState() == Qt::Checked;
  } else {
    m_record.selected = -1;
    for (int i = 0; i < m_list->count() && m_record.selected < 0; ++i)
      if (m_list->item(i)->isSelected()) m_record.selected = i;
  }
  CDialogZELT::OnOK();
}

bool gnSelectFromList(SelectFromListRecord& record) {
  CDlgSelectFromList dialog(record);
  if (dialog.DoModal() != 1) return false;
  kitFrame().setProjectModifiedFlags(1);
  return true;
}
