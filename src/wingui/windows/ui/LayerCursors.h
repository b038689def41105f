#pragma once
// The cursors of the legacy layer by number (wnCursorNumber). Cursors the platform has come from
// Qt; the tool cursors it lacks are drawn here. Any other number gives the arrow.
#include <QCursor>

QCursor ouLoadCursor(int number);
