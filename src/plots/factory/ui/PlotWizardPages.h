#pragma once
// The second pages of the plot wizard that later modules fill in: the sensitivity plot, the flow
// time series and the flow budget. Each is the
// page of its dialog id under the caption "Plot Wizard - Step 2 of 2"; the modules of those plot
// types fill in their controls.
#include "uikit/ui/PropertyPageZELT.h"

class CDlgPlotWizSecondPage : public CPropertyPageZELT {
 public:
  CDlgPlotWizSecondPage(int templateId, QWidget* parent);
};

class CDlgPlotWiz2bSensitivity : public CDlgPlotWizSecondPage {
 public:
  explicit CDlgPlotWiz2bSensitivity(QWidget* parent = nullptr) : CDlgPlotWizSecondPage(4474, parent) {}
};

class CDlgPlotWiz2cFlowTimeseries : public CDlgPlotWizSecondPage {
 public:
  explicit CDlgPlotWiz2cFlowTimeseries(QWidget* parent = nullptr) : CDlgPlotWizSecondPage(4553, parent) {}
};

class CDlgPlotWiz2cFlowBudget : public CDlgPlotWizSecondPage {
 public:
  explicit CDlgPlotWiz2cFlowBudget(QWidget* parent = nullptr) : CDlgPlotWizSecondPage(4492, parent) {}
};
