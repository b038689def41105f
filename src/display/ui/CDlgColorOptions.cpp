/*
 * Lets the user colour by an intensity ramp, a hue ramp or a palette, and edit the palettes.
 * Palette edits go straight into the shared palette list as they are made and do not wait for OK.
 * Handlers change the method, ends, palette or selected entry, then refresh the end labels, the
 * control states and the three canvases from that state. The selected entry is an index into the
 * current palette, -1 for none, so it is reset or moved whenever entries change place. Drawing the
 * scale records its width, which the mouse handlers use to turn pixels into values.
 */
#include "display/ui/CDlgColorOptions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "data/tree/Questions.h"
#include "display/ColorRampSettings.h"
#include "display/PaletteFile.h"
#include "display/PaletteRamps.h"
#include "display/Palettes.h"
#include "display/ui/CDlgNewPalette.h"
#include "display/ui/CDlgPaletteTable.h"
#include "display/ui/PaletteDrawing.h"
#include "display/ui/TextStyleButton.h"
#include "platform/MessageBoxes.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "wingui/draw/PaletteColor.h"
#include "wingui/draw/ui/ColorChooser.h"

namespace {

enum {
  IDD_COLOR_OPTIONS = 6, IDC_SOLID = 2006, IDC_INTENSITY = 13, IDC_HUE = 14, IDC_USER = 15, IDC_COLOR_LABEL = 70,
  IDC_COLOR = 1006, IDC_LEGEND = 2272, IDC_LEGEND_TEXT = 2486, IDC_NEW = 172, IDC_DELETE = 173, IDC_LOAD = 174,
  IDC_SAVE = 175, IDC_LIST = 176, IDC_LOW_LABEL = 160, IDC_HIGH_LABEL = 170, IDC_SCALE = 41, IDC_MARKERS = 42,
  IDC_TOOLS = 62, IDC_VALUE_LABEL = 43, IDC_VALUE = 44, IDC_TABLE = 55, IDC_VALUES_AS_LABEL = 23, IDC_VALUES_AS = 20,
  IDC_PREVIEW = 61, IDC_REVERSE = 52,
};
// The drawing layer's kinds of ramp.
constexpr int kLayerHueRamp = 0;
constexpr int kLayerIntensityRamp = 1;
constexpr double kHueScale = 720.0;
// The high end set on switching to the hue ramp, a third of the full span of 720.
constexpr double kHueRampHigh = 240.0;
// Pixels the mouse must move from the press before an entry follows it, so that a plain click does
// not shift a value.
constexpr int kDragThreshold = 3;
constexpr int kHitDistance = 3;
// Data ranges narrower than this count as no range: with 5.0 to 5.0000001 the choice of numerical
// values stays hidden.
constexpr double kRangeTolerance = 1e-6;

QColor qtColor(const drColor& c) { return QColor(c.red, c.green, c.blue); }
QString fourDecimals(double v) { return QString::fromStdString(ouFormatReal(v, 4, 15, 0)); }

}  // namespace

