#include "display/ui/CDlgNewPalette.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "display/PaletteRamps.h"
#include "display/ui/PaletteDrawing.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

enum { IDD_NEW_PALETTE = 80, IDC_KIND = 11, IDC_COLOR_LABEL = 70, IDC_COLOR = 1006, IDC_COUNT_LABEL = 17415,
       IDC_COUNT = 23, IDC_NAME = 171, IDC_PREVIEW = 61 };
constexpr int kDefaultCount = 10;
constexpr int kMaxCount = 100;
const char* const kKindNames[] = {"Solid Color", "Intensity Ramp", "Hue Ramp", "Elevation", "Ocean"};

}  // namespace

CDlgNewPalette::CDlgNewPalette(QWidget* parent)
    : CDialogZELT(IDD_NEW_PALETTE, parent),
      m_kindList(new CComboBoxZELT(IDC_KIND, this)),
      m_colorButton(new CColorButton(IDC_COLOR, this)),
      m_countEdit(new CEditZELTInt(IDC_COUNT, this)) {
  setWindowTitle("New Palette");
  const QColor face = palette().color(QPalette::Button);
  m_color = {static_cast<unsigned char>(face.red()), static_cast<unsigned char>(face.green()),
             static_cast<unsigned char>(face.blue()), 0};
  auto* layout = new QVBoxLayout(this);
  auto* ramp = new QGroupBox("Initial Color Ramp", this);
  auto* rampLayout = new QVBoxLayout(ramp);
  rampLayout->addWidget(m_kindList);
  auto* colorRow = new QHBoxLayout;
  auto* colorLabel = new QLabel("Color:", ramp);
  setKitControlId(colorLabel, IDC_COLOR_LABEL);
  colorRow->addWidget(colorLabel);
  colorRow->addWidget(m_colorButton);
  auto* countLabel = new QLabel("Num. Colors:", ramp);
  setKitControlId(countLabel, IDC_COUNT_LABEL);
  colorRow->addWidget(countLabel);
  colorRow->addWidget(m_countEdit);
  rampLayout->addLayout(colorRow);
  layout->addWidget(ramp);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("Palette name:", this));
  nameRow->addWidget(new CEditZELT(IDC_NAME, this));
  layout->addLayout(nameRow);
  auto* preview = new CCanvasWindowZELT(IDC_PREVIEW, this);
  preview->setMinimumSize(200, 40);
  layout->addWidget(preview);
  layout->addLayout(kitHelpOkCancelRow(this));
  for (const char* name : kKindNames) m_kindList->AddString(name);
  m_countEdit->SetIntRange(0, kMaxCount);
  connect(m_kindList, &QComboBox::activated, this, [this] { OnKindChanged(); });
  connect(m_countEdit, &QLineEdit::textEdited, this, [this] { OnCountChanged(); });
}

std::unique_ptr<paletterec> CDlgNewPalette::GetNewPalette(const drColor* initialColor) {
  if (initialColor) m_color = *initialColor;
  iResetColorArrays();
  if (DoModal() != 1 || m_count <= 0 || m_values.empty()) return nullptr;
  auto palette = std::make_unique<paletterec>();
  palette->name = m_name.substr(0, kPaletteNameLength);
  palette->values = m_values;
  for (uint32_t packed : m_colors) {
    drColor color;
    drSetColorValue(&color, packed);
    palette->colors.push_back(color);
  }
  palette->useValues = 0;
  paCountNewPalette();
  return palette;
}

void CDlgNewPalette::iResetColorArrays() {
  if (isVisible()) {
    m_kind = m_kindList->currentIndex();
    m_count = static_cast<int>(m_countEdit->GetDouble());
    drSetColorValue(&m_color, m_colorButton->ShownColor());
    m_color.alpha = 0;
  }
  const int before = m_count;
  paBuildInitialRamp(m_kind, m_count, m_color, m_values, m_colors);
  if (m_count != before && isVisible()) m_countEdit->SetInt(m_count);
}

bool CDlgNewPalette::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_name = "Palette" + std::to_string(paGetNewPaletteCount() + 1);
  UpdateData(false);
  enableControls();
  return true;
}

void CDlgNewPalette::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  if (!dx.m_bSaveAndValidate) {
    m_kindList->setCurrentIndex(m_kind);
    m_colorButton->SetColor(drColorToRGB(m_color));
    m_countEdit->SetInt(m_count);
  }
  dlgDDXText(dx, IDC_NAME, m_name);
}

void CDlgNewPalette::OnOK() {
  UpdateData(true);
  if (!paIsValidPaletteName(m_name)) {
    utMessage(MSG_ERROR, "A palette name may not contain a double quote (\").");
    return;
  }
  iResetColorArrays();
  CDialogZELT::OnOK();
}

void CDlgNewPalette::OnKindChanged() {
  if (m_kindList->currentIndex() == m_kind) return;
  m_countEdit->SetInt(kDefaultCount);
  iResetColorArrays();
  redrawPreview();
  enableControls();
}

void CDlgNewPalette::OnCountChanged() {
  if (static_cast<int>(m_countEdit->GetDouble()) == m_count) return;
  iResetColorArrays();
  redrawPreview();
}

void CDlgNewPalette::OnColourPickerNotice(ColourPickerNotice notice, uint32_t, int controlId) {
  if (controlId != IDC_COLOR || (notice != CPN_SELCHANGE && notice != CPN_SELENDOK)) return;
  iResetColorArrays();
  redrawPreview();
}

void CDlgNewPalette::enableControls() {
  const bool colored = m_kind == kInitialSolid || m_kind == kInitialIntensity;
  const bool counted = m_kind <= kInitialHue;
  for (int id : {IDC_COLOR_LABEL, IDC_COLOR}) dlgEnableItem(this, id, colored);
  for (int id : {IDC_COUNT_LABEL, IDC_COUNT}) dlgEnableItem(this, id, counted);
}

void CDlgNewPalette::redrawPreview() {
  if (QWidget* preview = kitDialogItem(this, IDC_PREVIEW)) preview->update();
}

void CDlgNewPalette::OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  if (controlId != IDC_PREVIEW) return;
  dpDrawGreyGradient(*painter, width, height);
  for (size_t i = 0; i < m_values.size(); ++i) {
    drColor color;
    drSetColorValue(&color, m_colors[i]);
    dpDrawPaletteMark(*painter, static_cast<int>(width * m_values[i]), 0, height, color);
  }
}
