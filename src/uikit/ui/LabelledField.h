#pragma once
// A field with its label on the left, as one widget for a dialog's layout.
class QWidget;

QWidget* kitLabelledField(QWidget* parent, const char* text, QWidget* field);
