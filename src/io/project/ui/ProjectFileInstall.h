#pragma once
// What start-up installs for the project files: the program's open and save dialogs behind
// EFileDialogRequest, daOpenFile as the program's file opener, and the File menu's "Open..." and
// "Edit File...".
void daInstallProjectFiles();
