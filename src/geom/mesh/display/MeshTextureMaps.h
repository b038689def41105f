#pragma once
// The draped image on the meshes, in the translucent pass: "2dMesh_TextureMap" over every element
// group of the 2D mesh, "3dMesh_TextureMap" over the upward boundary faces of the 3D mesh's shown
// elements. Each mesh takes textures of its own, made over its own box.

void dpDisplay2DMeshTextureMap(unsigned char force);
void dpDisplay3DMeshTextureMap(unsigned char force);
