#pragma once
// The transport super file (".mts", ".rts" or ".viz" by flavour): one card a line naming the package
// files beside it and carrying what they cannot (species, reaction parameters, grid origin, rotation
// and layer thicknesses, cell materials and their transport properties, run options, units). The
// writer drives the package writers and the name file the simulator reads; the reader imports a
// super file card by card into the current transport simulation.
#include <string>

// The run options the RUNOPTIONS card carries: the option code and the chosen MODFLOW solution.
struct mtrunoptionsrec {
  int option = 0;
  std::string solution = "Undefined";  // the tree name path of the chosen solution or set
};
mtrunoptionsrec& mtRunOptions();

// Whether a transport simulation of that flavour exists.
bool mtMt3dmsSimulationExists();
bool mtRt3dSimulationExists();
bool mtSeam3dSimulationExists();
// Each sets whether the simulation exists, then answers as the question of its flavour.
bool mtSetMt3dmsSimulationExists(bool exists);
bool mtSetRt3dSimulationExists(bool exists);
bool mtSetSeam3dSimulationExists(bool exists);
// The super file's name under the entry names of the other flavours: one name serves all three.
std::string mtGetRt3dSuperFileName();
std::string mtGetSeam3dSuperFileName();
void mtSetRt3dSuperFileName(const std::string& name);
void mtSetSeam3dSuperFileName(const std::string& name);

// The folder of the super file, with its separator; empty without one.
std::string mtGetSuperFileFolder();
// The super file's path with the flavour's extension (".mts", ".rts", ".viz"); empty without one.
std::string mtGetSuperFilePath();
// The flow-transport link file of the FLO card: the file of the run options' MODFLOW solution, else
// the MODFLOW simulation's base name, with the extension ".hff".
std::string mtGetHeadFlowFileName();
// The same for a MODFLOW simulation whose super file is (or is to be) modflowSuperFile.
std::string mtHeadFlowFileNameFor(const std::string& modflowSuperFile);

// Modes 0 to 2 write under the super file's name (the project save uses 2); mode 3 writes the
// super file of a stochastic run only, no package files; mode 4 writes under path, a full path
// without extension (null: false at once). Flow link -1 takes the FLO file from
// mtGetHeadFlowFileName; any other takes path as the FLO file and gives the output files the run
// number. True when the super file, the name file and every package file it names were written
// whole (each write and close checked). The super and name files name the flow file relative to
// the super file's folder.
bool mtWriteModel(int mode, int flowLink, int runIndex, const char* path);
// Mode 4 for files written in one folder that take their places in another (a save's own folder):
// base as mode 4's path, finalFolder (with its separator) the folder they go to, flowFile the link
// file's final path, which the files name relative to finalFolder.
bool mtWriteModelInto(const std::string& base, const std::string& finalFolder, const std::string& flowFile);
bool mtWriteMt3dmsModel();
bool mtWriteRt3dModel();
bool mtWriteSeam3dModel();

// What an import needs before the current simulation may go: the file, its header and the file of
// its BTN card. False after the message naming what is wrong.
bool mtCanImportSuperFile(const std::string& path);
// 1 when read into the current simulation; 0 when reading was abandoned (after its messages, the
// grid's numbering order restored).
int mtReadSuperFile(const std::string& path);
// As mtCanImportSuperFile for a transport simulator's name file: it opens, names a BTN file and that
// file opens.
bool mtCanImportNameFile(const std::string& path);
// Imports the simulation a transport simulator's name file names (BTN first, then ADV, DSP, SSM, RCT,
// GCG and TOB) into the current simulation, as the super file's import does, reading array records
// on the units the name file gives. 1 when read; 0 after the messages when abandoned.
int mtReadNameFile(const std::string& path);
// Takes the keyword off the line and returns its card code; an empty line or an unknown keyword
// gives 29 and leaves the line whole.
int mtiReadSuperFileCard(std::string& line);
