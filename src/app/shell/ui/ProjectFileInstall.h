#pragma once
// What start-up installs for the project files: the program's open and save dialogs behind
// EFileDialogRequest, OpenAnyFile as the program's file opener, the project saver with the groups
// of the project file, the File menu's "New", "Open...", "Save", "Save As..." and "Edit File...", and
// Edit > "Paste Text".
void daInstallProjectFiles();
