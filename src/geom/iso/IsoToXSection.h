#pragma once
// "Define As Cross-Section": the built iso-surfaces and caps leave the iso records and become the one
// layer of a new cross section, so that they stay in the project as an object of their own.
struct xsectrec;

// Moves every surface and cap into a new section (of the mesh or of the grid, by where they were
// built from) and resets the records. Null, with the records untouched, when there is nothing to move;
// null after an out-of-memory report.
xsectrec* isiConvertIsoSurfaceToXSection();
