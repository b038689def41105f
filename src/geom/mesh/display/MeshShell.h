#pragma once
// The shell drawn around the 3D mesh: the edges where two of its boundary faces meet at more than
// the "Mesh Shell Feature Angle", as two-point segments of one triangle list.

// Rebuilds the 3D mesh's shell from its boundary selection lists; nothing without boundary faces
// (the old shell stays). An open boundary shows "Error building mesh shell." and leaves no shell.
void bdBuildMeshshellTrilist();