CDlgColorOptions::CDlgColorOptions(int& method, drColor& color, double& low, double& high, const double* dataLow,
                                   const double* dataHigh, QWidget* parent, bool& displayLegend)
    : CDialogZELT(IDD_COLOR_OPTIONS, parent),
      m_method(method),
      m_color(color),
      m_low(low),
      m_high(high),
      m_displayLegend(displayLegend),
      m_colorButton(new CColorButton(IDC_COLOR, this)),
      m_textStyle(new CColorButtonText(IDC_LEGEND_TEXT, this)),
      m_paletteList(new QListWidget(this)),
      m_valueEdit(new CEditZELTFloat(IDC_VALUE, this)),
      m_valuesAs(new CComboBoxZELT(IDC_VALUES_AS, this)),
      m_addTool(new QToolButton(this)),
      m_selectTool(new QToolButton(this)) {
  setWindowTitle("Color Options");
  // Either pointer may be null; both ends are needed for a range.
  if (dataLow && dataHigh && std::fabs(*dataHigh - *dataLow) >= kRangeTolerance) {
    m_hasRange = true;
    m_dataLow = *dataLow;
    m_dataHigh = *dataHigh;
  }
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* methods = new QGroupBox(this);
  auto* methodLayout = new QVBoxLayout(methods);
  // The position of a radio button is its method number: it is passed to OnMethod, and
  // OnInitDialog uses m_method as an index into the same order.
  const std::pair<const char*, int> radios[] = {
      {"Solid color", IDC_SOLID}, {"Intensity ramp", IDC_INTENSITY}, {"Hue ramp", IDC_HUE}, {"User defined", IDC_USER}};
  for (int m = 0; m < 4; ++m) {
    auto* radio = new CRadioButtonZELT(radios[m].first, radios[m].second, methods);
    methodLayout->addWidget(radio);
    connect(radio, &QAbstractButton::clicked, this, [this, m] { OnMethod(m); });
  }
  left->addWidget(methods);
  auto* colorRow = new QHBoxLayout;
  auto* colorLabel = new QLabel("Color: ", this);
  setKitControlId(colorLabel, IDC_COLOR_LABEL);
  colorRow->addWidget(colorLabel);
  colorRow->addWidget(m_colorButton);
  left->addLayout(colorRow);
  auto* legendRow = new QHBoxLayout;
  legendRow->addWidget(new CToggleBoxZELT("Legend", IDC_LEGEND, this));
  legendRow->addWidget(m_textStyle);
  left->addLayout(legendRow);
  const std::pair<const char*, int> buttons[] = {
      {"New Palette", IDC_NEW}, {"Delete Palette", IDC_DELETE}, {"Load Palettes...", IDC_LOAD}, {"Save Palettes...", IDC_SAVE}};
  // Entry i belongs to button i above, so the two arrays must be kept in the same order.
  void (CDlgColorOptions::*handlers[])() = {&CDlgColorOptions::OnNewPalette, &CDlgColorOptions::OnDeletePalette,
                                            &CDlgColorOptions::OnLoadPalettes, &CDlgColorOptions::OnSavePalettes};
  for (int i = 0; i < 4; ++i) {
    auto* button = new CButtonZELT(buttons[i].first, buttons[i].second, this);
    left->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, [this, handler = handlers[i]] { (this->*handler)(); });
  }
  setKitControlId(m_paletteList, IDC_LIST);
  left->addWidget(m_paletteList);
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  auto* ends = new QHBoxLayout;
  auto* lowLabel = new QLabel(this);
  auto* highLabel = new QLabel(this);
  setKitControlId(lowLabel, IDC_LOW_LABEL);
  setKitControlId(highLabel, IDC_HIGH_LABEL);
  ends->addWidget(lowLabel);
  ends->addStretch();
  ends->addWidget(highLabel);
  right->addLayout(ends);
  auto* scale = new CCanvasWindowZELT(IDC_SCALE, this);
  scale->setMinimumSize(300, 40);
  scale->setFocusPolicy(Qt::ClickFocus);
  right->addWidget(scale);
  auto* markers = new CCanvasWindowZELT(IDC_MARKERS, this);
  markers->setFixedHeight(12);
  right->addWidget(markers);
  auto* tools = new QToolBar(this);
  setKitControlId(tools, IDC_TOOLS);
  m_addTool->setText("Add color");
  m_selectTool->setText("Select");
  // The two tools exclude each other, so the mouse code only asks whether the add tool is checked.
  for (QToolButton* tool : {m_addTool, m_selectTool}) {
    tool->setCheckable(true);
    tool->setAutoExclusive(true);
    tools->addWidget(tool);
  }
  m_selectTool->setChecked(true);
  auto* valueRow = new QHBoxLayout;
  valueRow->addWidget(tools);
  auto* valueLabel = new QLabel("Value:", this);
  setKitControlId(valueLabel, IDC_VALUE_LABEL);
  valueRow->addWidget(valueLabel);
  valueRow->addWidget(m_valueEdit);
  auto* table = new CButtonZELT("Edit Table...", IDC_TABLE, this);
  valueRow->addWidget(table);
  right->addLayout(valueRow);
  auto* valuesRow = new QHBoxLayout;
  auto* valuesLabel = new QLabel("Display values as:", this);
  setKitControlId(valuesLabel, IDC_VALUES_AS_LABEL);
  valuesRow->addWidget(valuesLabel);
  valuesRow->addWidget(m_valuesAs);
  right->addLayout(valuesRow);
  auto* preview = new CCanvasWindowZELT(IDC_PREVIEW, this);
  preview->setMinimumSize(300, 30);
  right->addWidget(preview);
  auto* reverse = new CButtonZELT("Reverse", IDC_REVERSE, this);
  right->addWidget(reverse);
  right->addLayout(kitHelpOkCancelRow(this));
  layout->addLayout(right);

  // The order matters: index 1 stands for palettes that use values, and index 0 for fractions.
  m_valuesAs->AddString("Percentages (0.0-1.0)");
  m_valuesAs->AddString("Numerical Values");
  m_paletteList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  // Setting the row from code sends this signal too; m_filling holds it back where the caller
  // updates the state itself.
  connect(m_paletteList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!m_filling) makeCurrent(row);
  });
  connect(m_paletteList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { onPaletteRenamed(item); });
  connect(table, &QAbstractButton::clicked, this, [this] { OnEditTable(); });
  connect(reverse, &QAbstractButton::clicked, this, [this] { OnReverse(); });
  // The activated signal comes only from a choice by the user, so showing another palette's mode
  // with setCurrentIndex does not convert that palette.
  connect(m_valuesAs, &QComboBox::activated, this, [this] { OnDisplayValuesAs(); });
  connect(m_valueEdit, &QLineEdit::editingFinished, this, [this] { OnValueEdited(); });
}

