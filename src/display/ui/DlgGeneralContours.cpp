/*
 * Edits the contour options of one module in m_options, a copy of its slot that is written back in
 * OnOK. Most changes end in OnChange, which reads the grid and the controls, recomputes the
 * contour values, sets which controls are enabled or shown and refills the grid. m_colors maps
 * each specified value to its colour and carries both from one refill to the next. m_filling is
 * set while code fills the controls, so that the signals this raises are not taken for edits.
 */
#include "display/ui/DlgGeneralContours.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/ui/ColorRampOptionsCommand.h"
#include "display/ui/ContourLabelOptionsCommand.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SliderCtrlZELT.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDD_GENERAL_CONTOURS = 3360, IDC_SMOOTH = 12, IDC_RANGE_MIN = 15, IDC_RANGE_MAX = 16, IDC_LOG_MIN = 17,
  IDC_LOG_MAX = 18, IDC_INTERVAL_TEXT = 21, IDC_DATA_MIN = 25, IDC_STEP_MIN = 28, IDC_DATA_MAX = 29,
  IDC_STEP_MAX = 30, IDC_INTERVAL = 31, IDC_NUM_CONTOURS = 32, IDC_NUM_VALUES = 34, IDC_SPECIFIED_RANGE = 36,
  IDC_NUM_CONTOURS_SPIN = 1059, IDC_NUM_VALUES_SPIN = 1060, IDC_LOG_MIN_SPIN = 1061, IDC_LOG_MAX_SPIN = 1062,
  IDC_TRANSPARENCY_SLIDER = 1010, IDC_GRID = 1009, IDC_BOLD_SUFFIX = 1052, IDC_LABEL_SUFFIX = 1053,
  IDC_FILL_RAMP = 1798, IDC_LINE_STYLE = 1799, IDC_LINE_RAMP = 1800, IDC_TRANSPARENCY = 1858, IDC_METHOD = 1948,
  IDC_BOLD_EVERY_N = 1950, IDC_LABEL_EVERY_N = 1951, IDC_INTERVAL_OPTION = 1952, IDC_FILL_BELOW = 1999,
  IDC_FILL_ABOVE = 2000, IDC_LABEL_OPTIONS = 2002, IDC_BOLD_EVERY = 2003, IDC_LABEL_EVERY = 2004,
  IDC_SPECIFY_COLORS = 2007, IDC_LOG_MIN_TEXT = 2306, IDC_LOG_MAX_TEXT = 2307, IDC_TIME_STEP_RANGE = 2424,
  IDC_DATA_TEXT = 2725, IDC_LINE_COLOR_METHOD = 2880,
};

// Upper limit of both count fields and of their spin buttons.
constexpr int kMaxValues = kMaxContourValues;
// Row 0 of the grid holds the headings, so values start at row 1.
constexpr int kFirstRow = 1;

// Gives null when the id does not belong to a button. The two helpers below use the result
// unchecked, so they may be called only with button ids of this page.
QAbstractButton* button(QWidget* page, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(page, id)); }
bool checked(QWidget* page, int id) { return button(page, id)->isChecked(); }
void setChecked(QWidget* page, int id, bool on) { button(page, id)->setChecked(on); }
// The casts here and in the next two helpers are not checked at run time: the id must belong to a
// control that was created as that type.
double doubleOf(QWidget* page, int id) { return static_cast<CEditZELTFloat*>(kitDialogItem(page, id))->GetDouble(); }
int intOf(QWidget* page, int id) { return static_cast<CEditZELTInt*>(kitDialogItem(page, id))->GetInt(); }
CSpinButtonCtrlZELT* spin(QWidget* page, int id) { return static_cast<CSpinButtonCtrlZELT*>(kitDialogItem(page, id)); }

// ReadGrid parses this text again and looks the number up in m_colors. Digits lost here would turn
// a known value into a new one and cost it its colour.
std::string valueText(double value) { return ouFormatReal(value, -1, 15, FORMAT_MAX_DIGITS); }
// For labels that are only shown and not read back, so a short form will do. A range that is not
// known appears as a question mark.
QString rangeText(double value) {
  return value == kNoContourValue ? QString(" ? ") : QString::fromStdString(ouFormatReal(value, 4, 15, 0));
}

// A row of a label and a control.
QHBoxLayout* row(QWidget* label, QWidget* control, QWidget* third = nullptr) {
  auto* layout = new QHBoxLayout;
  layout->addWidget(label);
  layout->addWidget(control);
  if (third) layout->addWidget(third);
  return layout;
}

