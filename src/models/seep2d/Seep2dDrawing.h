#pragma once
// The SEEP2D drawing over the 2D mesh, one display list per item: the symbols of the node conditions
// and of the flux edges, the condition values, the problem title and the total flow rate as screen
// texts, and the phreatic surface as the contour of the pressure head. Each list follows its attribute
// of the display options and is rebuilt when the attribute is dirty.
#include <string>

// Build or show their list; force rebuilds it whatever its attribute says.
void spDrawHeadSymbols(unsigned char force);
void spDrawExitFaceSymbols(unsigned char force);
void spDrawFlowRateSymbols(unsigned char force);
void spDrawFluxSymbols(unsigned char force);
void spDrawTitle(unsigned char force);
void spDrawTotalFlowRate(unsigned char force);
void spDrawBCValues(unsigned char force);
// The contour of the active solution's pressure-head dataset in the phreatic-surface attribute
// (contour option set 7); the mesh shows its own active dataset again afterwards.
void spDrawPhreaticSurface();

// "Total Flowrate = " with the total flow rate as the condition values are formatted and the flow-rate
// units, per length unit for plane flow.
std::string spTotalFlowRateText();

// Every list in order, then "Seep2d_phreatic"; throws DispException "Escape" when Escape is down.
void spBuildSeep2DLists(unsigned char force);
// The lists into the scene's SEEP2D step.
void spInstallSeep2DDrawing();
