#pragma once
// File > Save and Save As, and the save questions of quit and File > New: the project goes to one
// HDF5 project file (ProjectWriter.h), or Save As hands the chosen kind of file to the writer of
// that kind and leaves the project alone.
#include <functional>
#include <string>
#include <vector>

// Writes the file of one kind that Save As offers besides projects and templates; true when it
// was written. The writer checks that there is something to write and says why not.
using SaveAsWriter = std::function<bool(const std::string& path)>;
// Registers the writer of a kind (an empty one removes it).
void daSetSaveAsWriter(int kind, SaveAsWriter writer);
// Forgets every Save As writer; for tests.
void daResetSaveAsWriters();

// The simulations saved with the project, which the Save As dialog lists: one model name and super
// file each. The model files install it; without one the dialog lists none.
using SavedModelLister = std::function<void(std::vector<std::string>& names, std::vector<std::string>& paths)>;
void daSetSavedModelLister(SavedModelLister lister);
// The super files the user chose with the dialog's Browse buttons while the project folder does not
// decide them, by model name; the model files install it and write those simulations there.
using SavedModelChooser =
    std::function<void(const std::vector<std::string>& names, const std::vector<std::string>& paths)>;
void daSetSavedModelChooser(SavedModelChooser chooser);

// Saves the project: to its own file when it has one and saveAs is false, else to the file and kind
// the Save As dialog names. True when the file was written. A project or template save clears the
// modified flags, marks the project loaded and adds the path to the recent files; a failed write
// keeps the flags and the title's " *".
bool daiSaveProject(bool saveAs);
// Writes the project (mode PW_PROJECT) or template (PW_TEMPLATE) file at path and does what
// follows a save; the project takes the path in project mode.
bool daiSaveProjectAs(const std::string& path, int mode);

// Makes daiSaveProject the program's project saver (daSaveProject) and installs the ZOPA export.
void daInstallProjectSaver();
