#pragma once
// What a graphics window keeps of the view while another window is current, and the link that
// lets the drawing layer read the view.
struct drViewBlock;

// Copies the current, previous and oblique angles and extents, the look-at points, the offset and
// the z magnification (1 when off) into the block, and back.
void maSaveViewState(drViewBlock* block);
// Restoring applies the whole view: angles, mode, camera and screen transform are recomputed.
void maRestoreViewState(const drViewBlock& block);
// Installs the view's conversions in the drawing layer (done when the record is made).
void maLinkDrawingLayer();