// The id lets the dialog item helpers find the label later to set its text or to show and hide it.
QLabel* labelWithId(const QString& text, int id, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  setKitControlId(label, id);
  return label;
}

CEditZELTFloat* realEdit(int id, QWidget* parent, double low, double high) {
  auto* edit = new CEditZELTFloat(id, parent);
  edit->SetDoubleRange(low, high);
  return edit;
}

CEditZELTInt* intEdit(int id, QWidget* parent, int low, int high) {
  auto* edit = new CEditZELTInt(id, parent);
  edit->SetIntRange(low, high);
  return edit;
}

}  // namespace

void cnSetOrdinalSuffixText(QLabel* control, int n) {
  // OnChange passes counts that ReadControls has already raised to at least 1.
  control->setText(QString::fromStdString(cnOrdinalContourText(n)));
}

// m_options is copied from the slot, so m_slot must be declared ahead of it: members are
// initialised in order of declaration. Changes stay in the copy until OnOK.
CDlgGeneralContours::CDlgGeneralContours(int module, int onFlag, QWidget* parent)
    : CPropertyPageZELT(IDD_GENERAL_CONTOURS, parent),
      m_module(module),
      m_slot(cnGetContourSlotForModule(module)),
      m_onFlag(onFlag),
      m_options(cnGetContourOptions(m_slot)),
      m_method(new CComboBoxZELT(IDC_METHOD, this)),
      m_interval(new CComboBoxZELT(IDC_INTERVAL_OPTION, this)),
      m_lineColorMethod(new CComboBoxZELT(IDC_LINE_COLOR_METHOD, this)),
      m_lineStyle(new CColorButtonLine(IDC_LINE_STYLE, this)),
      m_boldSuffix(labelWithId("", IDC_BOLD_SUFFIX, this)),
      m_labelSuffix(labelWithId("", IDC_LABEL_SUFFIX, this)),
      m_grid(new CSpreadSheetZELT(this)) {
  SetPageTitle("General");
  setKitControlId(m_grid, IDC_GRID);
  // The positions in these three lists are the stored values, since the current index is copied to
  // and from m_options. A new or moved text changes the meaning of the numbers.
  for (const char* text : {"Linear", "Color Fill", "Linear and Color Fill"}) m_method->AddString(text);
  for (const char* text : {"Number of Contours", "Specified Interval", "Log Interval", "Specified Values"})
    m_interval->AddString(text);
  for (const char* text : {"Specified Color", "Color Ramp"}) m_lineColorMethod->AddString(text);

  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addLayout(row(new QLabel("Contour method:", this), m_method));

  auto* fill = new QGroupBox("Color fill options", this);
  auto* fillLayout = new QVBoxLayout(fill);
  fillLayout->addWidget(new CButtonZELT("Color Ramp...", IDC_FILL_RAMP, fill));
  fillLayout->addWidget(new CToggleBoxZELT("Smooth", IDC_SMOOTH, fill));
  auto* slider = new CSliderCtrlZELTFloat(IDC_TRANSPARENCY_SLIDER, fill);
  slider->SetRange(0.0, 1.0);
  slider->SetDecimals(2);
  fillLayout->addLayout(row(new QLabel("Transparency:", fill), slider, realEdit(IDC_TRANSPARENCY, fill, 0.0, 1.0)));
  fillLayout->addWidget(new CToggleBoxZELT("Fill below", IDC_FILL_BELOW, fill));
  fillLayout->addWidget(new CToggleBoxZELT("Fill above", IDC_FILL_ABOVE, fill));
  left->addWidget(fill);

  auto* lines = new QGroupBox("Line options", this);
  auto* lineLayout = new QVBoxLayout(lines);
  lineLayout->addLayout(row(new QLabel("Line style:", lines), m_lineStyle));
  lineLayout->addLayout(row(new QLabel("Line color method:", lines), m_lineColorMethod));
  lineLayout->addWidget(new CButtonZELT("Color Ramp...", IDC_LINE_RAMP, lines));
  lineLayout->addLayout(row(new CToggleBoxZELT("Bold every", IDC_BOLD_EVERY, lines),
                            intEdit(IDC_BOLD_EVERY_N, lines, 1, INT_MAX), m_boldSuffix));
  lineLayout->addLayout(row(new CToggleBoxZELT("Label every", IDC_LABEL_EVERY, lines),
                            intEdit(IDC_LABEL_EVERY_N, lines, 1, INT_MAX), m_labelSuffix));
  lineLayout->addWidget(new CButtonZELT("Label Options...", IDC_LABEL_OPTIONS, lines));
  left->addWidget(lines);

  auto* data = new QGroupBox("Data set", this);
  auto* dataLayout = new QGridLayout(data);
  dataLayout->addWidget(labelWithId("", IDC_DATA_TEXT, data), 0, 0, 1, 3);
  dataLayout->addWidget(new QLabel("Data set min/max:", data), 1, 0);
  dataLayout->addWidget(labelWithId("", IDC_DATA_MIN, data), 1, 1);
  dataLayout->addWidget(labelWithId("", IDC_DATA_MAX, data), 1, 2);
  dataLayout->addWidget(new QLabel("Time step min/max:", data), 2, 0);
  dataLayout->addWidget(labelWithId("", IDC_STEP_MIN, data), 2, 1);
  dataLayout->addWidget(labelWithId("", IDC_STEP_MAX, data), 2, 2);
  dataLayout->addWidget(new CToggleBoxZELT("Use each time step's max and min", IDC_TIME_STEP_RANGE, data), 3, 0, 1, 3);
  left->addWidget(data);
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  auto* interval = new QGroupBox("Contour interval", this);
  auto* intervalLayout = new QVBoxLayout(interval);
  intervalLayout->addWidget(m_interval);
  // The parameters of all the interval options share this one row. ApplyStates shows those of the
  // chosen option and hides the others.
  auto* parameters = new QHBoxLayout;
  parameters->addWidget(labelWithId("", IDC_INTERVAL_TEXT, interval));
  parameters->addWidget(intEdit(IDC_NUM_CONTOURS, interval, 1, kMaxValues));
  parameters->addWidget(new CSpinButtonCtrlZELT(IDC_NUM_CONTOURS_SPIN, interval));
  parameters->addWidget(realEdit(IDC_INTERVAL, interval, 0.0, 1e300));
  parameters->addWidget(intEdit(IDC_NUM_VALUES, interval, 1, kMaxValues));
  parameters->addWidget(new CSpinButtonCtrlZELT(IDC_NUM_VALUES_SPIN, interval));
  parameters->addWidget(labelWithId("Min:", IDC_LOG_MIN_TEXT, interval));
  parameters->addWidget(realEdit(IDC_LOG_MIN, interval, kLowestLogLimit, kHighestLogLimit));
  parameters->addWidget(new CSpinButtonCtrlZELT(IDC_LOG_MIN_SPIN, interval));
  parameters->addWidget(labelWithId("Max:", IDC_LOG_MAX_TEXT, interval));
  parameters->addWidget(realEdit(IDC_LOG_MAX, interval, kLowestLogLimit, kHighestLogLimit));
  parameters->addWidget(new CSpinButtonCtrlZELT(IDC_LOG_MAX_SPIN, interval));
  intervalLayout->addLayout(parameters);
  intervalLayout->addWidget(new CToggleBoxZELT("Specify colors", IDC_SPECIFY_COLORS, interval));
  intervalLayout->addWidget(m_grid, 1);
  intervalLayout->addWidget(new CToggleBoxZELT("Contour specified range", IDC_SPECIFIED_RANGE, interval));
  intervalLayout->addLayout(row(new QLabel("Min:", interval), realEdit(IDC_RANGE_MIN, interval, -1e300, 1e300),
                                new QLabel("Max:", interval)));
  intervalLayout->addWidget(realEdit(IDC_RANGE_MAX, interval, -1e300, 1e300));
  right->addWidget(interval, 1);
  layout->addLayout(right, 1);

  // Transparency has no handler of its own. ReadControls picks it up at the next change, on
  // leaving the page or on OK.
  dlgPairControls(this, IDC_TRANSPARENCY_SLIDER, IDC_TRANSPARENCY);
  // activated comes only from a choice by the user, so setCurrentIndex in OnInitDialog and
  // OnMethodChange does not start these handlers.
  connect(m_method, qOverload<int>(&QComboBox::activated), this, [this] { OnMethodChange(); });
  for (CComboBoxZELT* combo : {m_interval, m_lineColorMethod})
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this] { OnChange(); });
  for (int id : {IDC_SMOOTH, IDC_FILL_BELOW, IDC_FILL_ABOVE, IDC_BOLD_EVERY, IDC_LABEL_EVERY, IDC_SPECIFY_COLORS,
                 IDC_TIME_STEP_RANGE, IDC_SPECIFIED_RANGE})
    connect(button(this, id), &QAbstractButton::clicked, this, [this] { OnChange(); });
  // textEdited follows each keystroke but not text set by code, which is why the spin handlers
  // below call OnChange themselves.
  for (int id : {IDC_NUM_CONTOURS, IDC_INTERVAL, IDC_NUM_VALUES, IDC_BOLD_EVERY_N, IDC_LABEL_EVERY_N})
    connect(static_cast<QLineEdit*>(kitDialogItem(this, id)), &QLineEdit::textEdited, this, [this] { OnChange(); });
  // Limits wait until the edit is finished. Handled at each keystroke, a half-typed number would
  // be rounded or would push the other limit away.
  for (int id : {IDC_LOG_MIN, IDC_LOG_MAX, IDC_RANGE_MIN, IDC_RANGE_MAX})
    connect(static_cast<QLineEdit*>(kitDialogItem(this, id)), &QLineEdit::editingFinished, this, [this, id] {
      auto* edit = static_cast<CEditZELTFloat*>(kitDialogItem(this, id));
      if (id == IDC_LOG_MIN || id == IDC_LOG_MAX) edit->SetDouble(cnRoundToDecade(edit->GetDouble()), -1);
      // The maximum is kept above the minimum by moving the limit that was not edited. With a
      // maximum of 5, a minimum typed as 8 moves the maximum to 9, and a minimum of 5 moves it to
      // 6.
      if (id == IDC_RANGE_MIN && !(doubleOf(this, IDC_RANGE_MAX) > edit->GetDouble()))
        dlgSetItemDouble(this, IDC_RANGE_MAX, edit->GetDouble() + 1.0, -1);
      // The same in the other direction: with a minimum of 5, a maximum typed as 2 moves the
      // minimum to 1.
      if (id == IDC_RANGE_MAX && !(doubleOf(this, IDC_RANGE_MIN) < edit->GetDouble()))
        dlgSetItemDouble(this, IDC_RANGE_MIN, edit->GetDouble() - 1.0, -1);
      OnChange();
    });
  // The count spins step their edit by one; the log spins step a limit by a factor of ten.
  for (const auto& [spinId, editId] : {std::pair{IDC_NUM_CONTOURS_SPIN, IDC_NUM_CONTOURS},
                                       std::pair{IDC_NUM_VALUES_SPIN, IDC_NUM_VALUES}})
    spin(this, spinId)->SetStepHandler([this, editId = editId](int direction) {
      // The clamp holds the ends: at 1 a step down stays at 1. A cleared field reads 0, so a step
      // either way gives 1.
      dlgSetItemInt(this, editId, std::clamp(intOf(this, editId) + direction, 1, kMaxValues));
      OnChange();
    });
  for (const auto& [spinId, maximum] : {std::pair{IDC_LOG_MIN_SPIN, false}, std::pair{IDC_LOG_MAX_SPIN, true}})
    spin(this, spinId)->SetStepHandler([this, maximum = maximum](int direction) {
      double low = doubleOf(this, IDC_LOG_MIN), high = doubleOf(this, IDC_LOG_MAX);
      // Both limits are handed over and both fields written again, as a step of one limit may move
      // the other.
      cnStepLogLimit(low, high, maximum, direction);
      dlgSetItemDouble(this, IDC_LOG_MIN, low, -1);
      dlgSetItemDouble(this, IDC_LOG_MAX, high, -1);
      OnChange();
    });
  // Both ramp buttons open the same dialog, because the ramp is looked up by module and not by
  // fill or line.
  connect(button(this, IDC_FILL_RAMP), &QAbstractButton::clicked, this, [this] { OnColorRamp(); });
  connect(button(this, IDC_LINE_RAMP), &QAbstractButton::clicked, this, [this] { OnColorRamp(); });
  connect(button(this, IDC_LABEL_OPTIONS), &QAbstractButton::clicked, this, [this] { OnLabelOptions(); });
}

