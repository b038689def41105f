#pragma once
// The flow trace of one cross-section layer: its streaks traced and drawn as a gray texture over the
// layer's triangles, into the display list being recorded.
struct trilistrec;

// False when nothing was drawn (no list, no triangles, or a list under a pixel on screen).
bool xsDrawLayerFlowTrace(trilistrec* list);
