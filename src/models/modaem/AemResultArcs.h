#pragma once
// MODAEM results turned into map data: a new coverage each time, the map left as it was.
// "MODAEM Pathlines": one arc per path of the backward set, then of the forward set; nothing
// without particles.
void aemPathlinesToArcs();
// "MODAEM Contours": one arc per contour line the background mesh holds, each point at its
// line's value; nothing while the mesh holds no contour lines.
void aemContoursToArcs();