bool CDlgColorOptions::hasDataRange() const { return m_hasRange; }

// The unit of m_low and m_high: 0 to 720 for the hue ramp, otherwise 0 to 1. Dividing an end by it
// gives the position along the ramp.
double CDlgColorOptions::rampSpan() const { return m_method == kRampHue ? kHueScale : 1.0; }

// The values at the left and right edge of the scale. With values from 10 to 50, an entry at 30
// sits in the middle; a palette of fractions runs from 0 to 1.
void CDlgColorOptions::paletteScale(const paletterec& palette, double& low, double& high) const {
  low = palette.useValues ? palette.minimum : 0.0;
  high = palette.useValues ? palette.maximum : 1.0;
}

bool CDlgColorOptions::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_textStyle->m_strSample = "123";
  dpLoadTextStyleButton(*m_textStyle, m_legendText);
  fillPaletteList();
  const int count = paGetPaletteCount();
  if (count > 0 && !paGetCurrentPalette()) paSetCurrentPalette(paGetPalette(0));
  // An emptied list keeps its old index; left so, the next palettes read would make one current.
  if (count == 0) paSetCurrentPaletteIndex(-1);
  if (const paletterec* current = paGetCurrentPalette()) {
    // The row is set silently, as makeCurrent would refresh the labels and controls before the
    // method is settled below.
    m_filling = true;
    m_paletteList->setCurrentRow(paGetCurrentPaletteIndex());
    m_filling = false;
    m_valuesAs->setCurrentIndex(current->useValues ? 1 : 0);
  } else if (m_method == kRampPalette) {
    // The palette method cannot stand without a palette, so an empty list falls back to the
    // intensity ramp.
    m_method = kRampIntensity;
  }
  // This dialog does not offer a solid color; its button is disabled below, and such a method
  // opens as an intensity ramp.
  if (m_method == kRampSolid) m_method = kRampIntensity;
  m_colorButton->SetColor(drColorToRGB(m_color));
  if (auto* legend = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_LEGEND))) legend->setChecked(m_displayLegend);
  const int radios[] = {IDC_SOLID, IDC_INTENSITY, IDC_HUE, IDC_USER};
  if (auto* radio = qobject_cast<QAbstractButton*>(kitDialogItem(this, radios[m_method]))) radio->setChecked(true);
  if (m_method == kRampPalette) {
    const paletterec* current = paGetCurrentPalette();
    const bool values = current && current->useValues && m_hasRange;
    m_low = values ? m_dataLow : 0.0;
    m_high = values ? m_dataHigh : 1.0;
  }
  dlgEnableItem(this, IDC_SOLID, false);
  dlgEnableItem(this, IDC_VALUE, false);
  // The intensity ramp ends at 1, so a high end left from another scale, such as 240, is cut back
  // to it.
  if (m_method == kRampIntensity) m_high = std::min(m_high, 1.0);
  // The drawing layer must hold the right ramp before the first paint, because the canvases ask it
  // for their colors.
  setRampForMethod();
  showEnds();
  applyControlStates();
  return true;
}

// Installs the ramp that drRampColor reads while drawing. The palette method needs none here,
// since palettes are drawn from their own entries.
void CDlgColorOptions::setRampForMethod() {
  if (m_method == kRampIntensity) drSetPaletteRamp(kLayerIntensityRamp, &m_color, 0.0, 1.0);
  if (m_method == kRampHue) drSetPaletteRamp(kLayerHueRamp, &m_color, 0.0, kHueScale);
}

// Labels both ends of the scale and, for palettes, limits the value edit to the same range. The
// hue ramp shows its full 0 to 720, not the chosen ends.
void CDlgColorOptions::showEnds() {
  double low = 0.0, high = m_method == kRampHue ? kHueScale : 1.0;
  const paletterec* palette = paGetCurrentPalette();
  if (m_method == kRampPalette && palette) paletteScale(*palette, low, high);
  const bool values = m_method == kRampPalette && palette && palette->useValues;
  dlgSetItemText(this, IDC_LOW_LABEL, values ? fourDecimals(low) : QString::number(low));
  dlgSetItemText(this, IDC_HIGH_LABEL, values ? fourDecimals(high) : QString::number(high));
  if (m_method == kRampPalette) m_valueEdit->SetDoubleRange(low, high);
}

