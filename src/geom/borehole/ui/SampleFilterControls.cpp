/*
 * Creates one set of filter controls for whichever dialog passes its ids, then ranges, enables and
 * exchanges them. bhAddSampleFilterControls makes the widgets; the other functions hold no
 * pointers and look each control up by id in the dialog, so they must run after it. Nothing is
 * remembered between calls: the checked buttons decide what is enabled, and the options record
 * carries the values in and out. The two count fields start with a one-value arrow range and
 * become usable once bhSetSampleFilterCountRanges knows the borehole's points.
 */
#include "geom/borehole/ui/SampleFilterControls.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

// The edit with its arrows on one row; both in one holder, so that each finds the other.
QWidget* sampleFilterEditWithSpin(QWidget* parent, CEditZELTFloat* edit, int spinId, int low, int high,
                                  const std::function<void()>& onStep) {
  auto* holder = new QWidget(parent);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // The caller created the edit under the dialog's parent. It has to move into the holder before
  // the pairing below, which is given only the holder and the two ids.
  edit->setParent(holder);
  auto* spin = new CSpinButtonCtrlZELT(spinId, holder);
  spin->SetRange(low, high);
  row->addWidget(edit);
  row->addWidget(spin);
  dlgPairControls(holder, kitControlId(edit), spinId);
  // The arrows step the position first; the edit then shows it.
  for (QToolButton* arrow : spin->findChildren<QToolButton*>())
    QObject::connect(arrow, &QToolButton::clicked, holder, [onStep] {
      // The lambda keeps its own copy of onStep, so the caller's object may be gone by the time of
      // a click. An empty function is skipped, because calling it would throw
      // std::bad_function_call.
      if (onStep) onStep();
    });
  return holder;
}

}  // namespace

std::vector<QAbstractButton*> bhAddSampleFilterControls(QGridLayout* grid, QWidget* parent,
                                                        const SampleFilterControlIds& ids,
                                                        const char* maximumDeviationLabel,
                                                        const std::function<void()>& onStep) {
  // The order is part of the result: the three methods first, then the angle switch and the value
  // switch. The rows below also pick the buttons by these positions.
  const std::vector<QAbstractButton*> buttons = {
      new CRadioButtonZELT("Reduce by averaging points", ids.averaging, parent),
      new CRadioButtonZELT("Reduce by skipping points", ids.skipping, parent),
      new CRadioButtonZELT("Reduce using deviations", ids.deviations, parent),
      new CToggleBoxZELT("Remove small angle deviations", ids.angleDeviations, parent),
      new CToggleBoxZELT("Remove small value deviations", ids.valueDeviations, parent)};
  auto* angle = new CEditZELTFloat(ids.minimumAngle, parent);
  angle->SetDoubleRange(0, 180);
  auto* deviation = new CEditZELTFloat(ids.maximumDeviation, parent);
  deviation->SetDoubleRange(0, 100);
  const auto field = [&](const char* label, CEditZELTFloat* edit, int spinId, int low, int high) {
    return kitLabelledField(parent, label, sampleFilterEditWithSpin(parent, edit, spinId, low, high, onStep));
  };
  auto* average = new CEditZELTInt(ids.pointsToAverage, parent);
  auto* skip = new CEditZELTInt(ids.pointsToSkip, parent);
  // Each button stands directly above the field it governs. The ranges 1 to 1 and 0 to 0 are
  // placeholders, since the number of points is not known here.
  QWidget* rows[] = {buttons[0],
                     field("Num points to average:", average, ids.averageSpin, 1, 1),
                     buttons[1],
                     field("Num points to skip:", skip, ids.skipSpin, 0, 0),
                     buttons[2],
                     buttons[3],
                     field("Minimum angle dev.:", angle, ids.angleSpin, 0, 180),
                     buttons[4],
                     field(maximumDeviationLabel, deviation, ids.deviationSpin, 0, 100)};
  // The nine rows go below whatever the grid already holds: with a rowCount of 4 they take rows 4
  // to 12.
  const int first = grid->rowCount();
  for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) grid->addWidget(rows[r], first + r, 0);
  return buttons;
}

