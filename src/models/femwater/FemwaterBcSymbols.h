#pragma once
// The FEMWATER boundary conditions drawn on the 3D mesh: one symbol list per kind of condition, so
// that a kind is shown or hidden without rebuilding the others, a list of the condition values
// written beside the nodes, and the wells. A symbol list is rebuilt when its attribute is dirty or
// the caller asks (rebuild true, after the conditions changed); otherwise it is only shown or hidden.
#include <vector>

#include "base/geom/Point3d.h"

struct bdfacerec;
struct bdnoderec;
struct fwwellrec;

// "FW_Head", then "FW_HeadConc", over the boundary-node list of the 3D mesh.
void mdDrawFemwaterNodeBcs(bdnoderec* list, bool rebuild);
// "FW_RainSeep", "FW_Flux", "FW_GradFlux", "FW_RainSeepConc", "FW_FluxConc", "FW_GradFluxConc", over
// the boundary-face list of the 3D mesh.
void mdDrawFemwaterFaceBcs(bdfacerec* list, bool rebuild);

// Boundary nodes with a head value, and with a concentration value.
void mdDrawFemwaterHeadBcs(bdnoderec* list, bool rebuild);
void mdDrawFemwaterHeadConcBcs(bdnoderec* list, bool rebuild);
// Faces whose flow condition is of the list's kind, at the face centre.
void mdDrawFemwaterRainSeepBcs(bdfacerec* list, bool rebuild);
void mdDrawFemwaterFluxBcs(bdfacerec* list, bool rebuild);
void mdDrawFemwaterGradFluxBcs(bdfacerec* list, bool rebuild);
// Faces whose transport condition is of the list's kind.
void mdDrawFemwaterRainSeepConcBcs(bdfacerec* list, bool rebuild);
void mdDrawFemwaterFluxConcBcs(bdfacerec* list, bool rebuild);
void mdDrawFemwaterGradFluxConcBcs(bdfacerec* list, bool rebuild);

// "FW_BCValues": at each shown boundary node of the 3D mesh, the head value while the head symbols
// are on and the concentration value while the flux-concentration symbols are on. Without either
// nothing is rebuilt. Transient values have no single value and are not written.
void mdDrawFemwaterBcValues(bool rebuild);
// One value of a boundary node, formatted by the values attribute, 1 left, 1 back and 2 below the
// node in world units.
void mdDrawFemwaterBcValue(const bdnoderec& cell, bool flow);

// The content of "FW_WellBC": the symbols of the wells at shown nodes, then, with the well-screen
// switch on, each group of super-node wells as thick segments from node to node.
void mdDrawFemwaterWells(const fwwellrec* wells);
// The flow well symbol, then the concentration well symbol, of one well, each when its attribute is
// on and the well has that value.
void mdDrawFemwaterWellSymbols(const fwwellrec& well);

// The mean x, y and z of the face's corners.
Point3d mdGetBoundaryFaceCenter(const bdfacerec& face);

// Puts the FEMWATER lists into the draw routine's FEMWATER step (once).
void mdInstallFemwaterDrawing();
