#pragma once
// The MODFLOW display lists of the 3D grid. Each feature has a list of its own, rebuilt only when
// forced or when its display attribute is dirty (and MODFLOW drawing is shown, the attribute on and
// the grid visible), and otherwise only shown or hidden; Escape after a list aborts the pass.

// The thirteen lists from "mf_Wells" to "mf_LakeIds" in their order, then Escape once more.
void dpDisplayModflow(unsigned char force);
// "mf_HUF", which the pass builds earlier, on its own.
void mfDisplayHydrogeologicUnits(unsigned char force);
// Fills the cells of the shown slice with the colours of their hydrogeologic units; nothing until the
// HUF package data can be drawn.
void mfDrawHufUnits();
// Installs the MODFLOW lists, the symbol legend and the water-table source into the display.
void mfInstallModflowDrawing();
