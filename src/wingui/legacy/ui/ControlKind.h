#pragma once
// The kind of a control window, told by the window class its widget is named after.
class QWidget;

// "Button" 0, "Edit" 1 (7 when editAsSeven), "Static" 2, "ListBox" 3, "ComboBox" 4, "ComboLBox" 5,
// "ScrollBar" 6, in any case of letters; -1 for another class and for no window.
int wnControlKind(const QWidget* control, bool editAsSeven);
