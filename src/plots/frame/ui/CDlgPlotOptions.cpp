/*
 * Builds the options dialog in code and edits a copy of a plot record. One group of controls
 * serves all four sides and another serves both axes, so the values of those not shown wait in
 * m_sideFlags and m_axes. Clicking a side or axis radio stores the shown values under the old
 * index, then loads those of the new one. OK stores what is still shown and moves everything into
 * the copy, which reaches the caller's record only when the dialog returns 1.
 */
#include "plots/frame/ui/CDlgPlotOptions.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/LabelledField.h"

namespace {

// kitDialogItem and the exchange helpers find the controls by these ids, so the constructor, the
// exchange functions and the click handlers must use the same ones.
enum {
  IDD_PLOT_OPTIONS = 404, IDC_TITLE1 = 75, IDC_TITLE1_FONT = 2561, IDC_TITLE2 = 77, IDC_TITLE2_FONT = 2069,
  IDC_TOP = 112, IDC_BOTTOM = 113, IDC_LEFT = 114, IDC_RIGHT = 115, IDC_SHOW_AXIS = 5, IDC_SHOW_TICKS = 6,
  IDC_SHOW_NUMBERS = 242, IDC_AXIS_LINE = 2073, IDC_NUMBER_FONT = 2074, IDC_TICK_SIZE = 62, IDC_X_AXIS = 118,
  IDC_Y_AXIS = 119, IDC_AXIS_TITLE_FONT = 2070, IDC_AXIS_TITLE = 15, IDC_GRID_LINE = 2071, IDC_SHOW_GRID = 12,
  IDC_AUTO_SCALE = 18, IDC_MANUAL_SCALE = 45, IDC_LOG = 19, IDC_MIN = 2562, IDC_MAX = 2563, IDC_TICK = 24,
  IDC_LABEL_STEP = 2564, IDC_GRID_STEP = 28,
};
// The side radios in side order: top, left, bottom, right.
constexpr int kSideIds[4] = {IDC_TOP, IDC_LEFT, IDC_BOTTOM, IDC_RIGHT};

}  // namespace

