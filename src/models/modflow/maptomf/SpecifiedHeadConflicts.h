#pragma once
// Cells that took specified heads from several features keep one consistent head: the entries of
// points win over those of arcs, arcs over polygons; the pieces of one feature in a cell become one
// entry with their factor-weighted heads, and the winners' heads are weighted by their share.

// Works on the store, after the run's specified-head cache was handed to it.
void mfiResolveSpecifiedHeadCells();
