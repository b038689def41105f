#pragma once
// The draped image on the grids, in the translucent pass: "2dGrid_TextureMap" over every shown cell
// of the 2D grid, "3dGrid_TextureMap" over the top faces of the 3D grid's active top layer (not
// in ortho mode). Each grid takes textures of its own, made over its own box.

// The texture list's rebuild bit in the grid's displayDirty.
inline constexpr unsigned kGridListTextureMap = 0x10000;

struct trilistrec;

void dpDisplay2DGridTextureMap(unsigned char force);
// The 2D grid keeps no triangles of its cells (its edges and faces are drawn from the cells), so the
// image is laid on these: two a shown cell, between its corner nodes; null without such a cell. The
// caller frees the list (soFreeTriList).
trilistrec* gd2DGridCellTriangles();
void dpDisplay3DGridTextureMap(unsigned char force);
