/*
 * Lets the user type four settings and turns them into a list of times on OK. DoDataExchange ties
 * the fields to settings, and OnOK reads them, has them checked and only then fills times, so a
 * refused entry leaves times as it was.
 */
#include "models/mt3d/ui/CDlgMtInitTimeSteps.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_INIT_TIME_STEPS = 131, IDC_INITIAL = 3, IDC_BIAS = 27, IDC_MAX_STEP = 5, IDC_MAX_TIME = 6 };
// The kit shows the model's time unit in these labels; the bias has none.
enum { IDC_INITIAL_UNITS = 20050, IDC_MAX_STEP_UNITS = 20051, IDC_MAX_TIME_UNITS = 20052 };

}  // namespace

CDlgMtInitTimeSteps::CDlgMtInitTimeSteps(const mttimegeneration& values, QWidget* parent)
    : CDialogZELT(IDD_INIT_TIME_STEPS, parent), settings(values) {
  setWindowTitle("Initialize Time Steps");
  auto* fields = new QGridLayout;
  int row = 0;
  struct Field {
    int id;
    const char* label;
    int units;
  };
  for (const Field& field : {Field{IDC_INITIAL, "Initial time step size:", IDC_INITIAL_UNITS},
                             Field{IDC_BIAS, "Bias:", 0},
                             Field{IDC_MAX_STEP, "Maximum time step size:", IDC_MAX_STEP_UNITS},
                             Field{IDC_MAX_TIME, "Maximum simulation time:", IDC_MAX_TIME_UNITS}}) {
    fields->addWidget(new QLabel(field.label, this), row, 0);
    fields->addWidget(new CEditZELTFloat(field.id, this), row, 1);
    // The bias has units 0 and so gets no label in the third column; the other three get one with
    // its own control id.
    if (field.units) {
      auto* units = new QLabel("Units", this);
      setKitControlId(units, field.units);
      fields->addWidget(units, row, 2);
    }
    ++row;
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(kitOkCancelRow(this));
}

// OnOK depends on this exchange, run by UpdateData, to bring the typed numbers into settings
// before they are checked.
void CDlgMtInitTimeSteps::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_INITIAL, settings.initialStep, -1);
  dlgDDXDouble(dx, IDC_BIAS, settings.bias, -1);
  dlgDDXDouble(dx, IDC_MAX_STEP, settings.maxStep, -1);
  dlgDDXDouble(dx, IDC_MAX_TIME, settings.maxTime, -1);
}

void CDlgMtInitTimeSteps::OnOK() {
  if (!UpdateData(true)) return;
  // The check is handed type along with the settings, and its value afterwards selects the kind of
  // message; MSG_ERROR is the starting value. A null result means the settings are accepted.
  int type = MSG_ERROR;
  if (const char* refusal = mtTimeGenerationRefusal(settings, type)) {
    utMessage(type, refusal);
    return;
  }
  times = mtGenerateTimes(settings);
  CDialogZELT::OnOK();
}
