/*
 * Runs the wizard from opening to playback. The pages edit one shared copy of the options, and the
 * page order is worked out anew from that copy on each Next or Back, so a page must commit its
 * controls before asking for a move. Finishing stores the copy in the program's options before the
 * film is recorded; any other result just disposes of the sheet.
 */
#include "app/animation/ui/SheetAnimate.h"

#include <QApplication>
#include <QScreen>

#include "app/animation/FilmLoopRecording.h"
#include "app/animation/ui/PageAnimateCamera.h"
#include "app/animation/ui/PageAnimateDataSets.h"
#include "app/animation/ui/PageAnimateFlowTrace.h"
#include "app/animation/ui/PageAnimateOpts.h"
#include "app/animation/ui/PageAnimateParticles.h"
#include "app/animation/ui/PageAnimateXSects.h"
#include "plots/animation/FilmPlayback.h"
#include "wingui/os/ui/QtDesktop.h"
#include "wingui/output/FilmLoop.h"
#include "wingui/redraw/RedrawRequests.h"

CSheetAnimate* flAnimationWizard = nullptr;

namespace {

constexpr int kSheetAnimateGraphicsWindow = 0;

// A tick counts only while its kind is available, so a tick left in the options for an unavailable
// kind brings up no page.
bool chosen(bool available, bool ticked) { return available && ticked; }

}  // namespace

CSheetAnimate::CSheetAnimate(const EAnimationOpts& options, QWidget* parent)
    : CPropertySheetZELT("Animation Wizard", SHEET_WIZARD, parent),
      m_options(options),
      m_opts(new CPageAnimateOpts(this)),
      m_dataSets(new CPageAnimateDataSets(this)),
      m_particles(new CPageAnimateParticles(this)),
      m_xsects(new CPageAnimateXSects(this)),
      m_flowTrace(new CPageAnimateFlowTrace(this)),
      m_camera(new CPageAnimateCamera(this)) {
  m_options.InitForModule();
  // The pages are added in the order of AnimatePage, because Show passes those values to
  // SetActivePage as page indexes.
  for (CPropertyPageZELT* page : std::initializer_list<CPropertyPageZELT*>{m_opts, m_dataSets, m_particles, m_xsects,
                                                                          m_flowTrace, m_camera})
    AddPage(page);
  // Each result leads to exactly one deleteLater: OnFinish makes its own, the other branch makes
  // it here.
  connect(this, &QDialog::finished, this, [this](int result) {
    if (result == ID_WIZFINISH)
      OnFinish();
    else
      deleteLater();
    // The comparison keeps a wizard opened in the meantime from being forgotten.
    if (flAnimationWizard == this) flAnimationWizard = nullptr;
  });
}

CSheetAnimate::~CSheetAnimate() {
  if (flAnimationWizard == this) flAnimationWizard = nullptr;
}

// At most one kind page is used, and the first match wins: with transientOrSteady at 1, cross
// sections come before flow trace; otherwise data sets come before particles.
int CSheetAnimate::KindPage() const {
  const EAnimationOpts& o = m_options;
  if (o.transientOrSteady == 1) {
    if (chosen(o.crossSectionsAvailable, o.animateCrossSections)) return ANIMATE_XSECTS;
    if (chosen(o.flowTraceAvailable, o.animateFlowTrace)) return ANIMATE_FLOW_TRACE;
    return -1;
  }
  if (chosen(o.dataSetAvailable, o.animateDataSet)) return ANIMATE_DATA_SETS;
  if (chosen(o.particlesAvailable, o.animateParticles)) return ANIMATE_PARTICLES;
  return -1;
}

void CSheetAnimate::Show(int page, unsigned buttons) {
  SetActivePage(page);
  SetWizardButtons(buttons);
}

// With cross sections chosen in the steady branch and movingView set, Options leads to
// ANIMATE_XSECTS with Back and Next, and that page leads to ANIMATE_VIEWS with Back and Finish.
// Without movingView the cross-section page itself offers Finish. With neither a kind nor a moving
// view the result is -1, and page and buttons stay as they are.
int CSheetAnimate::GetNextPage(int from) {
  int to = -1;
  unsigned buttons = WIZARD_BACK | WIZARD_FINISH;
  if (from != ANIMATE_OPTIONS) {
    to = ANIMATE_VIEWS;
  } else if ((to = KindPage()) >= 0) {
    buttons = WIZARD_BACK | (m_options.movingView ? WIZARD_NEXT : WIZARD_FINISH);
  } else if (m_options.movingView) {
    to = ANIMATE_VIEWS;
  }
  if (to >= 0) Show(to, buttons);
  return to;
}

// Back from the Views page returns to the kind page, with Next enabled because Views follows it,
// or straight to Options when no kind is chosen.
int CSheetAnimate::GetPrevPage(int from) {
  const int kind = from == ANIMATE_VIEWS ? KindPage() : -1;
  if (kind >= 0)
    Show(kind, WIZARD_BACK | WIZARD_NEXT);
  else
    Show(ANIMATE_OPTIONS, WIZARD_NEXT);
  return GetActiveIndex();
}

void CSheetAnimate::OnFinish() {
  // Stored first, since the recorder is given no arguments. The deletion is only queued, so the
  // sheet outlives this assignment and the signal that called it.
  flFilmLoopOptions = m_options;
  flAnimationWizard = nullptr;
  deleteLater();
  flRecordFilmLoop();
  drCloseFilmLoop();
  flPlayFilmLoop();
  drRequestRedraw(kSheetAnimateGraphicsWindow);
}

void flAnimate() {
  if (flAnimationWizard) return;
  // Owned by the main window: a floating window that happens to be active may close before it.
  auto* sheet = new CSheetAnimate(flFilmLoopOptions, ouQtMainWindow());
  flAnimationWizard = sheet;
  sheet->setModal(false);
  sheet->show();
  // Done after show, when the sheet has its laid-out size. On an area 1920 pixels wide starting at
  // 0, a 600-pixel sheet gets its left edge at 959 - 299 = 660.
  if (const QScreen* screen = QApplication::primaryScreen())
    sheet->move(screen->availableGeometry().center() - sheet->rect().center());
}
