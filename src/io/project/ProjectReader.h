#pragma once
// Reading a project: the HDF5 project file (a ZOPA file with one group per module) or the older
// text project (first token "project", one card per line naming a data file). Each group and card
// is read by the subsystem that owns its data, which registers its reader here; the reader fixes
// the order, the file lock, how errors are collected and shown, and what follows a read.
#include <hdf5.h>

#include <cstdio>
#include <functional>
#include <string>

// The groups of an HDF5 project, in the order they are read.
enum class ProjectReadStep {
  Materials, DisplayTemplates, Grids, ObjectMeshes, BoreholeModule, XSects, MapData, ModelFiles, GridModule3D,
  Particles, Solutions, ModaemSolution, Palettes, Images, Plots, DxfData, ArcObjects, GenericShapefiles,
  DrawingObjects, Tree, Ini,
  Gridframe, Count
};

struct ProjectReadContext {
  hid_t file = -1;
  std::string path;
  bool importIntoProject = false;
  bool askAgain = true;  // cleared when the user answers "No to all" to a missing outside file
};
// Reads its group of the open file; false when it did not read its data (it has said why, except
// for the materials, whose warning this reader gives). Library failures throw ZQFileError.
using ProjectGroupReader = std::function<bool(ProjectReadContext& context)>;
void daSetProjectGroupReader(ProjectReadStep step, ProjectGroupReader reader);

// Reads the data file that a card of a text project or a super file names (made absolute against the project's
// folder, and found to exist); rest is the line after the file name.
using ProjectCardReader = std::function<void(const std::string& path, std::string& rest)>;
// card: the keyword, lower case ("tin", "mat", ...).
void daSetProjectCardReader(const std::string& card, ProjectCardReader reader);
// The same for a reader of the open file (binary, line count at 0), closed after it.
using ProjectCardFileReader = std::function<void(std::FILE* file, const std::string& path)>;
void daSetProjectCardFileReader(const std::string& card, ProjectCardFileReader reader);
// A legacy super file's reader of a card where it differs from the text project's (which reads the
// card otherwise); an empty reader removes it.
void daSetSuperFileCardFileReader(const std::string& card, ProjectCardFileReader reader);
// A card naming a solution, whose reader finds its files from the name (a pattern such as "run.*"):
// the name is made absolute against the project's folder and handed over as it is, with the read's
// flag for asking after missing files (daFindExternalFile). Told by the card's keyword, lower case
// ("mt3dsol", "washsol", ...); a card reader of the card's code goes first. An empty reader removes it.
using ProjectSolutionCardReader = std::function<void(const std::string& path, bool& askAgain)>;
void daSetProjectSolutionCardReader(const std::string& keyword, ProjectSolutionCardReader reader);
// The object groups (step ObjectMeshes) are read by kind: MeshGroupReaders.h.
// Runs before every project read: the modules whose windows show data a read replaces close them.
void daAddProjectReadStartHook(std::function<void()> hook);
// Runs after every project read, before the elevations and the view follow it: objects that a
// project keeps in an older flat form are put back in shape.
void daAddProjectReadEndHook(std::function<void()> hook);
// Forgets every group, object group and card reader; for tests.
void daResetProjectReaders();

// Whether the file is an HDF5 project or begins with "project"; otherwise "Unknown file type." is
// shown. The open dispatcher asks before it empties the project for the read.
bool daIsProjectFile(std::FILE* file, const std::string& path);
// Reads an HDF5 or a text project (daIsProjectFile); true when it was read (then the project takes
// the path, unless importing or reading the start-up template).
bool daReadProject(std::FILE* file, const std::string& folder, const std::string& path, bool importIntoProject);
// Reads the HDF5 project; also the reader of ZOPA files. On a library failure the collected
// messages are shown as "File Read Errors"; what was read before stays.
bool daiReadHdf5Project(const std::string& path, bool importIntoProject);
// Reads a legacy super file (first token "super"): one card and file name a line, read by the card
// readers of text projects; a bare name is taken from the super file's folder. Missing files are
// reported and skipped.
void daiReadSuperFile(std::FILE* file, const std::string& folder);
// The steps after a read: elevations, view bounds, the project's name, the modified flag, the
// roots left empty.
void daiFinishProjectRead(const std::string& path, bool importIntoProject);

// Registers the project reader with the open dispatcher for projects, templates, super files and
// ZOPA files.
void daInstallProjectReader();
