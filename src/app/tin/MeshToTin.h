#pragma once
// A TIN of the 2D mesh: a vertex per corner node of the elements, one triangle per triangular
// element and two per quadrilateral (split along its shorter diagonal), with copies of the node
// datasets. Nodes marked excluded (0x10) get no vertex; the vertices are then numbered by the
// place of their node among the nodes kept, so that the reduced datasets' values stay on them.
struct tinrec;

// Interactive: a new TIN shown in its properties first (Cancel: false, nothing made), made active.
// Otherwise a TIN without explorer node or question. tin receives the TIN made.
bool tnConvert2DMeshtoTin(tinrec** tin, bool interactive);
// "Mesh -> TIN": warns without 2D mesh elements; after a conversion, asked, deletes the 2D mesh.
void tnMeshToTinCommand(bool askDelete);
// Binds "Mesh -> TIN" (38499), enabled while a 2D mesh exists.
void tnInstallMeshToTinCommand();
