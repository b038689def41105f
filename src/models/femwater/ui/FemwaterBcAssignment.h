#pragma once
// The assignment of FEMWATER boundary conditions and point sources to what is selected on the 3D
// mesh: each builds the table of the selection, runs its dialog and applies the table on OK.
void fwiAssignNodeBC();
void fwiAssignFaceBC();
// 1 when it stopped before the dialog (nothing selected, out of memory), else 0. Wells made for the
// selected nodes stay, without values, after Cancel.
int fwiAssignPointSourceBC();
// FEMWATER > Assign Node/Face BC...: the node dialog when a selected node is on the boundary, else
// the face dialog when a boundary face is selected, else a warning.
void fwAssignBoundaryBC();
