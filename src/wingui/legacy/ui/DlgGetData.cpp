#include "wingui/legacy/ui/DlgGetData.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/legacy/GetData.h"

namespace {

enum { IDD_GET_DATA = 511, IDC_VALUE = 3, IDC_PROMPT = 2439 };

// Runs the dialog over the item; true when the user pressed OK and the item holds a value.
bool runGetData(EGetData& item) {
  CDlgGetData dialog(item);
  return dialog.DoModal() == 1 && !item.blank();
}

}  // namespace

CDlgGetData::CDlgGetData(EGetData& item, QWidget* parent)
    : CDialogZELT(IDD_GET_DATA, parent),
      m_item(item),
      m_prompt(new QLabel(this)),
      m_edit(new CEditZELT(IDC_VALUE, this)),
      m_openedBlank(item.blank()) {
  setKitControlId(m_prompt, IDC_PROMPT);
  m_edit->installEventFilter(this);
  auto* row = new QHBoxLayout;
  row->addWidget(m_prompt);
  row->addWidget(m_edit, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgGetData::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_prompt->setText(QString::fromStdString(m_item.prompt()));
  setWindowTitle(QString::fromStdString(m_item.caption()));
  fillEdit();
  return true;
}

void CDlgGetData::fillEdit() {
  m_lastShown = m_item.ShownText();
  m_edit->SetText(QString::fromStdString(m_lastShown));
}

// Empty text is never read, so emptying the edit keeps the value the item had.
void CDlgGetData::readEdit() {
  const std::string text = m_edit->text().toStdString();
  if (text.empty() || text == m_lastShown) return;
  m_item.ReadText(text);
  m_item.setBlank(false);
  fillEdit();
}

bool CDlgGetData::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_edit && event->type() == QEvent::FocusOut) readEdit();
  return CDialogZELT::eventFilter(watched, event);
}

// Enter presses OK without the edit losing the focus first, so the typed text is read here too.
// An item that had no value gets one only when OK finds text in the edit: a value typed, read and
// then erased again is not taken.
void CDlgGetData::OnOK() {
  readEdit();
  m_item.setBlank(m_openedBlank && m_edit->text().isEmpty());
  CDialogZELT::OnOK();
}

bool gnGetDouble(const std::string& caption, const std::string& prompt, double& value, bool blank, double minimum,
                 double maximum) {
  EGetDouble item(caption, prompt, blank, value, minimum, maximum);
  if (!runGetData(item)) return false;
  value = item.value();
  return true;
}

bool gnGetInt(const std::string& caption, const std::string& prompt, int& value, bool blank, int minimum, int maximum) {
  EGetInt item(caption, prompt, blank, value, minimum, maximum);
  if (!runGetData(item)) return false;
  value = item.value();
  return true;
}

bool gnGetString(const std::string& caption, const std::string& prompt, std::string& value, bool blank) {
  EGetString item(caption, prompt, blank, value);
  if (!runGetData(item)) return false;
  value = item.value();
  return value.find_first_not_of(' ') != std::string::npos;
}
