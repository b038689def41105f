/*
 * Lays out the dialog for one plot axis and moves values between its controls and m_axis, a copy
 * of the axis passed in. The constructor only builds the controls and connects the check boxes;
 * OnInitDialog then loads the values and sets the enabled states. DoDataExchange serves both
 * directions with one list of calls, translating radio button positions to the axis's own codes.
 * EnableControls works from the check boxes on screen rather than from m_axis, which may hold
 * older values between exchanges.
 */
#include "display/ui/DlgAxisDisplay.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/drawing/ui/DispAttExchange.h"
#include "display/ui/ColorButtonLineWOStyle.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

// Each radio group is exchanged by its lowest id, so the ids within a group must stay consecutive,
// and their order fixes the positions that DoDataExchange translates.
enum {
  IDD_AXIS_DISPLAY = 4525,
  IDC_DISPLAY_AXIS = 22,
  IDC_AXIS_LINE = 5, IDC_AXIS_LINE_COLOR = 3034,
  IDC_AXIS_LABEL = 2176, IDC_AXIS_LABEL_COLOR = 2175, IDC_LABEL_TEXT = 2822,
  IDC_LABEL_SIZE_GIVEN = 2005, IDC_LABEL_SIZE = 2823, IDC_PARALLEL = 2956, IDC_PERPENDICULAR = 2955,
  IDC_TICKS = 6, IDC_TICKS_COLOR = 3036, IDC_TICK_LENGTH_GIVEN = 2007, IDC_TICK_LENGTH = 2824,
  IDC_OUTSIDE = 2953, IDC_INSIDE = 2952, IDC_CROSS = 2954,
  IDC_NUMBERS = 242, IDC_NUMBERS_COLOR = 2063, IDC_NUMBER_SIZE_GIVEN = 2006, IDC_NUMBER_SIZE = 2825,
};

// Takes a bool through the byte that dlgDDXCheckByte works on. When loading, the value comes back
// as it went in; when saving, any non-zero byte becomes true.
void exchangeCheck(CDataExchange& dx, int id, bool& value) {
  unsigned char byte = value ? 1 : 0;
  dlgDDXCheckByte(dx, id, byte);
  value = byte != 0;
}

}  // namespace

CDlgAxisDisplay::CDlgAxisDisplay(const plotaxisrec& axis, QWidget* parent)
    : CDialogZELT(IDD_AXIS_DISPLAY, parent),
      m_axis(axis),
      m_lineButton(new CColorButtonLineWOStyle(IDC_AXIS_LINE_COLOR, this)),
      m_ticksButton(new CColorButtonLineWOStyle(IDC_TICKS_COLOR, this)),
      m_labelButton(new CColorButton(IDC_AXIS_LABEL_COLOR, this)),
      m_numbersButton(new CColorButton(IDC_NUMBERS_COLOR, this)) {
  setWindowTitle("Axes Display");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CToggleBoxZELT("Display axis", IDC_DISPLAY_AXIS, this));

  auto* grid = new QGridLayout;
  grid->addWidget(new CToggleBoxZELT("Display axis line:", IDC_AXIS_LINE, this), 0, 0);
  grid->addWidget(m_lineButton, 0, 1);
  grid->addWidget(new CToggleBoxZELT("Display axis label", IDC_AXIS_LABEL, this), 1, 0);
  grid->addWidget(m_labelButton, 1, 1);
  grid->addWidget(new QLabel("Axis label:", this), 2, 0);
  grid->addWidget(new CEditZELT(IDC_LABEL_TEXT, this), 2, 1);
  grid->addWidget(new CToggleBoxZELT("Autosize label:", IDC_LABEL_SIZE_GIVEN, this), 3, 0);
  grid->addWidget(new CEditZELTFloat(IDC_LABEL_SIZE, this), 3, 1);
  grid->addWidget(new CRadioButtonZELT("Parallel to axis", IDC_PARALLEL, this), 4, 0);
  grid->addWidget(new CRadioButtonZELT("Perpendicular to axis", IDC_PERPENDICULAR, this), 4, 1);
  grid->addWidget(new CToggleBoxZELT("Display ticks", IDC_TICKS, this), 5, 0);
  grid->addWidget(m_ticksButton, 5, 1);
  grid->addWidget(new CToggleBoxZELT("Autosize ticks", IDC_TICK_LENGTH_GIVEN, this), 6, 0);
  grid->addWidget(new CEditZELTFloat(IDC_TICK_LENGTH, this), 6, 1);
  // Qt makes radio buttons with the same parent exclude one another. The tick styles therefore get
  // a parent of their own; sharing the dialog with the orientation buttons, a choice of "Inside"
  // would clear "Parallel to axis".
  auto* styles = new QGroupBox(this);
  auto* styleRow = new QHBoxLayout(styles);
  styleRow->addWidget(new CRadioButtonZELT("Outside", IDC_OUTSIDE, styles));
  styleRow->addWidget(new CRadioButtonZELT("Inside", IDC_INSIDE, styles));
  styleRow->addWidget(new CRadioButtonZELT("Cross", IDC_CROSS, styles));
  grid->addWidget(styles, 7, 0, 1, 2);
  grid->addWidget(new CToggleBoxZELT("Display numbers", IDC_NUMBERS, this), 8, 0);
  grid->addWidget(m_numbersButton, 8, 1);
  grid->addWidget(new CToggleBoxZELT("Autosize numbers:", IDC_NUMBER_SIZE_GIVEN, this), 9, 0);
  grid->addWidget(new CEditZELTFloat(IDC_NUMBER_SIZE, this), 9, 1);
  layout->addLayout(grid);
  layout->addLayout(kitOkCancelRow(this));

  // These are the boxes on which the enabling of other controls depends. They are looked up by id,
  // so the loop has to follow the creation of the widgets.
  for (int id : {IDC_DISPLAY_AXIS, IDC_AXIS_LINE, IDC_AXIS_LABEL, IDC_LABEL_SIZE_GIVEN, IDC_TICKS,
                 IDC_TICK_LENGTH_GIVEN, IDC_NUMBERS, IDC_NUMBER_SIZE_GIVEN}) {
    auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(this, id));
    connect(box, &QAbstractButton::clicked, this, [this] { EnableControls(); });
  }
}