void bhSetSampleFilterCountRanges(QWidget* dialog, const SampleFilterControlIds& ids, int count) {
  // A borehole without points is treated as having one, so that no range is reversed: count 0
  // gives 1 to 1 and 0 to 0, count 25 gives 1 to 25 and 0 to 24. The casts below are unchecked, so
  // each id must name a control of exactly that kind in the dialog.
  const int most = std::max(1, count);
  static_cast<CEditZELTInt*>(kitDialogItem(dialog, ids.pointsToAverage))->SetIntRange(1, most);
  static_cast<CSpinButtonCtrlZELT*>(kitDialogItem(dialog, ids.averageSpin))->SetRange(1, most);
  static_cast<CEditZELTInt*>(kitDialogItem(dialog, ids.pointsToSkip))->SetIntRange(0, most - 1);
  static_cast<CSpinButtonCtrlZELT*>(kitDialogItem(dialog, ids.skipSpin))->SetRange(0, most - 1);
}

void bhEnableSampleFilterControls(QWidget* dialog, const SampleFilterControlIds& ids, bool active) {
  const auto enable = [dialog](std::initializer_list<int> controls, bool on) {
    for (int id : controls) dlgEnableItem(dialog, id, on);
  };
  // Everything goes off first, so the branches below only have to switch on what the checked
  // method uses, and nothing stays enabled from the method chosen before.
  enable({ids.pointsToAverage, ids.averageSpin, ids.pointsToSkip, ids.skipSpin, ids.angleDeviations, ids.minimumAngle,
          ids.angleSpin, ids.valueDeviations, ids.maximumDeviation, ids.deviationSpin},
         false);
  if (!active) return;
  if (dlgIsChecked(dialog, ids.averaging)) {
    enable({ids.pointsToAverage, ids.averageSpin}, true);
  } else if (dlgIsChecked(dialog, ids.skipping)) {
    enable({ids.pointsToSkip, ids.skipSpin}, true);
  } else if (dlgIsChecked(dialog, ids.deviations)) {
    enable({ids.angleDeviations, ids.valueDeviations}, true);
    // A limit needs both the method and its own switch. With deviations checked, the angle switch
    // on and the value switch off, the angle edit and its arrows are enabled while the value limit
    // stays grey.
    enable({ids.minimumAngle, ids.angleSpin}, dlgIsChecked(dialog, ids.angleDeviations));
    enable({ids.maximumDeviation, ids.deviationSpin}, dlgIsChecked(dialog, ids.valueDeviations));
  }
}

void bhExchangeSampleFilterOptions(CDataExchange& dx, const SampleFilterControlIds& ids, bhfilteroptsrec& options) {
  dlgDDXInt(dx, ids.pointsToAverage, options.pointsToAverage);
  dlgDDXInt(dx, ids.pointsToSkip, options.pointsToSkip);
  dlgDDXDouble(dx, ids.minimumAngle, options.angle, -1);
  dlgDDXDouble(dx, ids.maximumDeviation, options.percent, -1);
  dlgDDXCheckByte(dx, ids.angleDeviations, options.angleMode);
  dlgDDXCheckByte(dx, ids.valueDeviations, options.valueFilter);
  int& method = options.method;
  // A stored method outside the three, such as 5, becomes 2, so that loading always has a button
  // to check. On saving it also keeps the value valid when no button is checked, as method is then
  // not assigned below.
  method = std::clamp(method, 0, 2);
  const int radios[] = {ids.averaging, ids.skipping, ids.deviations};
  for (int m = 0; m < 3; ++m) {
    auto* radio = qobject_cast<QAbstractButton*>(kitDialogItem(dx.dialog, radios[m]));
    if (!radio) continue;
    // Saving reads the checked button into method and loading does the reverse. Going through the
    // ids one by one, and not by an offset from the first, is what lets them be scattered.
    if (dx.m_bSaveAndValidate && radio->isChecked()) method = m;
    if (!dx.m_bSaveAndValidate) radio->setChecked(m == method);
  }
}
