#pragma once
// Display > Plot Wizard... and its tool-bar button: the wizard that makes a new plot.
void registerPlotCommands();
void removePlotCommands();
