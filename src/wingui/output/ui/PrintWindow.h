#pragma once
// Printing a graphics window: the first time the default printer is taken; then either the
// "Page Setup" sheet is shown or the window's drawing is printed on the layout's printer. A machine
// without a printer has a PDF printer in its place, which asks for the file to write.
#include "wingui/output/PrintWindow.h"
#include "wingui/output/ui/GraphicsOutput.h"

// True when the page set-up was confirmed or the window was printed.
bool drPrintWindow(int number, int item, const drDrawRoutine& draw, bool showPageSetup);

// The system's printers for the layout, or the PDF printer when there is none; the program installs
// it at start.
drPrinterAccess* drQtPrinterAccess();
