#pragma once
// The image module as the rest of the program sees it: the project files open and list images through
// its services, the explorer's image items reach images by id, the display draws them behind the
// model and the data extents include them.

// Installs the services, the drawing step, the transparency link and the extents of the images.
void imInstallImages();
// The id of the image an explorer item shows; 0 for an item of no image.
class ETreeImageObject;
int imImageIdOf(const ETreeImageObject* object);
// The explorer's order of the images becomes the image list's: the order they are drawn in, the first
// being the one laid on TINs, meshes and grids, whose textures are made again; the window is redrawn.
void imFollowExplorerOrder();
