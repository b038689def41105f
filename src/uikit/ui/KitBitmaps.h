#pragma once
// The program's bitmap resources by id: the pictures of bitmap buttons and the image strips of tool
// bars. Each dialog area adds the pictures it uses before its dialogs run.
#include <QImage>

void kitAddBitmap(int id, const QImage& image);
// A copy of the bitmap; a null image when there is none with that id.
QImage kitLoadBitmap(int id);
// As kitLoadBitmap, with the three grey shades of button pictures (light 223, face 192, shadow 128)
// turned into the palette's button colours, so the picture follows the desktop's colours.
QImage kitLoadButtonBitmap(int id, const QPalette& palette);
