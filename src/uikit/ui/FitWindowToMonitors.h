#pragma once
// Keeping windows on the screens: a window placed from a stored rectangle may lie off every monitor
// once the monitors changed.
#include <QRect>
#include <vector>

#include "uikit/DialogPlacement.h"

class QWidget;

KitRect kitRectOf(const QRect& r);
// The rectangles of every screen.
std::vector<KitRect> dlgMonitorRects();
// Shifts the window (never resizes it) into the bounding rectangle of all screens; moves it only
// when its place changes.
void FitWindowToMonitors(QWidget* window);
