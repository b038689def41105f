#pragma once
// The boundary-condition objects of a MODFLOW simulation hold only counts and the id of the ZOPA file
// that keeps their data: every value lives in data sets of a group named after the object, so that
// a large transient model never needs all of them in memory. The objects never open or delete the
// store's file; a detached working copy owns a scratch file of its own (DisposeScratchFile).
#include <hdf5.h>

#include <string>
#include <vector>

struct gridcellrec;

// Per cell, its values over every period.
using BcCellSeries = std::vector<std::vector<double>>;

class EMfBc {
 public:
  explicit EMfBc(std::string name) : bcName(std::move(name)) {}
  EMfBc(const EMfBc&) = delete;
  EMfBc& operator=(const EMfBc&) = delete;
  virtual ~EMfBc() = default;

  // Appends n stress periods that repeat the last one.
  virtual bool AddStressPeriods(int n) = 0;
  virtual bool ClearCells() = 0;
  virtual bool RemoveCellsById(const std::vector<int>& ids) = 0;
  virtual void Reset() = 0;
  // After rows (axis 0), columns (1) or layers (2) of the 3D grid were inserted (one) or deleted
  // (count); position is the number of slices before the edited one, and the grid already has its
  // new dimensions.
  virtual void GridEdited(int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted) = 0;
  // The object's group and empty data sets in its file; false without a file.
  virtual bool CreateDataSets() = 0;
  // New period i takes source period map[i]; -1 repeats the entry before (period 0 first).
  virtual bool RemapStressPeriods(const std::vector<int>& periodMap, EMfBc* source) = 0;
  // Counts, cell data and values into another object of the same kind (in its own file).
  virtual bool CopyTo(EMfBc* target) = 0;
  virtual bool CopyCellData(EMfBc* target) = 0;

  // Closes and deletes a working copy's own file, then clears its cells.
  void DisposeScratchFile();
  void SetFilePath(const std::string& path) { filePath = path; }
  void SetFileId(hid_t id) { fileId = id; }
  // The file and name of another object (a working copy takes the original's).
  void SetFileFrom(const EMfBc& other);
  void SetName(const std::string& name) { bcName = name; }

  hid_t FileId() const { return fileId; }
  const std::string& FilePath() const { return filePath; }
  const std::string& Name() const { return bcName; }
  int NumPeriods() const { return numPeriods; }

 protected:
  // The path of one of the object's data sets: group name, "/", set name.
  std::string SetPath(const char* set) const { return bcName + "/" + set; }
  bool CreateGroup() const;

  hid_t fileId = -1;
  std::string filePath;
  std::string bcName;
  int numPeriods = 0;
};

// Names of the data sets.
inline constexpr const char* kBcUseLast = "01. Use Last";
inline constexpr const char* kBcCellIds = "02. Cell IDs";
inline constexpr const char* kBcNames = "03. Name";
inline constexpr const char* kBcMapIds = "04. Map ID";
inline constexpr const char* kBcFactors = "05. Factor";
inline constexpr const char* kBcIface = "06. IFACE";
inline constexpr const char* kBcProperty = "07. Property";
inline constexpr const char* kBcReachSegments = "08. Str reach segment ID";
inline constexpr const char* kBcSegmentIds = "09. Segment ID";
inline constexpr const char* kBcSegmentFlows = "10. Segment Flow";
inline constexpr const char* kBcTributaries = "11. ITRIB";
inline constexpr const char* kBcUpstreamIds = "12. Upstream ID";
inline constexpr const char* kBcMultipliers = "08. Property Multiplier";
inline constexpr const char* kBcLayers = "09. Layer";
inline constexpr const char* kBcLayerMultipliers = "10. Layer Multiplier";

// The source period of each new period of a map (-1 repeats the one before, period 0 at first).
std::vector<int> bcResolvePeriodMap(const std::vector<int>& periodMap);
