#include "models/mt3d/ui/CDlgMtInitTimeSteps.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum { IDD_INIT_TIME_STEPS = 131, IDC_INITIAL = 3, IDC_BIAS = 27, IDC_MAX_STEP = 5, IDC_MAX_TIME = 6 };

}  // namespace

CDlgMtInitTimeSteps::CDlgMtInitTimeSteps(const mttimegeneration& values, QWidget* parent)
    : CDialogZELT(IDD_INIT_TIME_STEPS, parent), settings(values) {
  setWindowTitle("Initialize Time Steps");
  auto* fields = new QGridLayout;
  int row = 0;
  for (auto [id, label] : {std::pair{IDC_INITIAL, "Initial time step size:"}, {IDC_BIAS, "Bias:"},
                           {IDC_MAX_STEP, "Maximum time step size:"}, {IDC_MAX_TIME, "Maximum simulation time:"}}) {
    fields->addWidget(new QLabel(label, this), row, 0);
    fields->addWidget(new CEditZELTFloat(id, this), row++, 1);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(kitOkCancelRow(this));
}

void CDlgMtInitTimeSteps::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_INITIAL, settings.initialStep, -1);
  dlgDDXDouble(dx, IDC_BIAS, settings.bias, -1);
  dlgDDXDouble(dx, IDC_MAX_STEP, settings.maxStep, -1);
  dlgDDXDouble(dx, IDC_MAX_TIME, settings.maxTime, -1);
}

void CDlgMtInitTimeSteps::OnOK() {
  if (!UpdateData(true)) return;
  int type = MSG_ERROR;
  if (const char* refusal = mtTimeGenerationRefusal(settings, type)) {
    utMessage(type, refusal);
    return;
  }
  times = mtGenerateTimes(settings);
  CDialogZELT::OnOK();
}
