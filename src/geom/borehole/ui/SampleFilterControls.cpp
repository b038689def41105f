#include "geom/borehole/ui/SampleFilterControls.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <algorithm>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"

std::vector<QAbstractButton*> bhAddSampleFilterControls(QGridLayout* grid, QWidget* parent,
                                                        const SampleFilterControlIds& ids,
                                                        const char* maximumDeviationLabel) {
  const std::vector<QAbstractButton*> buttons = {
      new CRadioButtonZELT("Reduce by averaging points", ids.averaging, parent),
      new CRadioButtonZELT("Reduce by skipping points", ids.skipping, parent),
      new CRadioButtonZELT("Reduce using deviations", ids.deviations, parent),
      new CToggleBoxZELT("Remove small angle deviations", ids.angleDeviations, parent),
      new CToggleBoxZELT("Remove small value deviations", ids.valueDeviations, parent)};
  QWidget* rows[] = {buttons[0],
                     kitLabelledField(parent, "Num points to average:", new CEditZELTInt(ids.pointsToAverage, parent)),
                     buttons[1],
                     kitLabelledField(parent, "Num points to skip:", new CEditZELTInt(ids.pointsToSkip, parent)),
                     buttons[2],
                     buttons[3],
                     kitLabelledField(parent, "Minimum angle dev.:", new CEditZELTFloat(ids.minimumAngle, parent)),
                     buttons[4],
                     kitLabelledField(parent, maximumDeviationLabel, new CEditZELTFloat(ids.maximumDeviation, parent))};
  const int first = grid->rowCount();
  for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) grid->addWidget(rows[r], first + r, 0);
  return buttons;
}

void bhEnableSampleFilterControls(QWidget* dialog, const SampleFilterControlIds& ids, bool active) {
  for (int id : {ids.pointsToAverage, ids.pointsToSkip, ids.angleDeviations, ids.minimumAngle, ids.valueDeviations,
                 ids.maximumDeviation})
    dlgEnableItem(dialog, id, false);
  if (!active) return;
  if (dlgIsChecked(dialog, ids.averaging)) {
    dlgEnableItem(dialog, ids.pointsToAverage, true);
  } else if (dlgIsChecked(dialog, ids.skipping)) {
    dlgEnableItem(dialog, ids.pointsToSkip, true);
  } else if (dlgIsChecked(dialog, ids.deviations)) {
    dlgEnableItem(dialog, ids.angleDeviations, true);
    dlgEnableItem(dialog, ids.valueDeviations, true);
    dlgEnableItem(dialog, ids.minimumAngle, dlgIsChecked(dialog, ids.angleDeviations));
    dlgEnableItem(dialog, ids.maximumDeviation, dlgIsChecked(dialog, ids.valueDeviations));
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
  method = std::clamp(method, 0, 2);
  const int radios[] = {ids.averaging, ids.skipping, ids.deviations};
  for (int m = 0; m < 3; ++m) {
    auto* radio = qobject_cast<QAbstractButton*>(kitDialogItem(dx.dialog, radios[m]));
    if (!radio) continue;
    if (dx.m_bSaveAndValidate && radio->isChecked()) method = m;
    if (!dx.m_bSaveAndValidate) radio->setChecked(m == method);
  }
}
