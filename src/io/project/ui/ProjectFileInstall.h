#pragma once
// What start-up installs for the project files: the program's open and save dialogs behind
// EFileDialogRequest, daOpenFile as the program's file opener, the project saver with the groups
// of the project file, and the File menu's "New", "Open...", "Save", "Save As..." and "Edit File...".
void daInstallProjectFiles();
