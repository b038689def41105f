#pragma once
// The triangle lists that draw the meshes, one per material zone: the 2D mesh's elements fanned
// into triangles, and the outer faces of the shown part of the 3D mesh (with a pseudo-zone of
// upward faces while a texture is draped on the mesh).
struct materialzone;
struct meshrec;
struct trilistrec;

inline constexpr int kInactiveElementZone = -1;
inline constexpr int kTextureZone = -5;

// When on, a 2D triangle does not outline the edges it shares with elements of its material.
void bdSetMaterialOutlineOption(bool on);
// Set around one 3D rebuild by the texture-map display.
void bdSetTextureZoneMode(bool on);

// Adds a zone for every element material of the mesh that has none (and the inactive zone for
// inactive elements of the 2D mesh); zones already listed stay.
void meUpdateMaterialZones(meshrec& mesh);

// The 2D mesh's shown elements of the zone (active ones of its material; inactive ones for the
// zone -1) as triangles; null, reported, when out of memory.
trilistrec* bdiBuild2DMeshMaterialTrilist(const materialzone& zone);
void bdRebuild2DMeshMaterialTrilists();
// Rebuilds every zone's list of the 3D mesh and each element's boundary-face bits; corner nodes of
// the drawn faces get NODE_EXTERIOR. The fractions place the work within an enclosing progress
// display (0 and 1 alone); an empty message shows "Updating Mesh Display...".
void bdBuildAllMeshboundaryTrilists(double startFraction, double endFraction, const char* message);
// The texture pseudo-zone's faces: upward boundary faces of shown elements.
void bdiBuild3DMeshZoneTrilist(materialzone& zone);
void bdRefresh3DMeshZoneNormals();
