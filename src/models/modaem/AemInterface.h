#pragma once
// Ties MODAEM into the program: the settings section "MODAEM" joins the settings exchange, the
// background mesh joins the data extents and the map's contour data, new MODAEM polygons take their
// initial values from the global options, Map -> MODFLOW takes its MODAEM heads from a run, the
// results go with the rest of the data and are drawn in the scene's MODAEM steps.
void aemInstallModaemInterface();
