#pragma once
// TINs > Advanced > Add Breakline(s): every selected vertex string becomes a breakline of the active TIN
// by the method the TIN preferences choose.

// Nothing without a TIN; a warning without a selected vertex string. Methods that add vertices ask
// first when the TIN has more than one dataset, and build a fresh elevation dataset afterwards.
void bkAddBreaklines();
