#pragma once
// The kit's line, rectangle/oval and text dialogs as the drawing objects' attribute dialogs, and
// Properties... of the drawing tools; start-up calls it.
void mwInstallDrawingAttributeDialogs();
