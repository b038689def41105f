#pragma once
// The nodes of chosen conveyance pipes drawn straight into the graphics window in the colour and
// size of the pipe set's point attribute of their mesh. The linkage dialog draws them; a full
// redraw paints the nodes back in their mesh's colours.
#include <cstddef>
#include <vector>

class EDispAttPoint;
struct EWsPumpSite;

// Mode 0 sets the defaults and reads the settings section "Conveyance Pipe Display Options", 1
// writes it, 2 sets the defaults only. Each mesh's attribute has its own name ("1D Node", "2D Node",
// "3D Node"); settings that hold only the one shared name "Node" are read from it.
void wsExchangePipeDisplayOptions(int mode);

// The highlight flags, grown (cleared) to at least count positions.
std::vector<bool>& wsFitPipeHighlightFlags(std::size_t count);
// Clears every highlight flag.
void wsClearPipeHighlights();

// The site's nodes as point markers with the attribute; outside and lake sites draw nothing.
void wsDrawSiteNodes(const EWsPumpSite& site, const EDispAttPoint& att);
// The pipe set's attribute of a site kind (1, 2, 3); the mesh's own node attribute with mesh true;
// null for other kinds.
const EDispAttPoint* wsPipeSiteAttribute(int kind, bool mesh);
// For each highlighted linkage, its sites of kind a with that kind's attribute, then those of kind b;
// the attributes used are then clean.
void wsDrawHighlightedPipes(int kindA, int kindB);
// Flips the linkage's flag and draws its two sites: in the pipe colours when now set, in the mesh's
// node colours when now cleared. Rows beyond the linkages only flip their flag.
void wsToggleHighlightedPipe(std::size_t linkage);
