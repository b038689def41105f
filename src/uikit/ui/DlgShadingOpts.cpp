/*
 * Edits the lighting options against a live preview and registers itself as the drawing code's
 * lighting dialog. Checkbox clicks, ambient edits and clicks or drags on the preview each change
 * m_options right away and request a repaint, so there is no copying step at OK. The runner takes
 * the outcome from Options() after the dialog closes.
 */
#include "uikit/ui/DlgShadingOpts.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/GLCanvasZELT.h"
#include "uikit/ui/LightingPreview.h"
#include "uikit/ui/SliderCtrlZELT.h"

namespace {

enum {
  IDC_FRAME = 4, IDC_PREVIEW = 5, IDC_SLIDER = 6, IDC_AMBIENT = 7, IDC_USE_LIGHT = 11, IDC_SMOOTH = 12,
  IDC_CLICK_HINT = 15, IDC_AMBIENT_GROUP = 1037,
};
constexpr int kPreviewSize = 160;

// Writes to options only when DoModal returns 1, and reports that with 1. For any other result it
// returns 0 and assigns nothing, so the caller can tell whether there are new settings.
int runLightingDialog(drShadingOptions& options) {
  CDlgShadingOpts dialog(options, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return 0;
  options = dialog.Options();
  return 1;
}

}  // namespace

// Has to run before the drawing code asks for the lighting dialog, since this is where the runner
// is registered.
void kitInstallLightingDialog() { drSetLightingDialogRunner(&runLightingDialog); }

CDlgShadingOpts::CDlgShadingOpts(const drShadingOptions& options, QWidget* parent)
    : CDialogZELT(3343, parent),
      m_options(options),
      m_useLight(new CToggleBoxZELT("Use light source", IDC_USE_LIGHT, this)),
      m_smooth(new CToggleBoxZELT("Smooth features", IDC_SMOOTH, this)),
      m_ambientGroup(new QGroupBox("Ambient Light", this)),
      m_slider(new CSliderCtrlZELTFloat(IDC_SLIDER, m_ambientGroup)),
      m_ambient(new CEditZELTFloat(IDC_AMBIENT, m_ambientGroup)),
      m_preview(new CGLCanvasZELT(IDC_PREVIEW, this)) {
  setWindowTitle("Lighting Options");
  setKitControlId(m_ambientGroup, IDC_AMBIENT_GROUP);
  auto* ambientRow = new QHBoxLayout(m_ambientGroup);
  ambientRow->addWidget(m_slider, 1);
  ambientRow->addWidget(m_ambient);
  m_ambient->setMaximumWidth(60);
  auto* hint = new QLabel("Click to edit light source", this);
  setKitControlId(hint, IDC_CLICK_HINT);
  auto* frame = new QFrame(this);
  setKitControlId(frame, IDC_FRAME);
  frame->setFrameShape(QFrame::Box);
  auto* framed = new QVBoxLayout(frame);
  framed->setContentsMargins(1, 1, 1, 1);
  framed->addWidget(m_preview);
  m_preview->setFixedSize(kPreviewSize, kPreviewSize);
  auto* controls = new QVBoxLayout;
  controls->addWidget(m_useLight);
  controls->addWidget(m_smooth);
  controls->addWidget(m_ambientGroup);
  controls->addStretch();
  auto* picture = new QVBoxLayout;
  picture->addWidget(hint);
  picture->addWidget(frame);
  auto* top = new QHBoxLayout;
  top->addLayout(controls);
  top->addLayout(picture);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(kitHelpOkCancelRow(this));

  // clicked comes from the user and not from setChecked, so filling the checkboxes in OnInitDialog
  // does not run these two handlers.
  connect(m_useLight, &QCheckBox::clicked, this, [this](bool on) {
    m_options.setUseLight(on);
    enableLightControls();
    m_preview->update();
  });
  connect(m_smooth, &QCheckBox::clicked, this, [this](bool on) {
    m_options.setSmooth(on);
    m_preview->update();
  });
  // The slider has no handler of its own: it is paired with this field, and the field's text is
  // what updates the options.
  connect(m_ambient, &QLineEdit::textChanged, this, [this] {
    m_options.setAmbient(m_ambient->GetDouble());
    m_preview->update();
  });
}

bool CDlgShadingOpts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Fetched before the controls are filled, because a change to the ambient field's text runs the
  // handler that writes to m_options.
  const drLighting state = m_options.result();
  m_useLight->setChecked(m_options.useLight());
  m_smooth->setChecked(state.smooth != 0);
  m_slider->SetDecimals(2);
  m_slider->SetRange(0.0, 1.0);
  // On the range 0 to 1 this makes 100 small steps, or 10 page steps of 0.1, in line with the two
  // decimals the field shows.
  m_slider->SetLineSize(0.01);
  m_slider->SetPageSize(0.1);
  m_ambient->SetDoubleRange(0.0, 1.0);
  m_ambient->SetDouble(state.ambient, 2);
  dlgPairControls(this, IDC_AMBIENT, IDC_SLIDER);
  // Needed here because setting the checkbox above does not run its click handler.
  enableLightControls();
  return true;
}

void CDlgShadingOpts::enableLightControls() {
  const bool on = m_options.useLight();
  // The "Use light source" box is left out of the list, as it must stay usable to switch the light
  // on again.
  for (int id : {IDC_SMOOTH, IDC_AMBIENT_GROUP, IDC_SLIDER, IDC_AMBIENT, IDC_CLICK_HINT}) dlgEnableItem(this, id, on);
}

// The light is placed even while the light source is off; it shines from there once switched on.
void CDlgShadingOpts::OnCanvasButtonDown(int, int x, int y, mouseeventrec*) {
  m_options.clickAt(x, y, m_preview->width(), m_preview->height());
  m_preview->update();
}

// A drag counts as a click at each new position, so the light follows the mouse.
void CDlgShadingOpts::OnCanvasDrag(int id, int x, int y, mouseeventrec* event) { OnCanvasButtonDown(id, x, y, event); }

// The painter goes unused: the preview is drawn on a GL canvas from the options and the canvas
// size alone.
void CDlgShadingOpts::OnCanvasDraw(int, int width, int height, QPainter*, CCanvasWindowZELT*) {
  kitDrawLightingPreview(m_options, width, height);
}