CDlgPlotOptions::CDlgPlotOptions(const plotrec& plot, QWidget* parent)
    : CDialogZELT(IDD_PLOT_OPTIONS, parent), m_plot(plot) {
  setWindowTitle("Dialog");
  // m_side indexes both this array and kSideIds, so the two must keep the same order, and OnOK
  // must write the flags back in it.
  m_sideFlags[0] = plot.topSide, m_sideFlags[1] = plot.leftSide;
  m_sideFlags[2] = plot.bottomSide, m_sideFlags[3] = plot.rightSide;
  // The settings are filled by position, so this list has to follow the member order of
  // AxisSettings.
  m_axes[0] = {plot.xTitle, plot.xTitleFont, plot.xGrid, plot.xScaleMode, plot.xLog, plot.xMin, plot.xMax,
               plot.xTick, plot.xLabelStep, plot.xGridStep};
  m_axes[1] = {plot.yTitle, plot.yTitleFont, plot.yGrid, plot.yScaleMode, plot.yLog, plot.yMin, plot.yMax,
               plot.yTick, plot.yLabelStep, plot.yGridStep};

  auto* titles = new QGridLayout;
  titles->addWidget(kitLabelledField(this, "Title 1:", new CEditZELT(IDC_TITLE1, this)), 0, 0);
  titles->addWidget(new CColorButtonText(IDC_TITLE1_FONT, this), 0, 1);
  titles->addWidget(kitLabelledField(this, "Title 2:", new CEditZELT(IDC_TITLE2, this)), 1, 0);
  titles->addWidget(new CColorButtonText(IDC_TITLE2_FONT, this), 1, 1);

  auto* sides = new QGroupBox("Axis", this);
  auto* s = new QGridLayout(sides);
  s->addWidget(new CRadioButtonZELT("Top", IDC_TOP, sides), 0, 0);
  s->addWidget(new CRadioButtonZELT("Left", IDC_LEFT, sides), 1, 0);
  s->addWidget(new CRadioButtonZELT("Bottom", IDC_BOTTOM, sides), 2, 0);
  s->addWidget(new CRadioButtonZELT("Right", IDC_RIGHT, sides), 3, 0);
  s->addWidget(new CToggleBoxZELT("Display axis", IDC_SHOW_AXIS, sides), 0, 1);
  s->addWidget(new CToggleBoxZELT("Display ticks", IDC_SHOW_TICKS, sides), 1, 1);
  s->addWidget(new CToggleBoxZELT("Display numbers", IDC_SHOW_NUMBERS, sides), 2, 1);
  s->addWidget(kitLabelledField(sides, "Axis", new CColorButtonLine(IDC_AXIS_LINE, sides)), 0, 2);
  s->addWidget(kitLabelledField(sides, "Number font", new CColorButtonText(IDC_NUMBER_FONT, sides)), 2, 2);
  s->addWidget(kitLabelledField(sides, "Tick size:", new CEditZELTInt(IDC_TICK_SIZE, sides)), 3, 2);

  auto* axes = new QGroupBox(this);
  auto* a = new QGridLayout(axes);
  // The axis radios are their own group: the side radios sit in another box.
  a->addWidget(new CRadioButtonZELT("X Axis", IDC_X_AXIS, axes), 0, 0);
  a->addWidget(new CRadioButtonZELT("Y Axis", IDC_Y_AXIS, axes), 0, 1);
  a->addWidget(kitLabelledField(axes, "Axis title:", new CEditZELT(IDC_AXIS_TITLE, axes)), 1, 0);
  a->addWidget(new CColorButtonText(IDC_AXIS_TITLE_FONT, axes), 1, 1);
  a->addWidget(new CToggleBoxZELT("Display grid", IDC_SHOW_GRID, axes), 2, 0);
  a->addWidget(new CColorButtonLine(IDC_GRID_LINE, axes), 2, 1);
  // The scale radios need a box of their own as well: as siblings of the axis radios, choosing a
  // scale would clear the chosen axis.
  auto* scale = new QGroupBox(axes);
  auto* sc = new QHBoxLayout(scale);
  sc->addWidget(new CRadioButtonZELT("Auto scale", IDC_AUTO_SCALE, scale));
  sc->addWidget(new CRadioButtonZELT("Manual scale", IDC_MANUAL_SCALE, scale));
  a->addWidget(scale, 3, 0, 1, 2);
  a->addWidget(new CToggleBoxZELT("Use log scale", IDC_LOG, axes), 4, 0);
  a->addWidget(kitLabelledField(axes, "Min:", new CEditZELTFloat(IDC_MIN, axes)), 5, 0);
  a->addWidget(kitLabelledField(axes, "Max:", new CEditZELTFloat(IDC_MAX, axes)), 5, 1);
  a->addWidget(kitLabelledField(axes, "Tick interval:", new CEditZELTFloat(IDC_TICK, axes)), 6, 0);
  a->addWidget(kitLabelledField(axes, "Label every Nth tick(s):", new CEditZELTInt(IDC_LABEL_STEP, axes)), 7, 0);
  a->addWidget(kitLabelledField(axes, "Grid every Nth tick(s):", new CEditZELTInt(IDC_GRID_STEP, axes)), 7, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(titles);
  layout->addWidget(sides);
  layout->addWidget(axes);
  layout->addLayout(kitHelpOkCancelRow(this));

  // Qt emits clicked for the user's clicks but not for setChecked, so loading the controls in
  // exchangeSide and exchangeAxis does not run the slots again.
  auto onClick = [this](int id, auto slot) {
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this, slot);
  };
  // The ticks box is in this list too: clicking it leaves both indexes as they are, so the same
  // side and axis are stored and shown again.
  for (int id : {IDC_TOP, IDC_LEFT, IDC_BOTTOM, IDC_RIGHT, IDC_X_AXIS, IDC_Y_AXIS, IDC_SHOW_TICKS})
    onClick(id, [this] { selectionChanged(); });
  for (int id : {IDC_AUTO_SCALE, IDC_MANUAL_SCALE, IDC_LOG}) onClick(id, [this] { enableScaleControls(); });
}

