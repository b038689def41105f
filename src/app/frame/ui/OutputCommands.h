#pragma once
// The commands that send graphics window 0 out of the program: File > Page Setup..., File > Print...
// (and its tool-bar button) and Edit > Screen Capture. Each draws the window's scene once more for
// its output, with every display list rebuilt.

class CGraphicsWindow;
class QWidget;

// window: graphics window 0, whose scene the outputs draw; parent: the owner of their dialogs.
void registerOutputCommands(CGraphicsWindow* window, QWidget* parent);
void removeOutputCommands();
