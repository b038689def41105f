/*
 * Shows a box of radio buttons per index direction and keeps the choice in six public integers.
 * writeControls copies the integers to the buttons and readControls copies them back. An axis
 * click runs both, with fdiPickOrientationAxis settling the three axes in between, so the integers
 * can change before OK and count as a result just when the dialog was accepted.
 */
#include "app/grid/ui/CDlgGridOrientation.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "geom/grid/GridOrientationChoice.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"

namespace {

enum { IDD_GRID_ORIENTATION = 1276 };
// Per direction: the group box, Increase, Decrease, then X, Y, Z.
constexpr int kIds[3][6] = {{222, 252, 253, 261, 262, 263}, {231, 255, 256, 265, 266, 267}, {242, 258, 259, 269, 270, 271}};
const char* const kTitles[3] = {"I-Direction", "J-Direction", "K-Direction"};

}  // namespace

CDlgGridOrientation::CDlgGridOrientation(int iAxis, int iDec, int jAxis, int jDec, int kAxis, int kDec, bool twoD,
                                         QWidget* parent)
    : CDialogZELT(IDD_GRID_ORIENTATION, parent),
      iAxisIndex(iAxis), iDecrease(iDec), jAxisIndex(jAxis), jDecrease(jDec), kAxisIndex(kAxis), kDecrease(kDec),
      is2D(twoD ? 1 : 0) {
  setWindowTitle("Grid Orientation");
  auto* columns = new QHBoxLayout;
  for (int d = 0; d < 3; ++d) {
    Direction& dir = m_directions[d];
    auto* box = new QGroupBox(kTitles[d], this);
    auto* layout = new QVBoxLayout(box);
    dir.increase = new CRadioButtonZELT("Increase", kIds[d][1], box);
    dir.decrease = new CRadioButtonZELT("Decrease", kIds[d][2], box);
    // Radio buttons with one parent exclude each other in Qt, so sense and axis need a group each;
    // otherwise choosing an axis would clear Increase or Decrease.
    auto* sense = new QButtonGroup(box);
    sense->addButton(dir.increase);
    sense->addButton(dir.decrease);
    layout->addWidget(dir.increase);
    layout->addWidget(dir.decrease);
    auto* axes = new QButtonGroup(box);
    const char* names[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
      dir.axes[a] = new CRadioButtonZELT(names[a], kIds[d][3 + a], box);
      axes->addButton(dir.axes[a]);
      layout->addWidget(dir.axes[a]);
      // The clicked signal comes from the user and not from setChecked, so writeControls does not
      // lead back into onAxis.
      connect(dir.axes[a], &QRadioButton::clicked, this, [this, d, a] { onAxis(d, a); });
    }
    columns->addWidget(box);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(kitHelpOkCancelRow(this));
}

int* CDlgGridOrientation::axisField(int d) { return d == 0 ? &iAxisIndex : d == 1 ? &jAxisIndex : &kAxisIndex; }
int* CDlgGridOrientation::decreaseField(int d) { return d == 0 ? &iDecrease : d == 1 ? &jDecrease : &kDecrease; }

bool CDlgGridOrientation::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  writeControls();
  if (is2D) {
    m_directions[0].axes[2]->setEnabled(false);
    m_directions[1].axes[2]->setEnabled(false);
    Direction& k = m_directions[2];
    for (CRadioButtonZELT* b : {k.increase, k.decrease, k.axes[0], k.axes[1], k.axes[2]}) b->setEnabled(false);
  }
  return true;
}

void CDlgGridOrientation::writeControls() {
  for (int d = 0; d < 3; ++d) {
    Direction& dir = m_directions[d];
    const int axis = *axisField(d);
    // Qt ignores unchecking the checked button of an exclusive group; it is cleared when the
    // matching one is checked. An axis outside 0 to 2 would therefore leave the former choice
    // standing.
    for (int a = 0; a < 3; ++a) dir.axes[a]->setChecked(a == axis);
    dir.decrease->setChecked(*decreaseField(d) != 0);
    dir.increase->setChecked(*decreaseField(d) == 0);
  }
}

void CDlgGridOrientation::readControls() {
  for (int d = 0; d < 3; ++d) {
    const Direction& dir = m_directions[d];
    for (int a = 0; a < 3; ++a)
      if (dir.axes[a]->isChecked()) *axisField(d) = a;
    *decreaseField(d) = dir.decrease->isChecked() ? 1 : 0;
  }
}

void CDlgGridOrientation::onAxis(int direction, int axis) {
  int axes[3] = {iAxisIndex, jAxisIndex, kAxisIndex};  // as last shown: the direction's previous axis
  // Overwrites the fields with the raw clicks, so the copy above must come first. With X, Y, Z
  // shown and Y clicked for I, the fields become 1, 1, 2 while axes still holds 0, 1, 2.
  readControls();
  fdiPickOrientationAxis(axes, direction, axis);
  iAxisIndex = axes[0], jAxisIndex = axes[1], kAxisIndex = axes[2];
  writeControls();
}

// Increase and Decrease have no click handler, so a last change to them reaches the fields here.
void CDlgGridOrientation::OnOK() {
  readControls();
  CDialogZELT::OnOK();
}
