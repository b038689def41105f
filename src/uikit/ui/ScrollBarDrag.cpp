/*
 * A size grip that sets the diagonal sizing cursor when constructed.
 */
#include "uikit/ui/ScrollBarDrag.h"

CScrollBarDrag::CScrollBarDrag(QWidget* parent) : QSizeGrip(parent) { setCursor(Qt::SizeFDiagCursor); }