bool CDlgGeneralContours::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // OnChange returns at once while this is set. Without it, a signal from a control filled early
  // could read controls that are still empty back into m_options.
  m_filling = true;
  // The data set's ranges are put into m_options before the contour values are computed from it.
  ShowDataInfo();
  m_options.ComputeValues(true);
  m_method->setCurrentIndex(m_options.method);
  m_interval->setCurrentIndex(m_options.intervalOption);
  m_lineColorMethod->setCurrentIndex(m_options.GetLineColorMethod());
  const EDispAttLine& line = m_options.GetLineAttributes();
  m_lineStyle->SetColor(line.GetColorRef());
  m_lineStyle->m_nWidth = line.width;
  m_lineStyle->m_nStyle = line.style;
  setChecked(this, IDC_SMOOTH, m_options.smooth);
  dlgSetItemDouble(this, IDC_TRANSPARENCY, m_options.transparency, 2);
  dlgSetItemDouble(this, IDC_TRANSPARENCY_SLIDER, m_options.transparency, 2);
  setChecked(this, IDC_FILL_BELOW, m_options.fillBelow);
  setChecked(this, IDC_FILL_ABOVE, m_options.fillAbove);
  setChecked(this, IDC_BOLD_EVERY, m_options.boldContours);
  dlgSetItemInt(this, IDC_BOLD_EVERY_N, m_options.boldEvery);
  // The label switch is not part of m_options. It lives in the shared label options, from which it
  // is read here and to which OnOK writes it.
  setChecked(this, IDC_LABEL_EVERY, cnGetLabelOptions().attributes.IsOn() != 0);
  dlgSetItemInt(this, IDC_LABEL_EVERY_N, m_options.labelEvery);
  dlgSetItemInt(this, IDC_NUM_CONTOURS, m_options.numContours);
  dlgSetItemDouble(this, IDC_INTERVAL, m_options.interval, -1);
  m_colors = cnMapFromSpecifiedValues(m_options);
  // The count field starts at 1, so an empty map is shown as 1 and not as 0.
  dlgSetItemInt(this, IDC_NUM_VALUES, std::max<int>(1, static_cast<int>(m_colors.size())));
  dlgSetItemDouble(this, IDC_LOG_MIN, m_options.logMin, -1);
  dlgSetItemDouble(this, IDC_LOG_MAX, m_options.logMax, -1);
  setChecked(this, IDC_SPECIFY_COLORS, m_options.specifyColors);
  setChecked(this, IDC_TIME_STEP_RANGE, m_options.useTimeStepRange);
  setChecked(this, IDC_SPECIFIED_RANGE, m_options.useSpecifiedRange);
  dlgSetItemDouble(this, IDC_RANGE_MIN, m_options.rangeMin, -1);
  dlgSetItemDouble(this, IDC_RANGE_MAX, m_options.rangeMax, -1);
  // The flag must be down before OnChange is called, or the first states and the first grid would
  // not be set.
  m_filling = false;
  OnChange();
  return true;
}

