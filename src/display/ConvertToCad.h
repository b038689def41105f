#pragma once
// Display > Convert to CAD: one full pass of the display-list builders recorded as CAD layers.

// Asks first whether CAD data already loaded is deleted (Yes), appended to (No) or kept unchanged
// (Cancel: nothing happens). The drawing callbacks point at the recorder for exactly one pass and at
// the window layer again afterwards.
void dpConvertToCad();
