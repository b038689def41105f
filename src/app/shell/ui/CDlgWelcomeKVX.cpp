/*
 * Greets the user at start-up and remembers whether to do so again. ShowWelcomeDialog reads the
 * stored preference, runs the dialog modally and then looks at the check box itself rather than at
 * how the dialog was closed. Only an unticked box leads to a write.
 */
#include "app/shell/ui/CDlgWelcomeKVX.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shell/ui/ProgramPicture.h"
#include "core/prefs/Preferences.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/legacy/ui/DialogHelp.h"

namespace {
enum { IDC_PICTURE = 100, IDC_QUICK_TOUR = 4, IDC_WELCOME = 5, IDC_SHOW_AT_STARTUP = 2165 };
constexpr int kWelcomeKVXTemplate = 521, kPictureSize = 128;
}  // namespace

CDlgWelcomeKVX::CDlgWelcomeKVX(QWidget* parent)
    : CDialogZELT(kWelcomeKVXTemplate, parent), m_showBox(new QCheckBox("Show this dialog at startup.", this)) {
  setWindowTitle("Welcome to KVX");
  // Plain Qt widgets take no id in their constructors, unlike the buttons and the canvas here, so
  // it is attached separately.
  setKitControlId(m_showBox, IDC_SHOW_AT_STARTUP);
  auto* picture = new CCanvasWindowZELT(IDC_PICTURE, this);
  picture->setFixedSize(kPictureSize, kPictureSize);
  auto* welcome = new QLabel("Welcome to KVX!", this);
  setKitControlId(welcome, IDC_WELCOME);
  QFont large = welcome->font();
  large.setPointSizeF(large.pointSizeF() * 1.6);
  large.setBold(true);
  welcome->setFont(large);
  auto* tour = new CButtonZELT("Quick Tour...", IDC_QUICK_TOUR, this);
  // The tour only opens the help topic; the dialog stays up until it is closed.
  connect(tour, &QPushButton::clicked, this, [] { wnShowHelpTopic(kQuickTourHelpTopic); });
  auto* start = new CButtonZELT("Start Using KVX", IDC_KIT_OK, this);
  start->setDefault(true);

  auto* text = new QVBoxLayout;
  text->addWidget(welcome);
  text->addStretch();
  text->addWidget(tour);
  text->addWidget(start);
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addSpacing(12);
  top->addLayout(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_showBox);
}

void CDlgWelcomeKVX::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // One routine serves both directions: saving copies the box into the member, loading sets the
  // box from it.
  if (dx.m_bSaveAndValidate)
    m_bShowAtStartup = m_showBox->isChecked();
  else
    m_showBox->setChecked(m_bShowAtStartup);
}

void CDlgWelcomeKVX::OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  if (controlId != IDC_PICTURE) return;
  const int size = std::min(width, height);
  // The picture is the largest square that fits, centred: a 200 by 128 canvas gives size 128 at x
  // = 36, y = 0.
  painter->drawImage(QPoint((width - size) / 2, (height - size) / 2), programPicture(size));
}

void ShowWelcomeDialog(QWidget* parent) {
  // Starts as true, so the dialog appears if the exchange leaves the value alone.
  bool show = true;
  ExchangeWelcomeDialog(0, &show);
  if (!show) return;
  CDlgWelcomeKVX dialog(parent);
  dialog.DoModal();
  // Closing with the title bar's button saves nothing: the box counts as the user left it.
  if (dialog.ShowAtStartupBox()->isChecked()) return;
  // Reached only with the box unticked, so the value written can be a constant.
  bool off = false;
  ExchangeWelcomeDialog(1, &off);
  // The Preferences dialog writes its own record back: it must not tick the box again.
  prefsrec().general.showWelcomeDialog = false;
}
