#pragma once
// What the user sees of a point the mouse tools made: its symbol on the map and its selection.
struct fpointrec;

// Coverages are not drawn on their own yet, so this asks for a redraw of the main graphics window.
void dpDrawFeaturePoint(const fpointrec* point);
// Flips the record's selected byte and, for a free point or node, its mark in the selection module,
// which draws the feedback.
void seToggleFeaturePointSelection(fpointrec* point);