void CDlgGeneralContours::ShowDataInfo() {
  std::string text;
  // The text and the ranges come from the same call, so the labels below are filled only after it.
  m_options.GetDataSetInfo(m_slot, text, m_onFlag, m_hasData, &m_contoursOn);
  dlgSetItemText(this, IDC_DATA_TEXT, QString::fromStdString(text));
  dlgSetItemText(this, IDC_DATA_MIN, rangeText(m_options.dataMin));
  dlgSetItemText(this, IDC_DATA_MAX, rangeText(m_options.dataMax));
  dlgSetItemText(this, IDC_STEP_MIN, rangeText(m_options.stepMin));
  dlgSetItemText(this, IDC_STEP_MAX, rangeText(m_options.stepMax));
}

// The contour method is deliberately not read. The line colour method and line attributes go to
// the set belonging to m_options.method, so OnMethodChange has to control when that changes.
void CDlgGeneralContours::ReadControls() {
  EContourOptions& o = m_options;
  o.intervalOption = m_interval->currentIndex();
  o.SetLineColorMethod(m_lineColorMethod->currentIndex());
  o.smooth = checked(this, IDC_SMOOTH);
  o.transparency = doubleOf(this, IDC_TRANSPARENCY);
  o.fillBelow = checked(this, IDC_FILL_BELOW);
  o.fillAbove = checked(this, IDC_FILL_ABOVE);
  o.boldContours = checked(this, IDC_BOLD_EVERY);
  // A cleared field reads 0, and "every 0th contour" has no meaning, so both steps are at least 1.
  o.boldEvery = std::max(1, intOf(this, IDC_BOLD_EVERY_N));
  o.labelEvery = std::max(1, intOf(this, IDC_LABEL_EVERY_N));
  o.numContours = intOf(this, IDC_NUM_CONTOURS);
  o.interval = doubleOf(this, IDC_INTERVAL);
  o.logMin = doubleOf(this, IDC_LOG_MIN);
  o.logMax = doubleOf(this, IDC_LOG_MAX);
  o.specifyColors = checked(this, IDC_SPECIFY_COLORS);
  o.useTimeStepRange = checked(this, IDC_TIME_STEP_RANGE);
  o.useSpecifiedRange = checked(this, IDC_SPECIFIED_RANGE);
  o.rangeMin = doubleOf(this, IDC_RANGE_MIN);
  o.rangeMax = doubleOf(this, IDC_RANGE_MAX);
  // A reference into m_options, so the assignments below change the options directly.
  EDispAttLine& line = o.GetLineAttributes();
  line.SetColorRef(m_lineStyle->GetColor());
  line.width = m_lineStyle->m_nWidth;
  line.style = m_lineStyle->m_nStyle;
}