bool CDlgPlotOptions::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  UpdateData(false);
  exchangeSide(false);
  exchangeAxis(false);
  // Comes last because it reads the scale radios and the log box that exchangeAxis has just set.
  enableScaleControls();
  return true;
}

// Covers only the fields that belong to the plot as a whole. The controls that depend on the
// selected side or axis are left to exchangeSide and exchangeAxis, which know the index to use.
void CDlgPlotOptions::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXText(dx, IDC_TITLE1, m_plot.title1);
  DDX_DispAttFont(dx, IDC_TITLE1_FONT, -1, m_plot.title1Font);
  dlgDDXText(dx, IDC_TITLE2, m_plot.title2);
  DDX_DispAttFont(dx, IDC_TITLE2_FONT, -1, m_plot.title2Font);
  DDX_DispAttLine(dx, IDC_AXIS_LINE, -1, m_plot.axisLine);
  DDX_DispAttFont(dx, IDC_NUMBER_FONT, -1, m_plot.numberFont);
  dlgDDXInt(dx, IDC_TICK_SIZE, m_plot.tickSize);
}

// Moves the three display bits between the check boxes and the entry of m_side; the caller must
// not change m_side before saving. Saving touches one bit at a time: flags 7 with the ticks box
// cleared become 7 & ~2 = 5, which keeps axis and numbers.
void CDlgPlotOptions::exchangeSide(bool save) {
  int& flags = m_sideFlags[m_side];
  const int bits[3] = {PLOT_SIDE_AXIS, PLOT_SIDE_TICKS, PLOT_SIDE_NUMBERS};
  const int checks[3] = {IDC_SHOW_AXIS, IDC_SHOW_TICKS, IDC_SHOW_NUMBERS};
  for (int i = 0; i < 3; ++i) {
    auto* check = qobject_cast<QAbstractButton*>(kitDialogItem(this, checks[i]));
    if (save)
      flags = check->isChecked() ? flags | bits[i] : flags & ~bits[i];
    else
      check->setChecked((flags & bits[i]) != 0);
  }
  // Loading also marks the radio of m_side, which gives the dialog its first selection when it
  // opens.
  if (!save)
    for (int i = 0; i < 4; ++i)
      qobject_cast<QAbstractButton*>(kitDialogItem(this, kSideIds[i]))->setChecked(i == m_side);
}

void CDlgPlotOptions::exchangeAxis(bool save) {
  // An exchange object of its own lets this run apart from UpdateData, in either direction, each
  // time the selection changes.
  CDataExchange dx{this, save};
  AxisSettings& axis = m_axes[m_axis];
  dlgDDXText(dx, IDC_AXIS_TITLE, axis.title);
  DDX_DispAttFont(dx, IDC_AXIS_TITLE_FONT, -1, axis.titleFont);
  // The grid line is exchanged together with its display box, whereas the axis line passes -1 in
  // that place.
  DDX_DispAttLine(dx, IDC_GRID_LINE, IDC_SHOW_GRID, axis.grid);
  dlgDDXCheckByte(dx, IDC_LOG, axis.log);
  dlgDDXDouble(dx, IDC_MIN, axis.min, -1);
  dlgDDXDouble(dx, IDC_MAX, axis.max, -1);
  dlgDDXDouble(dx, IDC_TICK, axis.tick, -1);
  dlgDDXInt(dx, IDC_LABEL_STEP, axis.labelStep);
  dlgDDXInt(dx, IDC_GRID_STEP, axis.gridStep);
  auto* automatic = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_AUTO_SCALE));
  if (save) {
    // A record left at "automatic ticks in the given range" keeps that kind of automatic scale.
    axis.scaleMode = !automatic->isChecked() ? PLOT_SCALE_MANUAL
                     : axis.scaleMode == PLOT_SCALE_MANUAL ? PLOT_SCALE_AUTO
                                                            : axis.scaleMode;
    return;
  }
  // Both automatic modes show as "Auto scale". A mode of 2 is stored as 2 again while that radio
  // stays checked, but once manual has been stored the mode is 0, and going back to automatic
  // gives 1.
  automatic->setChecked(axis.scaleMode != PLOT_SCALE_MANUAL);
  qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_MANUAL_SCALE))->setChecked(axis.scaleMode == PLOT_SCALE_MANUAL);
  // The radio exchange works on a local copy, so m_axis changes only in selectionChanged.
  int selected = m_axis;
  dlgDDXRadio(dx, IDC_X_AXIS, selected);
}

