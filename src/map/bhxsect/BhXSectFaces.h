#pragma once
// The filled faces of a cross section: the panel's polygons (the universal polygon aside) meshed by
// the map's 2D mesh generator into the project's 2D mesh record, which is set aside meanwhile and
// comes back as it was, and the elements taken as triangles into the triangle list of their
// material's zone, in world coordinates on the section's vertical plane. The panel is stretched to
// be about as wide as it is high while it is meshed, so that the elements do not degenerate in thin
// sections, and put back afterwards.
struct bhxsectrec;

// Builds the zones unless they are valid; a panel without polygons gets none.
void bxBuildFaces(bhxsectrec& record);