void CDlgGeneralContours::OnChange() {
  if (m_filling) return;
  // The grid is read first because ReadGrid must judge it by the options it was filled with. On a
  // switch from specified values to a count, the typed values are still saved in m_colors. On a
  // switch the other way, the computed values in the grid are not mistaken for typed ones.
  ReadGrid();
  ReadControls();
  if (m_options.intervalOption == kContourBySpecified) {
    // An edit cleared to type another count reads 0: the values wait for the count.
    if (const int count = intOf(this, IDC_NUM_VALUES); count >= 1) cnResizeSpecifiedValues(m_colors, count, m_options);
    // Puts the edited values into the options, so that the computation below works with them.
    cnSpecifiedValuesFromMap(m_colors, m_options);
  }
  // The values are recomputed before the last two steps, as both the control states and the grid's
  // rows are derived from m_options.
  m_options.ComputeValues(true);
  cnSetOrdinalSuffixText(m_boldSuffix, m_options.boldEvery);
  cnSetOrdinalSuffixText(m_labelSuffix, m_options.labelEvery);
  ApplyStates();
  FillGrid();
}

// The method chooses which of the two line attributes and colour methods the line controls edit.
void CDlgGeneralContours::OnMethodChange() {
  // The line controls still show the old method's attributes, so they are stored before the method
  // changes. After the change the controls are loaded with the new method's attributes; otherwise
  // OnChange would write the old line style over them.
  ReadControls();
  m_options.method = m_method->currentIndex();
  const EDispAttLine& line = m_options.GetLineAttributes();
  m_lineStyle->SetColor(line.GetColorRef());
  m_lineStyle->m_nWidth = line.width;
  m_lineStyle->m_nStyle = line.style;
  m_lineColorMethod->setCurrentIndex(m_options.GetLineColorMethod());
  OnChange();
}

