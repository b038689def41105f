#pragma once
// The program's CAD drawing: what Display > Convert to CAD records, one layer per display list.
class dxDrawing;

// True when the drawing holds any layer or entity.
bool dxHaveCADData();
void dxDeleteCADData();
dxDrawing& dxGetCADData();
