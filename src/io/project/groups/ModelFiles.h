#pragma once
// The simulations of a project live in their simulators' own files, not in the project file; the
// group "Model Files" lists each simulation's super file. With "Model subfolders" on (section
// "File Saving Defaults"), each simulation is written into a folder of its own beside the project,
// named after the project and the model; with it off, a simulation stays where it was saved with
// the project and follows the project beside it when the project is saved under another name.
// Each model registers how to write its files.
#include <hdf5.h>

#include <functional>
#include <string>
#include <vector>

#include "io/project/FileSavingDefaults.h"

class ESaveTransaction;

// Model kind codes, as the file kinds name their super files.
enum ModelKind : int {
  MK_FEMWATER = 19, MK_SEEP2D = 23, MK_MODFLOW = 26, MK_MT3DMS = 28, MK_RT3D = 30, MK_SEAM3D = 32,
  MK_UTCHEM = 37, MK_ART3D = 43, MK_WASH123D = 52, MK_ADH = 54
};

struct ModelFileWriter {
  std::function<bool()> exists;  // the model has a simulation
  std::function<std::string()> superFileName;
  std::function<void(const std::string& path)> setSuperFileName;
  // Writes the super file at path and every input file beside it, under the names they take beside
  // the super file, for the place finalPath the super file then takes (a save writes into a folder
  // of its own first); false with the files not written and why in notWritten (nothing shown).
  std::function<bool(const std::string& path, const std::string& finalPath, std::string& notWritten)> write;
};
// Registers the model's writer (an empty one removes it).
void daSetModelFileWriter(int kind, ModelFileWriter writer);
void daResetModelFileWriters();
// Whether any registered model has a simulation.
bool daAnyModelSimulationExists();

// File > Save As of a model's super-file kind: the simulation's files written at the path, which the
// simulation then takes as its name, and "Model subfolders" switched off so that the project's next
// save keeps them there. Without a simulation of the model the error nothing names and false.
bool daSaveModelFilesAs(int kind, const std::string& path, const std::string& nothing);

// The super file of the model in its folder beside the project: folder, base name, "_", model
// name, the separator, base name and the model's extension. Empty for other kinds.
std::string daGetModelSuperFileName(int kind);
// The same place for a project saved as name in folder: the name's folder and extension are dropped
// (an empty name takes the base name of the model's path), and the super file keeps the extension of
// path. The save dialog shows these while the model files go into the project folder.
std::string daModelSubfolderPath(std::string folder, std::string name, const std::string& model,
                                 const std::string& path);

// The models that have a simulation, in the order of the save list, with their super files.
void daGetModelFileList(std::vector<std::string>& names, std::vector<std::string>& paths);
// The super files chosen for the next project save, by model name (the names of the save list): while
// "Model subfolders" is off each of those simulations is written there, once.
void daChooseModelSuperFiles(const std::vector<std::string>& names, const std::vector<std::string>& paths);

// The super file of the model's simulation: the one it takes in the save being written, else its
// own; empty without a simulation. A model's files name another's by it.
std::string daGetModelSuperFilePath(int kind);

// Writes every existing simulation's files into the save's staging folders of their folders and the
// list "Model Files", relative to the project, into the open group. A writer that fails fails the
// save; once the save is in place each simulation takes its super file's final name.
bool daiWriteHdf5ModelFiles(hid_t group, ESaveTransaction& transaction);
// Once the save in progress is in place, removes the model folder of each simulation that was saved
// or opened with this project and has since been deleted: only a folder of the model's own name
// beside the project, and only while no solution of the project lies in it.
void daiRemoveDeletedModelFolders();
// Opens every super file the open group lists (made absolute against the folder of the file that
// holds the group) with the open dispatcher, without recent-file entries; for a listed file that is
// gone the user may browse. A listed file whose own list is being followed (the file itself, or a
// cycle through others) is refused with a message.
bool daiReadModelFiles(hid_t group, bool& askAgain);
// Writes every dataset of the group into a file of the same name in the folder; names that are
// not plain file names (a folder part, "..") are refused. False when one could not be written.
bool daiExtractGroupFiles(hid_t group, const std::string& folder);
