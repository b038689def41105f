#pragma once
// The tool-bar pictures of the program. Standard actions (new, open, save, print, pan, zoom,
// rotate, help) take the desktop theme's icon, with a picture of the same kind drawn here when the
// theme has none; module and tool buttons get pictograms of this program's objects, each one
// distinct within its tool bar. Qt greys the pictures of disabled buttons.
#include <QIcon>

// A null icon for commands that are on no tool bar.
QIcon toolIcon(int id);

// The picture beside a main-menu item. The commands that a macro button also runs show that button's
// picture; Screen Capture, Delete and Paste Text have their own. Null for every other command.
QIcon menuItemIcon(int commandId);