void CDlgGeneralContours::ApplyStates() {
  const bool gridShown = m_hasData && m_contoursOn;
  // The rules for what is enabled are kept in cnContourPageStates. The label box is passed
  // separately because its state is not in m_options.
  const ContourPageStates s = cnContourPageStates(m_options, checked(this, IDC_LABEL_EVERY), gridShown);
  for (int id : {IDC_FILL_RAMP, IDC_SMOOTH, IDC_TRANSPARENCY, IDC_TRANSPARENCY_SLIDER})
    dlgEnableItem(this, id, s.fillOptions);
  for (int id : {IDC_LINE_STYLE, IDC_LINE_COLOR_METHOD}) dlgEnableItem(this, id, s.lineOptions);
  dlgEnableItem(this, IDC_LINE_RAMP, s.lineRampButton);
  dlgEnableItem(this, IDC_BOLD_EVERY, s.boldAndLabel);
  dlgEnableItem(this, IDC_LABEL_EVERY, s.boldAndLabel);
  dlgEnableItem(this, IDC_BOLD_EVERY_N, s.boldEdit);
  dlgEnableItem(this, IDC_LABEL_EVERY_N, s.labelEdit);
  dlgEnableItem(this, IDC_LABEL_OPTIONS, s.labelEdit);
  dlgEnableItem(this, IDC_SPECIFIED_RANGE, s.specifiedRange);
  dlgEnableItem(this, IDC_RANGE_MIN, s.specifiedRangeEdits);
  dlgEnableItem(this, IDC_RANGE_MAX, s.specifiedRangeEdits);
  dlgEnableItem(this, IDC_FILL_BELOW, s.fillAboveBelow);
  dlgEnableItem(this, IDC_FILL_ABOVE, s.fillAboveBelow);
  dlgEnableItem(this, IDC_SPECIFY_COLORS, s.specifyColors);
  dlgEnableItem(this, IDC_GRID, s.grid);
  // Parameters of other interval options are hidden and not just disabled, as they share one row.
  const int option = m_options.intervalOption;
  for (int id : {IDC_NUM_CONTOURS, IDC_NUM_CONTOURS_SPIN}) dlgShowItem(this, id, option == kContourByCount);
  dlgShowItem(this, IDC_INTERVAL, option == kContourByInterval);
  for (int id : {IDC_NUM_VALUES, IDC_NUM_VALUES_SPIN}) dlgShowItem(this, id, option == kContourBySpecified);
  for (int id : {IDC_LOG_MIN, IDC_LOG_MAX, IDC_LOG_MIN_TEXT, IDC_LOG_MAX_TEXT, IDC_LOG_MIN_SPIN, IDC_LOG_MAX_SPIN})
    dlgShowItem(this, id, option == kContourByLog);
  dlgShowItem(this, IDC_INTERVAL_TEXT, option != kContourByLog);
  // Indexed by the interval option, in the order of the combo box: option 1 gives "Interval:". The
  // empty text belongs to the log option, where this label is hidden and the limits have labels of
  // their own.
  const char* const texts[] = {"Number of contours:", "Interval:", "", "Number:"};
  dlgSetItemText(this, IDC_INTERVAL_TEXT, texts[option]);
}

