#pragma once
// The question a save asks while an imported MODFLOW simulation's cells are not yet linked to the
// map's features.

// When the simulation's map link is pending and a conceptual model is a MODFLOW one, asks whether to
// Map -> MODFLOW first and does so on Yes. False when the user cancelled the save.
bool daiOfferMapToModflowBeforeSave();
