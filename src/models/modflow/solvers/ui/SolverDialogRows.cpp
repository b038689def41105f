/*
 * Builds the labelled edit rows of the solver dialogs and asks their Reset question. The widgets
 * belong to the dialog passed in, while the returned layout has no parent until the caller adds it
 * to one.
 */
#include "models/modflow/solvers/ui/SolverDialogRows.h"

#include <QHBoxLayout>
#include <QLabel>

#include "base/Messages.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

QHBoxLayout* mfSolverIntRow(QWidget* dialog, const char* label, int id, int minimum, int maximum) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(label, dialog));
  auto* edit = new CEditZELTInt(id, dialog);
  edit->SetIntRange(minimum, maximum);
  row->addWidget(edit);
  return row;
}

QHBoxLayout* mfSolverRealRow(QWidget* dialog, const char* label, int id, int unitsId, double minimum,
                             double maximum) {
  auto* row = new QHBoxLayout;
  // The label goes in first; the SIP dialog relies on finding it as item 0.
  row->addWidget(new QLabel(label, dialog));
  auto* edit = new CEditZELTFloat(id, dialog);
  edit->SetDoubleRange(minimum, maximum);
  row->addWidget(edit);
  if (unitsId != 0) {
    auto* units = new QLabel("(Units)", dialog);
    setKitControlId(units, unitsId);
    row->addWidget(units);
  }
  return row;
}

bool mfSolverResetConfirmed(const char* question) {
  // Starts as false, so a reset needs an explicit OK.
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, question, &ok);
  return ok;
}
