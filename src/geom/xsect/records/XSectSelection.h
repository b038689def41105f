#pragma once
// The selected cross sections, in selection order. Each member carries XSECT_SELECTED in its flags.
#include <vector>

struct xsectrec;

const std::vector<xsectrec*>& seSelectedXSects();
// Adds the section (once); with toggle a selected section is taken out instead. When the list
// cannot grow, std::bad_alloc leaves the section unselected.
void seInsertXSectIntoSelectedXSects(xsectrec* section, bool toggle);
// Takes the section out when it is selected; a deleted section must not stay reachable.
void seRemoveXSectFromSelection(xsectrec* section);
// Empties the list; with redraw the highlights are taken off the screen.
void seClearSelectedXSections(bool redraw);
// The cutters and the deletion changed what is selectable: the selection lists are stale.
void seSetXSectSelectionChanged();
bool seGetXSectSelectionChanged();
void seClearXSectSelectionChanged();
