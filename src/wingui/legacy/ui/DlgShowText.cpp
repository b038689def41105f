#include "wingui/legacy/ui/DlgShowText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

enum { IDD_SHOW_TEXT = 4302, IDC_TEXT = 2133, IDC_NOTE = 2648 };

QPushButton* button(const QString& label, int id, QWidget* parent) {
  auto* b = new QPushButton(label, parent);
  setKitControlId(b, id);
  return b;
}

}  // namespace

CDlgShowText::CDlgShowText(std::string text, std::string caption, std::string note, QWidget* parent)
    : CDialogZELT(IDD_SHOW_TEXT, parent),
      m_text(std::move(text)),
      m_caption(std::move(caption)),
      m_note(std::move(note)),
      m_edit(new QPlainTextEdit(this)),
      m_noteLine(new QLabel(this)) {
  setKitControlId(m_edit, IDC_TEXT);
  setKitControlId(m_noteLine, IDC_NOTE);
  m_edit->setReadOnly(true);
  m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  QPushButton* ok = button("OK", IDC_KIT_OK, this);
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(button("Help...", IDC_KIT_HELP, this));
  buttons->addStretch(1);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_edit, 1);
  layout->addWidget(m_noteLine);
  layout->addLayout(buttons);
  resize(520, 360);
}

bool CDlgShowText::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The kit's small fixed-pitch font, as its edits use it for logs.
  m_fixedFont.Set(m_edit, true);
  m_edit->setPlainText(QString::fromStdString(m_text));
  setWindowTitle(QString::fromStdString(m_caption));
  m_noteLine->setText(QString::fromStdString(m_note));
  return true;
}

int gnShowText(const std::string& text, const std::string& caption, const std::string& note) {
  ouCallInGuiThread([&] {
    CDlgShowText dialog(text, caption, note);
    dialog.DoModal();
    return 1;
  });
  return 1;
}