// A log axis takes no tick interval, so that field needs both manual scale and the log box
// cleared. Hence the log box is among the controls whose click runs this.
void CDlgPlotOptions::enableScaleControls() {
  const bool manual = dlgIsChecked(this, IDC_MANUAL_SCALE);
  for (int id : {IDC_LOG, IDC_MIN, IDC_MAX, IDC_LABEL_STEP, IDC_GRID_STEP}) dlgEnableItem(this, id, manual);
  dlgEnableItem(this, IDC_TICK, manual && !dlgIsChecked(this, IDC_LOG));
}

void CDlgPlotOptions::selectionChanged() {
  // Must run while m_side still names the side shown so far. On a click from Top to Left the boxes
  // go into entry 0 first, and only then does m_side become 1; the other way round, Top's boxes
  // would overwrite Left's flags.
  exchangeSide(true);
  for (int i = 0; i < 4; ++i)
    if (dlgIsChecked(this, kSideIds[i])) m_side = i;
  exchangeSide(false);
  // The same order holds for the axis: the fields are stored under the old m_axis before it
  // changes.
  exchangeAxis(true);
  m_axis = dlgIsChecked(this, IDC_Y_AXIS) ? 1 : 0;
  exchangeAxis(false);
  // The other axis may have a different scale mode or log setting, so the enabled state is worked
  // out anew.
  enableScaleControls();
}

void CDlgPlotOptions::OnOK() {
  // The side and axis on display have been stored only up to the last selection change, so later
  // edits are collected here.
  exchangeSide(true);
  exchangeAxis(true);
  // When the exchange fails the dialog stays open, and the side and axis settings have not yet
  // been moved into the record.
  if (!UpdateData(true)) return;
  // All four titles are clipped on the way out, which holds the record's limit of 79 characters
  // however long the typed text is.
  m_plot.title1 = plClipTitle(m_plot.title1);
  m_plot.title2 = plClipTitle(m_plot.title2);
  m_plot.topSide = m_sideFlags[0], m_plot.leftSide = m_sideFlags[1];
  m_plot.bottomSide = m_sideFlags[2], m_plot.rightSide = m_sideFlags[3];
  const AxisSettings& x = m_axes[0];
  const AxisSettings& y = m_axes[1];
  m_plot.xTitle = plClipTitle(x.title), m_plot.yTitle = plClipTitle(y.title);
  m_plot.xTitleFont = x.titleFont, m_plot.yTitleFont = y.titleFont;
  m_plot.xGrid = x.grid, m_plot.yGrid = y.grid;
  m_plot.xScaleMode = x.scaleMode, m_plot.yScaleMode = y.scaleMode;
  // The log flag is a byte while the dialog runs, as dlgDDXCheckByte needs, and becomes a bool
  // again here.
  m_plot.xLog = x.log != 0, m_plot.yLog = y.log != 0;
  m_plot.xMin = x.min, m_plot.xMax = x.max, m_plot.xTick = x.tick;
  m_plot.yMin = y.min, m_plot.yMax = y.max, m_plot.yTick = y.tick;
  m_plot.xLabelStep = x.labelStep, m_plot.yLabelStep = y.labelStep;
  m_plot.xGridStep = x.gridStep, m_plot.yGridStep = y.gridStep;
  EndDialog(1);
}

// With any result other than 1 the caller's record is left untouched, since the dialog worked on
// its own copy.
int plEditPlotOptions(plotrec& plot, QWidget* parent) {
  CDlgPlotOptions dialog(plot, parent);
  const int result = dialog.DoModal();
  if (result == 1) plot = dialog.GetPlot();
  return result;
}
