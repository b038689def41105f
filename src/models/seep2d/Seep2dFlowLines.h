#pragma once
// The SEEP2D flow lines: contours of the solution's flow-line dataset, drawn over the total-head
// contours of the 2D mesh with an interval that makes the two a net of squares in the base material.
class EContourOptions;

// F / N: the flow range over the number of flow channels N = Q / (dh x sqrt(k1 x k2)), with dh the
// head drop between the head contours (their range over their number plus one); 0 when that gives no
// channel.
double spFlowLineInterval(const EContourOptions& heads, double totalFlowRate, double k1, double k2, double flowRange);
// Draws the flow lines when they are available: a flow-line dataset, a base material whose k1 and k2
// are not 0 (either 0 switches the flow lines off), the flow lines on and the total head shown.
// Sets drawn when it draws; the mesh shows its own dataset and contours again afterwards. True when
// Escape stopped the contouring.
bool dpDrawSeep2dFlowLines(bool& drawn);
// The list "Seep2d_FlowLines" into the scene's SEEP2D flow-line step, built again whenever the 2D mesh
// shows another dataset and whenever the contours are marked for rebuilding or their lists dropped.
void spInstallSeep2DFlowLines();
