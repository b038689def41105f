#pragma once
// The layer's message boxes. Both show the box with the busy count at zero while it is up, so that
// the interface does not treat itself as busy while it waits for the answer.
#include <string>

#include "platform/UserInterface.h"

// The framework's standard message box; returns the button id.
int ouMessageBox(const MessageBoxRequest& request);
// A question with Yes, No and Cancel; null captions keep the standard labels. Icons: types 0 and 1
// information, 2 warning, 3 error, others none. 1 yes, 0 no, -1 cancel or closed.
int ouMessageYesNoCancel(int type, const std::string& text, const char* yesCaption, const char* noCaption,
                         const char* cancelCaption);
// A warning box with OK. Its caption is the main window's title cut at its first '-' (dropping the
// document part), or "Application Error" without a main window. Like the other boxes it lifts the
// busy count while it is up, so no wait cursor stands over it.
void ouErrorBox(const std::string& text);
// When errno tells that the device is full or the file too large, shows
// "Error: No space left on device!" and clears errno.
void ouCheckNoSpace();
void ouBeep();
// The caption of every message box: the application's name.
const char* ouApplicationName();
