#pragma once
// Moving and activating the program's windows.
class QWidget;

// Moves the window to the centre of its screen's desktop.
void ouCentreWindow(QWidget* window);
// Moves the window to a position in the main window's client area (see WindowPlacement.h).
void ouPlaceWindow(int position, QWidget* window);
// With on 0 forgets the modal partner. Otherwise remembers the window as modal partner when asked,
// brings it to the top and activates it (an MDI child through its MDI area).
void ouActivateWindow(int on, QWidget* window, bool modalPartner);
// The remembered modal partner, or null.
QWidget* ouModalPartner();
