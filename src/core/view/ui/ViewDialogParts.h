#pragma once
// The button row of the view dialogs: OK, Cancel and Help... (id 56565, handled by the base).
class QHBoxLayout;
class QWidget;

QHBoxLayout* viewDialogButtonRow(QWidget* dialog);
