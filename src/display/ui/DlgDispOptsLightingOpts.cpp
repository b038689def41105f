/*
 * Edits the lighting with a live preview. Changes made in the controls or by clicking on the
 * preview go straight into m_options, and the canvas is then redrawn from it. LightingOptionsPages
 * joins the page to the drawing layer: it loads the current lighting into the page and, on the way
 * back, applies the result and decides whether the display lists must be rebuilt.
 */
#include "display/ui/DlgDispOptsLightingOpts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/drawing/DispAtt.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/GLCanvasZELT.h"
#include "uikit/ui/LightingPreview.h"
#include "uikit/ui/SliderCtrlZELT.h"

namespace {

enum { IDC_SLIDER = 6, IDC_AMBIENT = 9, IDC_USE_LIGHT = 13, IDC_SMOOTH = 15, IDC_CLICK_HINT = 17, IDC_PREVIEW = 18 };
constexpr int kPreviewSize = 160;

}  // namespace

CDlgDispOptsLightingOpts::CDlgDispOptsLightingOpts(QWidget* parent)
    : CPropertyPageZELT(-1, parent), m_options(drLighting{}), m_preview(new CGLCanvasZELT(IDC_PREVIEW, this)) {
  SetPageTitle("Lighting Options");
  auto* useLight = new CToggleBoxZELT("Use light source", IDC_USE_LIGHT, this);
  auto* smooth = new CToggleBoxZELT("Smooth features", IDC_SMOOTH, this);
  auto* ambient = new CEditZELTFloat(IDC_AMBIENT, this);
  auto* slider = new CSliderCtrlZELTFloat(IDC_SLIDER, this);
  auto* hint = new QLabel("Click below to edit light source:", this);
  // The label gets an id so that enableLightControls can dim it together with the controls.
  setKitControlId(hint, IDC_CLICK_HINT);
  m_preview->setFixedSize(kPreviewSize, kPreviewSize);
  auto* ambientRow = new QHBoxLayout;
  ambientRow->addWidget(new QLabel("Ambient Light:", this));
  ambientRow->addWidget(ambient);
  ambient->setMaximumWidth(60);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(useLight);
  layout->addWidget(smooth);
  layout->addLayout(ambientRow);
  layout->addWidget(slider);
  layout->addWidget(hint);
  layout->addWidget(m_preview);
  layout->addStretch();

  connect(useLight, &QCheckBox::clicked, this, [this] { OnUseLightSource(); });
  connect(smooth, &QCheckBox::clicked, this, [this](bool on) {
    m_options.setSmooth(on);
    m_preview->update();
  });
  // textChanged also fires for text set by code, so a value written into the field by the paired
  // slider reaches m_options and the preview too.
  connect(ambient, &QLineEdit::textChanged, this, [this, ambient] {
    m_options.setAmbient(ambient->GetDouble());
    m_preview->update();
  });
}

void CDlgDispOptsLightingOpts::ExchangeRecord(DisplayOptionsDirection direction, drLighting& record) {
  if (direction == kToDialog)
    m_options = drShadingOptions(record);
  else
    record = m_options.result();
}

bool CDlgDispOptsLightingOpts::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  auto* slider = static_cast<CSliderCtrlZELTFloat*>(kitDialogItem(this, IDC_SLIDER));
  slider->SetDecimals(2);
  // The slider and the field get the same range of 0 to 1 before they are paired, so a value from
  // one fits the other.
  slider->SetRange(0.0, 1.0);
  slider->SetLineSize(0.01);
  static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_AMBIENT))->SetDoubleRange(0.0, 1.0);
  dlgSetItemDouble(this, IDC_AMBIENT, m_options.result().ambient, 2);
  dlgPairControls(this, IDC_AMBIENT, IDC_SLIDER);
  enableLightControls(m_options.useLight());
  return true;
}

void CDlgDispOptsLightingOpts::DoDataExchange(CDataExchange& dx) {
  // The locals start from the present options, which is what the controls receive on loading. Only
  // a save writes them back. The light's place has no field here: clicks on the preview have
  // already put it in m_options.
  const drLighting state = m_options.result();
  unsigned char useLight = m_options.useLight() ? 1 : 0, smooth = state.smooth ? 1 : 0;
  double ambient = state.ambient;
  dlgDDXCheckByte(dx, IDC_USE_LIGHT, useLight);
  dlgDDXCheckByte(dx, IDC_SMOOTH, smooth);
  dlgDDXDouble(dx, IDC_AMBIENT, ambient, 2);
  if (!dx.m_bSaveAndValidate) return;
  m_options.setUseLight(useLight != 0);
  m_options.setSmooth(smooth != 0);
  m_options.setAmbient(ambient);
}

// The "Use light source" box is left out of the list, as the user could not switch the light on
// again if it were disabled with the rest.
void CDlgDispOptsLightingOpts::enableLightControls(bool on) {
  for (int id : {IDC_SMOOTH, IDC_CLICK_HINT, IDC_SLIDER, IDC_AMBIENT}) dlgEnableItem(this, id, on);
}

void CDlgDispOptsLightingOpts::OnUseLightSource() {
  auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_LIGHT));
  // Qt toggles the box before it sends clicked, so this is the new state.
  m_options.setUseLight(box->isChecked());
  enableLightControls(box->isChecked());
  m_preview->update();
}

void CDlgDispOptsLightingOpts::OnCanvasDraw(int, int width, int height, QPainter*, CCanvasWindowZELT*) {
  kitDrawLightingPreview(m_options, width, height);
}

void CDlgDispOptsLightingOpts::OnCanvasButtonDown(int, int x, int y, mouseeventrec*) {
  // The canvas size goes along to give the position a scale: at 160 by 160, the point 80, 80 is
  // the middle.
  m_options.clickAt(x, y, m_preview->width(), m_preview->height());
  m_preview->update();
}

// A drag counts as a series of clicks, so the light follows the mouse and stays where the button
// is released.
void CDlgDispOptsLightingOpts::OnCanvasDrag(int id, int x, int y, mouseeventrec* event) {
  OnCanvasButtonDown(id, x, y, event);
}

void CDlgDispOptsLightingOpts::OnCanvasButtonUp(int id, int x, int y, mouseeventrec* event) {
  OnCanvasButtonDown(id, x, y, event);
}

LightingOptionsPages::LightingOptionsPages() : m_page(new CDlgDispOptsLightingOpts) {}

void LightingOptionsPages::Exchange(DisplayOptionsDirection direction) {
  // The old state is kept for the comparison after applying. Switching the light on asks for a
  // rebuild, switching it off alone does not, and a change of smoothing does in either direction.
  const drLighting before = drGetLightingState();
  drLighting lighting = before;
  m_page->ExchangeRecord(direction, lighting);
  if (direction != kFromDialog) return;
  drApplyLighting(lighting);
  // The display lists keep the normals of the shading they were built with; a light switched on
  // or a change of shading shows only once they are built again.
  if ((!before.lightSource && lighting.lightSource) || before.smooth != lighting.smooth) dpSetRebuildAll(1);
}
