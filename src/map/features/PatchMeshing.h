#pragma once
// Whether a feature polygon can be meshed by the Patch method: no inner loops, three or four sides
// (the arcs of its outer loop), and with three sides as many segments on each.
struct fpolyrec;

bool meiCanUsePatch(const fpolyrec* polygon, bool showMessage);
