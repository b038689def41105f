#pragma once
// Requests the layer makes of the program's main frame: load a module's main menu or tool bar, read
// or set the window title, run a routine on the frame's timer, name the active plot window. The frame installs its routines;
// every request runs them on the UI thread, from either thread. Without a frame it does nothing.
#include <cstddef>
#include <functional>
#include <string>

struct ouMainFrameRoutines {
  std::function<int(int number)> loadMainMenu;        // 0 loaded, 1 no such menu
  std::function<int(int number)> showModuleToolBar;   // 0 shown, 1 none
  std::function<std::string()> title;
  std::function<void(const std::string&)> setTitle;
  std::function<void(std::function<void()>)> setTimerRoutine;  // none stops the timer
  // The active plot window's plot id and its registry id; 0 and -1 when no plot window is active.
  std::function<int(int* registryId)> activePlotWindow;
};

// Installs the frame's routines; empty routines take them away.
void ouSetMainFrameRoutines(ouMainFrameRoutines routines);

// Loads the main menu of the number when forced or when it differs from the one last asked for;
// 1 when loading fails, else 0 (the number is then remembered).
int ouSetMainMenu(int number, bool force);
// Writes "MainMenu<number>" into the buffer and returns 1 when the buffer has room for the number's
// digits plus 10 characters; otherwise leaves the buffer empty ("" when size > 0) and returns 0.
int ouMainMenuName(long number, char* buffer, size_t size);
// Forgets the number last asked for (a new start).
void ouResetMainMenuRequest();
// Shows the module tool bar of the number; the frame's answer.
int ouSetModuleToolBar(int number);
// Reads the main window's title into oldTitle when given, then sets newTitle when given.
void ouGetMainWindowTitle(const char* newTitle, std::string* oldTitle);
// The plot id of the active, visible plot window, with the id the plot-window registry knows it by
// in subWindow (the id that closes it); 0 and -1 when there is none.
int ouGetActivePlotWindow(int* subWindow);
// Runs the routine every millisecond on the UI thread (the frame's timer); none stops it.
void ouSetTimerCallback(std::function<void()> routine);