void CDlgColorOptions::applyControlStates() {
  const bool ramp = m_method != kRampPalette;
  // True only when the palette method is chosen and there is a current palette; controls that act
  // on a palette depend on it.
  const bool palette = !ramp && paGetCurrentPalette() != nullptr;
  dlgEnableItem(this, IDC_REVERSE, ramp || palette);
  for (int id : {IDC_COLOR_LABEL, IDC_COLOR}) dlgEnableItem(this, id, m_method == kRampIntensity);
  for (int id : {IDC_LOW_LABEL, IDC_HIGH_LABEL}) dlgEnableItem(this, id, ramp || palette);
  // These stay usable with an empty list, since New and Load are the ways to get a first palette.
  for (int id : {IDC_NEW, IDC_LOAD, IDC_LIST}) dlgEnableItem(this, id, !ramp);
  for (int id : {IDC_DELETE, IDC_SAVE}) dlgEnableItem(this, id, palette);
  for (int id : {IDC_TOOLS, IDC_VALUE_LABEL, IDC_VALUE, IDC_TABLE}) dlgShowItem(this, id, !ramp);
  dlgEnableItem(this, IDC_TOOLS, palette);
  dlgEnableItem(this, IDC_TABLE, palette);
  for (int id : {IDC_VALUE_LABEL, IDC_VALUE}) dlgEnableItem(this, id, palette && m_selected >= 0);
  for (int id : {IDC_VALUES_AS_LABEL, IDC_VALUES_AS}) {
    // Without a data range there are no numbers to convert the fractions to, so the choice is
    // hidden.
    dlgShowItem(this, id, !ramp && m_hasRange);
    dlgEnableItem(this, id, palette);
  }
}

void CDlgColorOptions::redraw() {
  for (int id : {IDC_SCALE, IDC_MARKERS, IDC_PREVIEW})
    if (QWidget* canvas = kitDialogItem(this, id)) canvas->update();
}

void CDlgColorOptions::OnMethod(int method) {
  // Clicking the method already chosen must not put its ends back to their defaults.
  if (method == m_method || method == kRampSolid) return;
  m_method = method;
  if (method == kRampIntensity) {
    m_low = 0.0;
    m_high = 1.0;
  } else if (method == kRampHue) {
    m_low = 0.0;
    m_high = kHueRampHigh;
  }
  // Ramps have no entries; a selection left behind would let drags and edits reach a palette that
  // is not shown.
  if (method != kRampPalette) m_selected = -1;
  setRampForMethod();
  showEnds();
  applyControlStates();
  redraw();
}

void CDlgColorOptions::OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) {
  if (controlId != IDC_COLOR || (notice != CPN_SELCHANGE && notice != CPN_SELENDOK)) return;
  drSetColorValue(&m_color, colour);
  m_color.alpha = 0;
  // The installed ramp was made from the old color, so it is set again before the canvases are
  // drawn.
  setRampForMethod();
  redraw();
}

// --- The palette list