bool CDlgAxisDisplay::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  UpdateData(false);
  // Has to follow UpdateData(false), because it reads the check boxes that the exchange has just
  // set.
  EnableControls();
  return true;
}

void CDlgAxisDisplay::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  exchangeCheck(dx, IDC_DISPLAY_AXIS, m_axis.displayed);
  // The check box's id goes along with the colour button's, which is why the line, label, ticks
  // and numbers boxes have no exchangeCheck of their own.
  DDX_DispAttLine(dx, IDC_AXIS_LINE_COLOR, IDC_AXIS_LINE, m_axis.line);
  DDX_DispAtt(dx, IDC_AXIS_LABEL_COLOR, IDC_AXIS_LABEL, m_axis.labelAtt);
  dlgDDXText(dx, IDC_LABEL_TEXT, m_axis.label);
  exchangeCheck(dx, IDC_LABEL_SIZE_GIVEN, m_axis.labelSizeGiven);
  dlgDDXDouble(dx, IDC_LABEL_SIZE, m_axis.labelSize, -1);
  // The radio buttons run perpendicular (2955) before parallel (2956).
  int orientation = m_axis.labelOrientation == 0 ? 1 : 0;
  dlgDDXRadio(dx, IDC_PERPENDICULAR, orientation);
  // Undoes the swap above. An orientation of 1 loads as position 0, "Perpendicular to axis", and
  // is stored as 1 again; 0 loads as position 1 and returns as 0.
  m_axis.labelOrientation = orientation == 0 ? 1 : 0;
  DDX_DispAttLine(dx, IDC_TICKS_COLOR, IDC_TICKS, m_axis.ticks);
  exchangeCheck(dx, IDC_TICK_LENGTH_GIVEN, m_axis.tickLengthGiven);
  dlgDDXDouble(dx, IDC_TICK_LENGTH, m_axis.tickLength, -1);
  // Inside (2952), outside (2953), cross (2954), in a box of their own; the orientation's radios follow at 2955.
  int style = m_axis.tickStyle == kTicksInside ? 0 : m_axis.tickStyle == kTicksOutside ? 1 : 2;
  dlgDDXRadio(dx, IDC_INSIDE, style);
  // The inverse of the mapping above: position 1 gives kTicksOutside, and a position other than 0
  // or 1 gives kTicksCross.
  m_axis.tickStyle = style == 0 ? kTicksInside : style == 1 ? kTicksOutside : kTicksCross;
  DDX_DispAtt(dx, IDC_NUMBERS_COLOR, IDC_NUMBERS, m_axis.numbersAtt);
  exchangeCheck(dx, IDC_NUMBER_SIZE_GIVEN, m_axis.numberSizeGiven);
  dlgDDXDouble(dx, IDC_NUMBER_SIZE, m_axis.numberSize, -1);
}

void CDlgAxisDisplay::EnableControls() {
  const bool axis = dlgIsChecked(this, IDC_DISPLAY_AXIS);
  // Enables a part's check box by the axis switch alone, and its dependent controls only if that
  // box is checked too. The result is returned so that a size edit can add a condition of its own.
  auto part = [&](int box, std::initializer_list<int> ids) {
    dlgEnableItem(this, box, axis);
    const bool on = axis && dlgIsChecked(this, box);
    for (int id : ids) dlgEnableItem(this, id, on);
    return on;
  };
  part(IDC_AXIS_LINE, {IDC_AXIS_LINE_COLOR});
  const bool label = part(IDC_AXIS_LABEL, {IDC_AXIS_LABEL_COLOR, IDC_LABEL_TEXT, IDC_LABEL_SIZE_GIVEN, IDC_PARALLEL,
                                           IDC_PERPENDICULAR});
  dlgEnableItem(this, IDC_LABEL_SIZE, label && dlgIsChecked(this, IDC_LABEL_SIZE_GIVEN));
  const bool ticks = part(IDC_TICKS, {IDC_TICKS_COLOR, IDC_TICK_LENGTH_GIVEN, IDC_OUTSIDE, IDC_INSIDE, IDC_CROSS});
  dlgEnableItem(this, IDC_TICK_LENGTH, ticks && dlgIsChecked(this, IDC_TICK_LENGTH_GIVEN));
  const bool numbers = part(IDC_NUMBERS, {IDC_NUMBERS_COLOR, IDC_NUMBER_SIZE_GIVEN});
  dlgEnableItem(this, IDC_NUMBER_SIZE, numbers && dlgIsChecked(this, IDC_NUMBER_SIZE_GIVEN));
}