void CDlgGeneralContours::FillGrid() {
  // Setting cells can send notifications; with the flag up, OnGridNotify does not take them for
  // edits.
  m_filling = true;
  const bool shown = m_hasData && m_contoursOn;
  // Without data, or with contours switched off, the empty grid leaves just the heading row.
  // ReadGrid then returns early, so m_colors is kept.
  const ContourGrid grid = shown ? cnContourGrid(m_options, m_colors) : ContourGrid{};
  // Bands take start, end and colour, three columns. Single values take two with a colour and one
  // without. The colour is in the last column, which is where ReadGrid looks for it.
  const int columns = grid.bands ? 3 : grid.colorColumn ? 2 : 1;
  const int colorColumn = columns - 1;
  m_grid->SetColumnCount(columns);
  m_grid->SetRowCount(kFirstRow + static_cast<int>(grid.rows.size()));
  m_grid->SetFixedRowCount(kFirstRow);
  for (int c = 0; c < columns; ++c) {
    // The kind is set again for every column, because a column can change its role: column 1 holds
    // colours beside single values but end values beside bands.
    auto kind = std::make_unique<SpreadSheetCellKind>();
    kind->column = c;
    kind->kind = grid.colorColumn && c == colorColumn ? SHEET_COLOR_PICKER : SHEET_REMOVE_KIND;
    m_grid->SetColumnKind(std::move(kind));
  }
  m_grid->SetItemText(0, 0, grid.bands ? "Start Value" : "Value");
  if (grid.bands) m_grid->SetItemText(0, 1, "End Value");
  if (grid.colorColumn) m_grid->SetItemText(0, colorColumn, "Color");
  for (std::size_t i = 0; i < grid.rows.size(); ++i) {
    const int r = kFirstRow + static_cast<int>(i);
    const ContourGridRow& values = grid.rows[i];
    m_grid->SetItemText(r, 0, valueText(values.start));
    if (grid.bands) m_grid->SetItemText(r, 1, valueText(values.end));
    for (int c = 0; c < (grid.bands ? 2 : 1); ++c) {
      // Only column 0 can be typed into; the end of a band is shown but cannot be edited.
      const bool editable = grid.valuesEditable && c == 0;
      m_grid->SetItemState(r, c, editable ? 0u : static_cast<unsigned>(CELL_READONLY));
    }
    if (grid.colorColumn) {
      // The cell has a colour only if the column kind set above has made it a colour cell, so any
      // other cell is passed over.
      if (auto* cell = dynamic_cast<CGridCellColorCtrl*>(m_grid->GetCell(r, colorColumn))) cell->SetData(values.color);
      m_grid->SetItemState(r, colorColumn, grid.colorsEditable ? 0u : static_cast<unsigned>(CELL_DISABLED));
    }
  }
  m_grid->Refresh();
  m_filling = false;
}

