#pragma once
// Ties the MODAEM options into the program: the settings section "MODAEM" joins the settings
// exchange, the background mesh joins the data extents, and new MODAEM polygons take their initial
// values from the global options.
void aemInstallModaemInterface();
