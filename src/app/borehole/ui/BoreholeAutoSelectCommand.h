#pragma once
// Boreholes > "Auto Select Contacts/Segments...": extends the segment selection to the matching runs
// of the other boreholes under "Select Segments", or runs "Auto Select" from the first selected
// contact under "Select Contacts"; other tools do nothing.
void bhAutoSelectContactsSegments();
void bhInstallAutoSelectCommand();
