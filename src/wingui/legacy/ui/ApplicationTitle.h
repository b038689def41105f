#pragma once
// The main window's first title and the layer's help file, from the program's information.
class QWidget;

// Sets the help file and gives the main window (none: no window) its first title.
void wnSetApplicationTitle(QWidget* mainWindow);
