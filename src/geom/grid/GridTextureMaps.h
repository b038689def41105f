#pragma once
// The draped image on the grids, in the translucent pass: "2dGrid_TextureMap" over every cell-group
// list of the 2D grid, "3dGrid_TextureMap" over the top faces of the 3D grid's active top layer (not
// in ortho mode). Each grid takes textures of its own, made over its own box.

// The texture list's rebuild bit in the grid's displayDirty.
inline constexpr unsigned kGridListTextureMap = 0x10000;

void dpDisplay2DGridTextureMap(unsigned char force);
void dpDisplay3DGridTextureMap(unsigned char force);