void CDlgColorOptions::fillPaletteList() {
  // Changing the flags of an item already in the list sends itemChanged, which would otherwise be
  // handled as a rename.
  m_filling = true;
  m_paletteList->clear();
  for (int i = 0; i < paGetPaletteCount(); ++i) {
    auto* item = new QListWidgetItem(QString::fromStdString(paGetPalette(i)->name), m_paletteList);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  m_filling = false;
}

// The common path for a change of palette: it sets the shared index, shows the palette's mode and
// drops the selected entry, whose index belonged to the palette before.
void CDlgColorOptions::makeCurrent(int index) {
  paSetCurrentPaletteIndex(index);
  if (const paletterec* palette = paGetPalette(index)) m_valuesAs->setCurrentIndex(palette->useValues ? 1 : 0);
  m_selected = -1;
  showEnds();
  applyControlStates();
  redraw();
}

void CDlgColorOptions::onPaletteRenamed(QListWidgetItem* item) {
  if (m_filling) return;
  paletterec* palette = paGetPalette(m_paletteList->row(item));
  if (!palette) return;
  const std::string name = item->text().toStdString().substr(0, kPaletteNameLength);
  if (!paIsValidPaletteName(name)) {
    utMessage(MSG_ERROR, "A palette name may not contain a double quote (\").");
    // Putting the old name back sends itemChanged as well; the guard stops a second pass through
    // this method.
    m_filling = true;
    item->setText(QString::fromStdString(palette->name));
    m_filling = false;
    return;
  }
  palette->name = name;
}

void CDlgColorOptions::OnNewPalette() {
  CDlgNewPalette dialog(this);
  std::unique_ptr<paletterec> palette = dialog.GetNewPalette(&m_color);
  if (!palette) return;
  const bool wasEmpty = paGetPaletteCount() == 0;
  // A palette with a known name is replaced in place and keeps its index, after a question; a new
  // name goes to the end of the list.
  int index = paFindPalette(palette->name);
  if (index >= 0) {
    // Starts as false, so without a clear yes the existing palette is kept and the new one is
    // dropped.
    bool redefine = false;
    utAskYesNo(MSG_QUESTION, "Are you sure you want to redefine palette '" + palette->name + "'?", &redefine, nullptr);
    if (!redefine) return;
    paReplacePalette(index, std::move(palette));
    m_filling = true;
    // The new palette has been moved away by now, so its name is read back from the list.
    m_paletteList->item(index)->setText(QString::fromStdString(paGetPalette(index)->name));
    m_filling = false;
  } else {
    paAddPalette(std::move(palette));
    index = paGetPaletteCount() - 1;
    fillPaletteList();
  }
  // The row is set silently and makeCurrent called directly, because the list sends no signal when
  // the row stays the same, as when the current palette is redefined.
  m_filling = true;
  m_paletteList->setCurrentRow(index);
  m_filling = false;
  makeCurrent(index);
  if (wasEmpty) applyControlStates();
}

void CDlgColorOptions::deleteCurrentPalette() {
  // The row marked in the list decides; the shared index is used only when no row is marked.
  const int index = m_paletteList->currentRow() >= 0 ? m_paletteList->currentRow() : paGetCurrentPaletteIndex();
  if (!paDeletePalette(index)) return;
  fillPaletteList();
  if (paGetPaletteCount() > 0) {
    // After the deletion the shared list says which palette is current, and the marked row follows
    // it.
    const int current = paGetCurrentPaletteIndex();
    m_filling = true;
    m_paletteList->setCurrentRow(current);
    m_filling = false;
    makeCurrent(current);
    return;
  }
  // With the last palette gone there is nothing to make current, but the selection, labels and
  // controls still have to be brought up to date.
  m_selected = -1;
  showEnds();
  applyControlStates();
  redraw();
}

void CDlgColorOptions::OnDeletePalette() { deleteCurrentPalette(); }

void CDlgColorOptions::OnLoadPalettes() {
  const bool wasEmpty = paGetPaletteCount() == 0;
  if (!paOpenPaletteFile("")) return;
  fillPaletteList();
  if (paGetPaletteCount() == 0) return;
  m_filling = true;
  m_paletteList->setCurrentRow(0);
  m_filling = false;
  makeCurrent(0);
  if (wasEmpty) applyControlStates();
}

void CDlgColorOptions::OnSavePalettes() {
  if (paGetPaletteCount() > 0) paSavePaletteFile("");
}

void CDlgColorOptions::OnEditTable() {
  const int index = paGetCurrentPaletteIndex();
  if (!paGetCurrentPalette()) return;
  CDlgPaletteTable table(index, this);
  if (table.DoModal() != 1) return;
  // The table may have changed the entries, so the old index may no longer mean the same one.
  m_selected = -1;
  applyControlStates();
  redraw();
  // A palette without entries is not kept; emptying it in the table deletes it, as removing its
  // last entry on the scale does.
  if (paGetPalette(index)->count() == 0) deleteCurrentPalette();
}

void CDlgColorOptions::OnDisplayValuesAs() {
  paletterec* palette = paGetCurrentPalette();
  if (!palette) return;
  const bool values = m_valuesAs->currentIndex() == 1;
  // Choosing the mode that is already set must not convert the values again.
  if (values == (palette->useValues != 0)) return;
  // The choice is only visible with a data range, so both ends hold real data here.
  paSetPaletteUseValues(*palette, values, m_dataLow, m_dataHigh);
  // The new range goes to the value edit before the converted value is put into it.
  showEnds();
  showSelectedValue();
  redraw();
}

void CDlgColorOptions::OnReverse() {
  if (m_method != kRampPalette) {
    // A reversed ramp is simply one whose low end lies above its high end: 0 and 240 become 240
    // and 0, and the preview runs backwards.
    std::swap(m_low, m_high);
    std::swap(m_lowMarker, m_highMarker);
    redraw();
    return;
  }
  paletterec* palette = paGetCurrentPalette();
  if (!palette) return;
  // The selection follows its entry to the index it has after the reversal.
  m_selected = paReversePalette(*palette, m_selected);
  showSelectedValue();
  redraw();
}

// --- Entries of the selected palette

void CDlgColorOptions::showSelectedValue() {
  const paletterec* palette = paGetCurrentPalette();
  // The range test guards against an index left over from a longer palette.
  const bool selected = palette && m_selected >= 0 && m_selected < palette->count();
  if (selected) m_valueEdit->SetDouble(palette->values[static_cast<size_t>(m_selected)], -1);
  for (int id : {IDC_VALUE_LABEL, IDC_VALUE}) dlgEnableItem(this, id, selected);
}

void CDlgColorOptions::selectEntry(int entry) {
  m_selected = entry;
  showSelectedValue();
  redraw();
}

void CDlgColorOptions::OnValueEdited() {
  paletterec* palette = paGetCurrentPalette();
  if (!palette || m_selected < 0 || m_selected >= palette->count()) return;
  // Values are kept ascending, and color i belongs to value i, so every move must change both
  // arrays alike.
  auto& v = palette->values;
  auto& c = palette->colors;
  size_t i = static_cast<size_t>(m_selected);
  v[i] = m_valueEdit->GetDouble();
  // Among equal values the edited entry ends last.
  for (; i > 0 && v[i - 1] >= v[i]; --i) std::swap(v[i - 1], v[i]), std::swap(c[i - 1], c[i]);
  // The loop above also steps past equal values; this one brings the entry back behind them. In 0,
  // 0.5, 1, setting the last value to 0.5 moves it to index 1 and then back to 2.
  for (; i + 1 < v.size() && v[i + 1] <= v[i]; ++i) std::swap(v[i + 1], v[i]), std::swap(c[i + 1], c[i]);
  selectEntry(static_cast<int>(i));
}

// Finds the first entry less than three pixels from x, or -1. On a scale 200 wide from 0 to 1, the
// entry 0.25 lies at 50 and is hit from 48 to 52.
int CDlgColorOptions::entryAt(const paletterec& palette, int x) const {
  double low = 0.0, high = 1.0;
  paletteScale(palette, low, high);
  // Equal ends give no scale, and the division below would fail.
  if (high == low) return -1;
  for (int i = 0; i < palette.count(); ++i) {
    const int at = static_cast<int>((palette.values[static_cast<size_t>(i)] - low) / (high - low) * m_scaleWidth);
    if (std::abs(at - x) < kHitDistance) return i;
  }
  return -1;
}

void CDlgColorOptions::addEntryAt(paletterec& palette, int x) {
  double low = 0.0, high = 1.0;
  paletteScale(palette, low, high);
  const double v = low + (high - low) * x / m_scaleWidth;
  const auto& values = palette.values;
  const bool outside = values.empty() || v < values.front() || v > values.back();
  const bool enclosed =
      std::adjacent_find(values.begin(), values.end(), [v](double a, double b) { return a < v && v < b; }) != values.end();
  // Only a value equal to an existing one gets here, since it is neither beyond the ends nor
  // strictly between two neighbors: 0.5 is refused in 0, 0.5, 1.
  if (!outside && !enclosed) {
    ouBeep();
    return;
  }
  // Taken before the insertion, so the new entry starts with the color the palette has at that
  // value.
  const drColor color = drPaletteColorAt(palette.values, palette.colors, v);
  // Both arrays get the new item at the same index, which keeps values sorted and colors matched
  // to them.
  const auto at = std::upper_bound(palette.values.begin(), palette.values.end(), v) - palette.values.begin();
  palette.values.insert(palette.values.begin() + at, v);
  palette.colors.insert(palette.colors.begin() + at, color);
  selectEntry(static_cast<int>(at));
}

void CDlgColorOptions::CanvasButtonDown(int controlId, int x, int, mouseeventrec* event) {
  if (controlId == IDC_MARKERS) {
    // The height of the marker's own center is used, so only x counts. 1 is the low end, 2 the
    // high end and 0 neither; where they overlap, the low one wins.
    m_dragged = m_lowMarker.contains(x, m_lowMarker.center().y()) ? 1
                : m_highMarker.contains(x, m_highMarker.center().y()) ? 2 : 0;
    return;
  }
  paletterec* palette = paGetCurrentPalette();
  if (controlId != IDC_SCALE || m_method != kRampPalette || !palette) return;
  m_pressX = x;
  const int hit = entryAt(*palette, x);
  // The add tool refuses a spot already taken by an entry. A new entry is selected at once, so the
  // same press can go on to drag it.
  if (m_addTool->isChecked()) {
    if (hit >= 0)
      ouBeep();
    else
      addEntryAt(*palette, x);
    return;
  }
  // The first press of the double click has already selected the entry, or cleared the selection
  // if it missed.
  if (event && event->doubleClick) {
    if (m_selected < 0 || m_selected >= palette->count()) return;
    if (drChooseColor(&palette->colors[static_cast<size_t>(m_selected)])) redraw();
    return;
  }
  // A miss beeps and also clears the selection, since -1 is passed on.
  if (hit < 0) ouBeep();
  selectEntry(hit);
}

void CDlgColorOptions::dragEntryTo(paletterec& palette, int x) {
  double low = 0.0, high = 1.0;
  paletteScale(palette, low, high);
  auto& v = palette.values;
  auto& c = palette.colors;
  size_t i = static_cast<size_t>(m_selected);
  // Past the left edge the entry goes to the front with the lowest value, and the others keep
  // their order: dragging C out of A B C D gives C A B D.
  if (x < 0) {
    if (i == 0) return;
    std::rotate(v.begin(), v.begin() + i, v.begin() + i + 1);
    std::rotate(c.begin(), c.begin() + i, c.begin() + i + 1);
    v[0] = low;
    i = 0;
  } else if (x > m_scaleWidth) {
    if (i + 1 == v.size()) return;
    std::rotate(v.begin() + i, v.begin() + i + 1, v.end());
    std::rotate(c.begin() + i, c.begin() + i + 1, c.end());
    i = v.size() - 1;
    v[i] = high;
  } else {
    // On a scale 200 wide from 0 to 1, x = 150 gives 0.75. The entry then changes places with each
    // neighbor it has passed, which keeps the values ascending.
    v[i] = low + static_cast<double>(x) / m_scaleWidth * (high - low);
    for (; i + 1 < v.size() && v[i] > v[i + 1]; ++i) std::swap(v[i], v[i + 1]), std::swap(c[i], c[i + 1]);
    for (; i > 0 && v[i] < v[i - 1]; --i) std::swap(v[i], v[i - 1]), std::swap(c[i], c[i - 1]);
  }
  selectEntry(static_cast<int>(i));
}

void CDlgColorOptions::OnCanvasDrag(int controlId, int x, int, mouseeventrec*) {
  if (controlId == IDC_MARKERS && m_dragged && m_method != kRampPalette) {
    // Clamping keeps the end on the ramp when the mouse leaves the canvas. On the hue ramp, x = 50
    // of 200 gives 180.
    const int clamped = std::clamp(x, 0, m_scaleWidth);
    (m_dragged == 1 ? m_low : m_high) = clamped * rampSpan() / m_scaleWidth;
    redraw();
    return;
  }
  paletterec* palette = paGetCurrentPalette();
  if (controlId != IDC_SCALE || !palette || m_selected < 0 || m_selected >= palette->count()) return;
  // Moves of less than three pixels from the press are ignored. Once the drag has begun, the -1
  // below turns this test off, so the entry also follows the mouse back to where it started.
  if (m_pressX >= 0 && std::abs(x - m_pressX) < kDragThreshold) return;
  m_pressX = -1;  // dragging from here on
  dragEntryTo(*palette, x);
}

void CDlgColorOptions::OnCanvasButtonUp(int controlId, int, int, mouseeventrec*) {
  if (controlId == IDC_MARKERS) m_dragged = 0;
}

void CDlgColorOptions::OnCanvasKeyDown(int controlId, unsigned key, unsigned, unsigned) {
  paletterec* palette = paGetCurrentPalette();
  if (controlId != IDC_SCALE || (key != Qt::Key_Backspace && key != Qt::Key_Delete)) return;
  if (m_method != kRampPalette || !palette || m_selected < 0 || m_selected >= palette->count()) return;
  // Removing the only entry would leave an empty palette, so the whole palette is deleted instead.
  if (palette->count() == 1) {
    deleteCurrentPalette();
    return;
  }
  palette->values.erase(palette->values.begin() + m_selected);
  palette->colors.erase(palette->colors.begin() + m_selected);
  // The entry that moved up into the gap is selected, or the new last one: deleting index 3 of
  // four entries selects index 2.
  selectEntry(std::min(m_selected, palette->count() - 1));
}

// --- Drawing

void CDlgColorOptions::OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  // Kept for the mouse handlers, which divide by it, hence at least 1.
  if (controlId == IDC_SCALE) m_scaleWidth = std::max(width, 1);
  if (controlId == IDC_SCALE) drawScale(*painter, width, height);
  if (controlId == IDC_MARKERS) drawMarkers(*painter, width, height);
  if (controlId == IDC_PREVIEW) drawPreview(*painter, width, height);
}

