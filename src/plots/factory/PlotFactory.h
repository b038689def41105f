#pragma once
// Type names to plots: a plot in a new plot window, or in a control of a dialog. One table of the
// sixteen type names gives each its chart kind; the classes that later modules define register
// their constructors under their names, and until one does its name makes a plain plot of its kind.
#include <functional>
#include <memory>
#include <string>

#include "plots/widget/EPlot.h"

// The constructors of a plot class: in a plot window, and in the control of a dialog (whose
// parent window is the dialog's). Both get the kind and the type name of the table row.
struct plPlotClass {
  std::function<EPlot*(int kind, const std::string& typeName, const std::string& title)> inWindow;
  std::function<std::unique_ptr<EPlot>(int kind, const std::string& typeName, const std::string& title,
                                       int controlId, void* hostWindow)>
      inDialog;
};
// Registers (or, with empty constructors, removes) the class made for a type name of the table.
void plRegisterPlotClass(const std::string& typeName, plPlotClass make);
// The chart kind of a type name: 300 for "Plot Summary", "Plot Bar" and "Plot Sensitivity", 304
// for every other (exact, case-sensitive names).
int plPlotKindOf(const std::string& typeName);

// A plot of the type in a new plot window, owned by the window (closing it deletes the plot); an
// empty title lets the plot number its own. Null when no chart could be made.
EPlot* NewPlotWindowByType(const std::string& typeName, const std::string& title, void* owner = nullptr,
                           bool keepLayout = false);
// A plot of the type in the control controlId of the dialog (the plot's id is the control id);
// the caller owns it. The dialog template id only names the dialog.
std::unique_ptr<EPlot> NewPlotByType(const std::string& typeName, const std::string& title, int controlId,
                                     int dialogId, void* hostWindow);
