#pragma once
// Selecting a range of an edit control's text.
class QWidget;

// Selects the characters from start up to end in a line or text edit; a multi-line edit also
// scrolls the caret into view when scroll is set. Other widgets are left alone.
void ouSelectEditText(QWidget* edit, int start, int end, bool scroll);
