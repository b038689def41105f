#pragma once
// Puts the dialogs of the tree module behind its Qt-free question routines (yes/no with "Don't ask
// me again.", radio group, combo box, the text-editor chooser and its file choice) and hands the
// desktop's date and time formats to the date formatting. The frame calls it once, after the
// application object exists.
void ptInstallTreeDialogs();
