#pragma once
// Properties... and the double click under the borehole tools: the borehole editor of the first
// selected borehole, the materials of the selected regions, the horizon ID of the selected contacts
// and the editor of the first selected borehole cross section.

struct boreholerec;

// The borehole editor on the borehole (null: the first); the borehole selection is cleared first,
// since the editor's OK replaces every borehole. The dialog's result.
int bhOpenBoreholeEditor(boreholerec* borehole);
// The region dialog on the selected regions; false when none is selected. With followUp (the region
// tool, not Create Contact), a change also marks the cross sections at the first region's borehole
// for rebuilding and the project modified.
bool bhEditSelectedRegions(bool followUp);
void bhInstallBoreholeAttributes();