void CDlgColorOptions::drawScale(QPainter& painter, int width, int height) {
  if (m_method != kRampPalette) {
    for (int x = 0; x <= width; ++x) {
      drColor color;
      drRampColor(static_cast<double>(x) / width, &color);
      painter.setPen(qtColor(color));
      painter.drawLine(x, 0, x, height);
    }
    // Combining by exclusive or makes the bars at both ends stand out against whatever ramp color
    // lies below them.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (double end : {m_low, m_high})
      painter.fillRect(static_cast<int>(end / rampSpan() * width) - 1, 0, 3, height, QColor(128, 128, 128));
    return;
  }
  dpDrawGreyGradient(painter, width, height);
  const paletterec* palette = paGetCurrentPalette();
  if (!palette) return;
  double low = 0.0, high = 1.0;
  paletteScale(*palette, low, high);
  // Equal ends put every entry at 0 instead of dividing by zero.
  auto position = [&](double v) { return static_cast<int>(width * (high != low ? (v - low) / (high - low) : 0.0)); };
  // The band behind the selected entry is drawn first, so that the marks lie on top of it. It is
  // black behind a color of full brightness and white behind a darker one.
  if (m_selected >= 0 && m_selected < palette->count()) {
    const drColor& c = palette->colors[static_cast<size_t>(m_selected)];
    const bool bright = drRGBToHSVPacked(c).value >= 1.0;
    painter.fillRect(position(palette->values[static_cast<size_t>(m_selected)]) - 3, 0, 7, height,
                     bright ? Qt::black : Qt::white);
  }
  for (int i = 0; i < palette->count(); ++i) {
    const bool selected = i == m_selected;
    dpDrawPaletteMark(painter, position(palette->values[static_cast<size_t>(i)]), selected ? 2 : 0,
                      selected ? height - 2 : height, palette->colors[static_cast<size_t>(i)]);
  }
}

