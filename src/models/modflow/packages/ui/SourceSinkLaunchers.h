#pragma once
// The MODFLOW > Source/Sink Packages commands of the list packages: each launcher runs its dialog
// when the package has cells and answers true after OK.
bool mfEditRivers();
bool mfEditDrains();
bool mfEditGenHeads();
bool mfEditWells();
// False at once without a stream package record.
bool mfEditStreams();
bool mfEditSpecHeads();
// Type 0 river, 1 drain, 2 general head, 3 well, 4 stream, 5 specified head; after OK the project
// is marked modified and graphics window 0 redrawn. Other types do nothing.
void mfEditSourceSinkPackage(int type);
