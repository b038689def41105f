/*
 * Asks for a subdivision factor and applies it to the chosen TINs. Inside the dialog the slider is
 * the authority: typing moves it through the control pairing, and its value is then copied to
 * m_nFactor, the edit and the picture. The command gives its dataset warning first, asks for the
 * factor next and only then touches a TIN, so cancelling at either point changes none.
 */
#include "app/tin/ui/DlgTriSubdiv.h"

#include <QApplication>
#include <QFormLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/tin/TinCommands.h"
#include "app/tin/TinSubdivide.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "geom/tin/TinSubdivision.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SliderCtrlZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { IDD_TRI_SUBDIV = 233, IDC_PICTURE = 18101, IDC_FACTOR = 18102, IDC_SLIDER = 18103 };
constexpr int kPictureSize = 120;

QPointF lerp(const QPointF& a, const QPointF& b, double t) { return a + (b - a) * t; }

}  // namespace

CDlgTriSubdiv::CDlgTriSubdiv(int factor, QWidget* parent)
    : CDialogZELT(IDD_TRI_SUBDIV, parent),
      m_nFactor(factor),
      m_picture(new CCanvasWindowZELT(IDC_PICTURE, this)),
      m_factor(new CEditZELTInt(IDC_FACTOR, this)),
      m_slider(new CSliderCtrlZELT(IDC_SLIDER, this)) {
  setWindowTitle("Subdivision Factor");
  m_picture->setFixedSize(kPictureSize, kPictureSize);
  m_slider->setOrientation(Qt::Horizontal);
  auto* form = new QFormLayout;
  form->addRow("Factor:", m_factor);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_picture, 0, Qt::AlignHCenter);
  layout->addLayout(form);
  layout->addWidget(m_slider);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_slider, &QSlider::valueChanged, this, [this] { takeFactorFromSlider(); });
  // After the edit's own handler has moved the slider: typing comes as an edit before it is a change.
  connect(m_factor, &QLineEdit::textChanged, this, [this] { takeFactorFromSlider(); });
}

bool CDlgTriSubdiv::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Setting the range moves the slider from 0 to 2, which would take the factor with it.
  const int factor = m_nFactor;
  m_slider->setRange(TN_MIN_SUBDIVISION_FACTOR, TN_MAX_SUBDIVISION_FACTOR);
  m_slider->setValue(factor);
  m_factor->SetIntRange(TN_MIN_SUBDIVISION_FACTOR, TN_MAX_SUBDIVISION_FACTOR);
  dlgPairControls(this, IDC_FACTOR, IDC_SLIDER);
  // The slider emits nothing when set to the value it already has, as with factor 2 after the
  // range call, so the number, edit and picture are brought in line explicitly.
  takeFactorFromSlider();
  return true;
}

void CDlgTriSubdiv::takeFactorFromSlider() {
  m_nFactor = m_slider->value();
  // Changing the edit's text leads back here through textChanged. Writing only on a difference
  // ends that round, and leaves text alone that already reads as the slider's value.
  if (m_factor->GetInt() != m_nFactor) m_factor->SetInt(m_nFactor);
  m_picture->update();
}

void CDlgTriSubdiv::OnOK() {
  // Reads the slider a last time, so the accepted number is the one it shows.
  takeFactorFromSlider();
  CDialogZELT::OnOK();
}

void CDlgTriSubdiv::OnCanvasDraw(int, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  // Corners at bottom left, bottom right and top middle, 6 pixels in from the canvas edges.
  const QPointF a(6, height - 6.0), b(width - 6.0, height - 6.0), c(width / 2.0, 6);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(Qt::black, 1));
  const int f = m_nFactor;
  // Lines parallel to each side through the points that cut the other two into f parts.
  for (int i = 0; i < f; ++i) {
    // At i = 0 the three lines are the sides themselves. With f = 2, i = 1 gives t = 0.5 and adds
    // the three midlines, which makes 4 small triangles. t stays below 1, where a line would
    // shrink to a corner.
    const double t = static_cast<double>(i) / f;
    painter->drawLine(lerp(a, c, t), lerp(b, c, t));
    painter->drawLine(lerp(b, a, t), lerp(c, a, t));
    painter->drawLine(lerp(c, b, t), lerp(a, b, t));
  }
}

bool tnAskSubdivisionFactor(int& factor) {
  CDlgTriSubdiv dialog(tnGetSubdivisionFactor(), QApplication::activeWindow());
  factor = tnGetSubdivisionFactor();
  if (dialog.DoModal() != IDC_KIT_OK) return false;
  tnSetSubdivisionFactor(dialog.m_nFactor);
  // Read back after storing, so the caller gets the factor as it is now remembered.
  factor = tnGetSubdivisionFactor();
  return true;
}

void tnSubdivideCommand() {
  const std::vector<tinrec*> tins = tnGetTinsToActOn();
  if (tins.empty()) return;
  // One warning stands for the whole batch: a single TIN with several datasets raises it, and
  // refusing leaves all the TINs as they are.
  if (tnAnyTinHasSeveralDataSets(tins)) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Subdividing the TIN(s) will delete all data sets.", &ok);
    if (!ok) return;
  }
  int factor = 0;
  if (!tnAskSubdivisionFactor(factor)) return;
  for (tinrec* tin : tins) tnSubdivideTin(tin, factor);
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(0);
}
