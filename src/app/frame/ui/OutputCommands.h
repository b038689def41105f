#pragma once
// The commands that send graphics window 0 out of the program: File > Page Setup..., File > Print...
// (and its tool-bar button), Edit > Screen Capture and the image kinds of File > Save As. Each draws
// the window's scene once more for its output, with every display list rebuilt.

class CGraphicsWindow;
class QWidget;

// window: graphics window 0, whose scene the outputs draw; parent: the owner of their dialogs.
void registerOutputCommands(CGraphicsWindow* window, QWidget* parent);
void removeOutputCommands();
