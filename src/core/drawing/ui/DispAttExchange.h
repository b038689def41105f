#pragma once
// Dialog data exchange of display attributes: the on flag with a check box, the colour with a
// colour button and, when the button is of the attribute's own button class, the attribute's extra
// values (radius; symbol and size; width and style; fill pattern; font and number format). A control id of -1
// means the control is absent. Saving marks the attribute dirty only when a compared value changed.
#include "core/drawing/DispAtt.h"
#include "uikit/ui/DataExchange.h"

void DDX_DispAtt(CDataExchange& dx, int buttonId, int checkId, EDispAtt& att);
void DDX_DispAttPoint(CDataExchange& dx, int buttonId, int checkId, EDispAttPoint& att);
void DDX_DispAttSymbol(CDataExchange& dx, int buttonId, int checkId, EDispAttSymbol& att);
void DDX_DispAttLine(CDataExchange& dx, int buttonId, int checkId, EDispAttLine& att);
void DDX_DispAttFill(CDataExchange& dx, int buttonId, int checkId, EDispAttFill& att);
void DDX_DispAttFont(CDataExchange& dx, int buttonId, int checkId, EDispAttFontKVX& att);