// Colours the user picked, and specified values the user typed, survive the next refill. Colour
// cells are the user's only while "Specify colors" is on; otherwise they show the colour rule's, and
// a value keeps the colour it had, a value typed anew taking the rule's.
void CDlgGeneralContours::ReadGrid() {
  // With the other interval options the grid shows computed values, which must not replace the
  // specified ones. A grid with only its heading row has nothing to read.
  if (m_options.intervalOption != kContourBySpecified || m_grid->GetRowCount() <= kFirstRow) return;
  const int colorColumn = m_grid->GetColumnCount() - 1;
  // The map is built afresh, so it is sorted whatever the order of the rows. Two rows with the
  // same value become one entry, with the colour of the lower row if the cells are being read.
  ContourColorMap read;
  for (int r = kFirstRow; r < m_grid->GetRowCount(); ++r) {
    double value = 0.0;
    // A cell that does not hold a number is skipped.
    if (scanDouble(m_grid->GetItemText(r, 0), value) != ScanResult::Converted) continue;
    auto* cell = m_options.specifyColors ? dynamic_cast<CGridCellColorCtrl*>(m_grid->GetCell(r, colorColumn)) : nullptr;
    // The lookup needs the exact number. With 10, 20 and 30 known and 20 overtyped by 25 while
    // "Specify colors" is off, 10 and 30 find their colours and 25 gets the rule's.
    const auto known = m_colors.find(value);
    read[value] = cell                      ? cell->GetData()
                  : known != m_colors.end() ? known->second
                                            : cnRuleColorOfValue(m_options, value);
  }
  // A band grid shows one value fewer than there are: the last value keeps its colour.
  if (!m_colors.empty() && !read.count(m_colors.rbegin()->first)) read.insert(*m_colors.rbegin());
  // If nothing could be read, the earlier values stay.
  if (!read.empty()) m_colors = read;
}

int CDlgGeneralContours::OnGridNotify(QWidget*, int code, int row, int column) {
  // Only a finished edit in the value column changes the contours. A colour picked in another
  // column needs no new computation; ReadGrid collects it the next time it runs.
  if (code != GRID_END_EDIT || m_filling || row < kFirstRow || column != 0) return 0;
  double value = 0.0;
  // Text that is not a number is answered with -1, and the contours are not recomputed.
  if (scanDouble(m_grid->GetItemText(row, column), value) != ScanResult::Converted) return -1;
  OnChange();
  return 0;
}

void CDlgGeneralContours::OnColorRamp() {
  // The ramp is edited outside m_options. After a change the page is run through OnChange, so that
  // the colours in the grid follow the new ramp.
  if (!dpEditColorRampOptions(m_module)) return;
  OnChange();
}

void CDlgGeneralContours::OnLabelOptions() {
  // Label options are not part of m_options and change nothing in the grid, so the contours are
  // only marked for rebuilding.
  if (cnContourLabelOptions()) cnMarkContoursForRebuild();
}

bool CDlgGeneralContours::OnKillActive() {
  // The check works on m_options, so pending edits are read first, in the same order as in
  // OnChange.
  ReadGrid();
  ReadControls();
  if (cnContourValuesAcceptable(m_options)) return true;
  utMessage(MSG_WARNING, "The contour options give more than 1000 contour values, which would show no contours. "
                         "Choose a larger interval or fewer contours.");
  return false;
}

void CDlgGeneralContours::OnOK() {
  ReadGrid();
  ReadControls();
  // Done whichever interval option is chosen, so specified values typed earlier are stored even if
  // the contours now go by count.
  cnSpecifiedValuesFromMap(m_colors, m_options);
  cnFreeAllContourLists();
  cnFreeAllContourLabels();
  EContourOptions& slot = cnGetContourOptions(m_slot);
  // The methods are compared before the slot is overwritten. The mark is set on the copy's line
  // attributes and reaches the slot with the assignment below.
  if (m_options.method != slot.method) m_options.GetLineAttributes().SetDirty(1);
  EDispAttFontKVX& labels = cnGetLabelOptions().attributes;
  // The shared label attributes are touched only if the switch really differs, so pressing OK
  // without a change does not mark them dirty.
  if ((labels.IsOn() != 0) != checked(this, IDC_LABEL_EVERY)) {
    labels.SetOn(checked(this, IDC_LABEL_EVERY) ? 1 : 0);
    labels.SetDirty(1);
  }
  // The whole copy replaces the slot at once, so everything that compares with the old options has
  // to come before this line.
  slot = m_options;
  CPropertyPageZELT::OnOK();
}
