#pragma once
// Drawing the pictures of canvases and icon buttons, and the patterns laid over them: the grey
// checkerboard of a disabled picture and the light one of a latched button.
#include <QBrush>
#include <QImage>
#include <QRect>

struct ControlPicture;

// The picture as an opaque image.
QImage wnPictureImage(const ControlPicture& picture);
// The picture with every pixel of the colour at its top-left corner made transparent.
QImage wnKeyedPictureImage(const ControlPicture& picture);
// Brightens every other pixel of the area, the checkerboard anchored at the image's top-left.
void wnBlendDisableMask(QImage& image, const QRect& area);
// Light grey and white, one pixel each, for the face of a latched icon button.
QBrush wnLatchedFaceBrush();