void CDlgColorOptions::drawMarkers(QPainter& painter, int width, int height) {
  // The rectangles serve as grab areas; left empty for a palette, they cannot be hit by a press.
  m_lowMarker = m_highMarker = QRect();
  if (m_method == kRampPalette) return;
  painter.setBrush(Qt::black);
  painter.setPen(Qt::black);
  for (QRect* marker : {&m_lowMarker, &m_highMarker}) {
    const double end = marker == &m_lowMarker ? m_low : m_high;
    const int x = static_cast<int>(end / rampSpan() * width);
    const QPoint triangle[] = {{x, 0}, {x - height / 2, height}, {x + height / 2, height}};
    painter.drawPolygon(triangle, 3);
    *marker = QRect(x - height / 2, 0, height, height);
  }
}

void CDlgColorOptions::drawPreview(QPainter& painter, int width, int height) {
  if (m_method != kRampPalette) {
    for (int x = 0; x <= width; ++x) {
      drColor color;
      // Runs from the low to the high end, so reversed ends show a reversed ramp. With hue 0 to
      // 240 and a width of 300, x = 150 gives 120 / 720, a sixth of the ramp.
      drRampColor((m_low + x * (m_high - m_low) / width) / rampSpan(), &color);
      painter.setPen(qtColor(color));
      painter.drawLine(x, 0, x, height);
    }
  } else if (const paletterec* palette = paGetCurrentPalette()) {
    double low = 0.0, high = 1.0;
    paletteScale(*palette, low, high);
    dpDrawPaletteColumns(painter, *palette, low, high, width, height);
  } else {
    // Without a palette there is nothing to label, so "Min" and "Max" are left out too.
    return;
  }
  painter.setPen(Qt::black);
  painter.drawText(QRect(2, 0, width - 4, height), Qt::AlignLeft | Qt::AlignVCenter, "Min");
  painter.drawText(QRect(2, 0, width - 4, height), Qt::AlignRight | Qt::AlignVCenter, "Max");
}

void CDlgColorOptions::OnOK() {
  dpStoreTextStyleButton(*m_textStyle, m_legendText);
  // The last palette may have been deleted while the dialog was open, and the palette method must
  // not be handed back without one.
  if (m_method == kRampPalette && paGetPaletteCount() == 0) {
    m_method = kRampIntensity;
    m_high = std::min(m_high, 1.0);
    // Ends taken from data may not fit the 0 to 1 ramp: from 10 and 50, the high end is cut to 1,
    // and the low end, no longer below it, becomes 0.
    if (!(m_low < m_high - kRangeTolerance)) m_low = 0.0;
  }
  if (auto* legend = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_LEGEND))) m_displayLegend = legend->isChecked();
  drSetColorValue(&m_color, m_colorButton->ShownColor());
  m_color.alpha = 0;
  CDialogZELT::OnOK();
}
