#pragma once
// The program's own picture, drawn here: layers of ground under a water table. It is the window
// icon of every window and the picture of the welcome dialog.
#include <QIcon>
#include <QImage>

// The picture at size x size pixels, on a transparent background.
QImage programPicture(int size);
// The picture at the sizes the desktop asks for.
QIcon programIcon();
