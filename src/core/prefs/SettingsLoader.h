#pragma once
// LoadDefaults reads, writes or resets the settings of every module in one pass: at start-up and for
// a new project it resets them, and whenever a project is read or written it reads or writes them,
// because projects carry a copy of the settings. Modules whose settings are kept elsewhere plug
// their exchange routine into the slot of their group; the slots run in the order below.
#include <cstdint>
#include <functional>
#include <string>

enum class SettingsGroup {
  CreationDefaults,  // grid creation defaults
  FemwaterDefaults,  // exchanged with the creation defaults
  Materials, TexturesAndImages, Animation, CadDisplay, Solids, Interpolation, MeshOptions,
  DatasetsAndHistograms, Modflow, Modpath, Mt3d, FlowTrace,
  // (units: exchanged by the loader itself)
  ObservationTools, Plots, CoordinateSystems, Modaem, Kriging, Grid3dDisplay, DrawingObjects, FileSaving,
  DisplaySettings,  // with the GIS export settings, which display themes carry too
  Count
};

// What the loader needs of the program's frame and project.
class SettingsLoaderHost {
 public:
  virtual ~SettingsLoaderHost() = default;
  virtual bool ProjectFileOpen() = 0;
  // Loads the settings table from the "Ini" group of the open project file.
  virtual void ReadProjectSettings() = 0;
  // Opens the settings group of the project file being written as the settings sink.
  virtual bool OpenSettingsGroupForWriting(int group) = 0;
  virtual void CloseSettingsGroup() = 0;
  // Once per program run, before the first load: the view, the random generator, the modules'
  // defaults and the axes glyph.
  virtual void InitialiseOnce() = 0;
  // An empty "untitled" project.
  virtual void ResetToEmptyProject() = 0;
  virtual int CurrentModule() = 0;
  virtual void ShowModule(int module) = 0;
  // After a read or reset: the background-grid flag and the project-modified bits.
  virtual void AfterLoad() = 0;
};

// The HDF5 project file being read or written, whose "Ini" group holds the project's copy of the
// settings; -1 outside a project read or write.
void SetProjectSettingsFile(std::int64_t file);
std::int64_t GetProjectSettingsFile();

// The host stays owned by the caller.
void SetSettingsLoaderHost(SettingsLoaderHost* host);
// Installs the exchange routine (mode 0 read, 1 write, 2 reset) of a group; an empty one clears it.
void SetSettingsGroupExchange(SettingsGroup group, std::function<void(int mode)> exchange);

// mode 0 read, 1 write, 2 reset; fileName: a text settings file (empty: the open project's
// settings); group: for writing, the project's settings group (-1: write the text file).
void LoadDefaults(int mode, const std::string& fileName, int group);
