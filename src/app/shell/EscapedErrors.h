#pragma once
// The report of an exception that reached a boundary of the program's loops (an event handler, the
// application thread's wait): the user is told, the work in hand stops, the project is kept.

// Shows the error in a message box; while such a box is up (a window that fails at every repaint)
// further reports go to the standard error only.
void ReportEscapedError(const char* what);
