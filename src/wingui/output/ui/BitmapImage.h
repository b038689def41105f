#pragma once
// A window's bitmap as a Qt image, for the clipboard and the page set-up preview.
#include <QImage>

#include "wingui/draw/WindowImage.h"

QImage drBitmapImage(const drBitmap& bitmap);
