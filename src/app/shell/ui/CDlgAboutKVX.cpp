/*
 * Fills a small modal box with credit lines, the program's name, build date and purpose, above a
 * single OK button. The constructor queues the text in the credits control in display order, and
 * ShowAboutBox builds the dialog, runs it and drops the result.
 */
#include "app/shell/ui/CDlgAboutKVX.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CCredits.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDC_CREDITS = 5 };
constexpr int kAboutKVXTemplate = 3402;
// The credits control's styles: large bold, small bold, thin, and an empty line.
constexpr char kTitle = 13, kHeading = 9, kText = 12, kGap = 0;

}  // namespace

CDlgAboutKVX::CDlgAboutKVX(QWidget* parent) : CDialogZELT(kAboutKVXTemplate, parent), m_credits(new CCredits(this)) {
  setWindowTitle("About KVX");
  setKitControlId(m_credits, IDC_CREDITS);
  m_credits->setFixedSize(360, 220);
  // The title in blue, the headings in red.
  m_credits->m_crStyle2 = 0xFF0000;
  // Red sits in the lowest byte of these colours, so 0xFF0000 is blue and 0x0000FF is red.
  m_credits->m_crStyle3 = 0x0000FF;
  m_credits->AddLine("KVX 6.0", kTitle);
  // __DATE__ is fixed when this source is compiled, so a build that doesn't recompile it keeps
  // showing the earlier date.
  m_credits->AddLine(std::string("Build Date: ") + __DATE__, kText);
  m_credits->AddLine("", kGap);
  m_credits->AddLine("Three-dimensional models of the subsurface", kHeading);
  m_credits->AddLine("and of groundwater flow and transport", kHeading);
  m_credits->AddLine("", kGap);
  m_credits->AddLine("Written by the ZELT developers", kText);
  m_credits->AddLine("with Qt, OpenGL and HDF5", kText);
  m_credits->AddLine("", kGap);
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_credits);
  layout->addLayout(buttons);
}

void ShowAboutBox(QWidget* parent) {
  CDlgAboutKVX dialog(parent);
  dialog.DoModal();
}
