#pragma once
// The window of one custom-dialog control, made as a child of its dialog by the record kind.
struct CustomControl;
class LegacyDialogWindow;

// False for a kind that has no window.
bool wnCreateCustomControlWidget(LegacyDialogWindow* dialog, const CustomControl& control);
