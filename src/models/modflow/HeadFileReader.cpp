#include "models/modflow/HeadFileReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

#include "base/Messages.h"
#include "base/io/ByteOrder.h"
#include "base/numerics/FloatRange.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr double kFloatMax = 3.4028234663852886e38;
constexpr float kFloatMaxF = static_cast<float>(kFloatMax);
constexpr std::uint32_t kHeaderBytes = 44;
constexpr const char* kSizeMismatch = "Rows and columns of head file do not match the current grid.";
constexpr double kInactiveTolerance = 0.001;
constexpr std::uint32_t kNoRun = 0xFFFFFFFFu;

InactiveHeadSource& inactiveHeadSource() {
  static InactiveHeadSource source = nullptr;
  return source;
}

// A read failure: the message shown (none when empty).
struct ArrayFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ArrayHeader {
  float totim = 0.0f;
  char text[16] = {};
  int ncol = 0, nrow = 0, ilay = 0;
};

// The record stream of one file: byte order, record markers and the values' sub-records.
class ArrayStream {
 public:
  ArrayStream(std::FILE* file, const std::string& path) : file_(file), path_(path) {}

  // Decides byte order and markers from the first four bytes; false at an empty file.
  bool Open() {
    std::uint32_t first = 0;
    if (!readRaw(first)) return false;
    swap_ = (first & 0xFFFF0000u) != 0;
    if (swap_) first = ioSwap32(first);
    markers_ = first == kHeaderBytes;
    pending_ = first;
    havePending_ = true;
    return true;
  }

  // The next header; false at the end of the file.
  bool NextHeader(ArrayHeader& header) {
    if (!havePending_) {
      std::uint32_t word = 0;
      if (!readRaw(word)) {
        if (std::feof(file_)) return false;
        throw shortRead();
      }
      pending_ = swap_ ? ioSwap32(word) : word;
    }
    havePending_ = false;
    // Without markers the first word is the time step itself.
    if (markers_) readWord();
    readWord();  // stress period
    readWord();  // time in the period
    header.totim = toFloat(readWord());
    if (std::fread(header.text, 1, 16, file_) != 16) throw shortRead();
    header.ncol = static_cast<int>(readWord());
    header.nrow = static_cast<int>(readWord());
    header.ilay = static_cast<int>(readWord());
    if (markers_) {
      readWord();                 // the header's trailing marker
      valueBytes_ = readWord();  // the values' leading marker
    }
    return true;
  }

  // The next count values of the current array, crossing into continuation sub-records, read
  // straight into values and put in the host's byte order there.
  void ReadValues(float* values, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
      std::size_t take = count - done;
      if (markers_) {
        if (valueBytes_ < 4) {
          readWord();  // trailing marker of the full sub-record
          valueBytes_ = readWord() & 0x7FFFFFFFu;
          continue;
        }
        take = std::min<std::size_t>(take, valueBytes_ / 4);
        valueBytes_ -= static_cast<std::uint32_t>(take * 4);
      }
      if (std::fread(values + done, 4, take, file_) != take) throw shortRead();
      done += take;
    }
    if (!swap_) return;
    for (std::size_t n = 0; n < count; ++n) {
      std::uint32_t bits;
      std::memcpy(&bits, values + n, 4);
      values[n] = toFloat(ioSwap32(bits));
    }
  }

  // Ends the current array (its trailing marker).
  void EndArray() {
    if (markers_) readWord();
  }

 private:
  bool readRaw(std::uint32_t& word) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, file_) != 4) return false;
    word = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
  }
  std::uint32_t readWord() {
    std::uint32_t word = 0;
    if (!readRaw(word)) throw shortRead();
    return swap_ ? ioSwap32(word) : word;
  }
  static float toFloat(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
  }
  ArrayFileError shortRead() const {
    return ArrayFileError("Error reading MODFLOW scalar file: " + path_ + ". Aborting.");
  }

  std::FILE* file_;
  std::string path_;
  bool swap_ = false, markers_ = false, havePending_ = false;
  std::uint32_t pending_ = 0;
  std::uint32_t valueBytes_ = 0;
};

// The dataset name and file kind of a label; an unknown label keeps the previous ones.
void nameFromLabel(const char (&text)[16], std::string& name, int& kind) {
  if (text[15] == 'D') {
    name = "Head", kind = MF_ARRAY_HEAD;
  } else if (text[14] == 'W') {
    name = "DrawDown", kind = MF_ARRAY_DRAWDOWN;
  } else if (text[14] == 'S') {
    const std::string label(text, 16);
    const std::size_t start = label.find_first_not_of(' ');
    const std::size_t end = label.find(' ', start);
    name = label.substr(start, end - start);
    kind = MF_ARRAY_SENSITIVITY;
  }
}

// Where the values of a layer go: the first value index (cell id - 1) when the indices follow one
// another, so that the values are read straight into place, else the index of every row and column.
struct LayerCells {
  bool known = false;
  std::uint32_t start = kNoRun;
  std::vector<std::uint32_t> indices;
  const char* fault = nullptr;  // the message of the first position without a sound cell
};

// The largest float within the tolerance, so that single-precision tests agree with it.
float floatWithin(double tolerance) {
  const float within = static_cast<float>(tolerance);
  return within > tolerance ? std::nextafter(within, 0.0f) : within;
}

// The heads that make a cell inactive: within the tolerance of the no-flow or the dry head.
struct InactiveHeads {
  float noFlow = 0.0f, dry = 0.0f;
  float within = floatWithin(kInactiveTolerance);
};

// Flags the values (0 inactive, 1 active); true when any is inactive. A plain loop the compiler
// turns into vector instructions.
bool flagInactive(const float* values, unsigned char* flags, std::size_t count, const InactiveHeads& heads) {
  unsigned char anyOff = 0;
  for (std::size_t n = 0; n < count; ++n) {
    const unsigned char off =
        (std::abs(values[n] - heads.noFlow) <= heads.within) | (std::abs(values[n] - heads.dry) <= heads.within);
    flags[n] = off ^ 1;
    anyOff |= off;
  }
  return anyOff != 0;
}

struct OpenDataSet {
  functionrec* dataset = nullptr;
  FilePtr file;
  bool created = false;
};

class HeadFileRead {
 public:
  HeadFileRead(std::FILE* file, const std::string& path, ETreeItem* parent, double refTime, functionrec* existing)
      : stream_(file, path), file_(file), path_(path), parent_(parent), refTime_(refTime), existing_(existing) {}

  functionrec* Run(int layerCount) {
    std::fseek(file_, 0, SEEK_END);
    const long size = std::ftell(file_);
    std::rewind(file_);
    showProgress_ = size > 30000;
    size_ = static_cast<double>(size);
    if (showProgress_) {
      const std::string text = "Reading MODFLOW Scalar Data File (" + ouGetFileName(path_) + ")";
      progress_.Begin(text.c_str(), 0.01, 0.0);
    }
    int nk = 0;
    const int cells = geGet3DGridDimensions(&rows_, &columns_, &nk);
    if (cells <= 0) {
      ouBeep();
      utMessage(MSG_WARNING, "Cannot read sensitivity arrays without first reading grid");
      return nullptr;
    }
    gridLayers_ = nk;
    layerCells_.assign(static_cast<std::size_t>(nk), {});
    layerHeld_.assign(static_cast<std::size_t>(nk), kCleared);
    layers_ = layerCount < 0 ? nk : layerCount;
    values_.assign(static_cast<std::size_t>(cells), 0.0f);
    active_.assign(static_cast<std::size_t>(cells), 1);
    if (InactiveHeadSource source = inactiveHeadSource()) testInactive_ = source(heads_.noFlow, heads_.dry);
    try {
      if (!stream_.Open()) throw ArrayFileError("Error reading " + path_);
      readArrays();
    } catch (const ArrayFileError& error) {
      if (*error.what()) utMessage(MSG_WARNING, error.what());
      dropCurrent();
      closeAll();
      return nullptr;
    }
    closeAll();
    if (layersPending_ > 0)
      utMessage(MSG_WARNING, "The MODFLOW file " + path_ + " is truncated: its last time step ends after layer " +
                                 std::to_string(layersPending_) + " of " + std::to_string(layers_) +
                                 ". Only the complete time steps were read.");
    for (auto& [name, open] : open_) {
      functionrec* dataset = open.dataset;
      if (dataset->NumTimestepRecords() == 0) {
        // Layers of no complete step: a dataset made for them would stay without values.
        if (open.created) {
          if (last_ == dataset) last_ = nullptr;
          fnDeleteFunction(ge3DGrid().scalarData, &dataset);
        }
        continue;
      }
      fnSortTimesteps(dataset);
      dataset->SetCurrentTimestep(0);
      if (fnIsTransient(dataset)) dataset->SetRefTime(refTime_);
    }
    // The datasets hold values of the grid's present cells: an edit that changes the cells drops them.
    if (last_) ge3DGrid().dataBound = 1;
    return last_;
  }

 private:
  // A long file's display moves row by row: one layer may hold most of the file.
  void readLayer(float* values, std::size_t count) {
    if (!showProgress_) return stream_.ReadValues(values, count);
    const double start = static_cast<double>(std::ftell(file_));
    const std::size_t row = static_cast<std::size_t>(columns_);
    for (std::size_t done = 0; done < count; done += row) {
      const std::size_t take = std::min(row, count - done);
      stream_.ReadValues(values + done, take);
      progress_.Update((start + 4.0 * static_cast<double>(done + take)) / size_);
    }
  }

  void readArrays() {
    ArrayHeader header;
    std::string name;
    int kind = MF_ARRAY_OTHER;
    const std::size_t count = static_cast<std::size_t>(rows_) * columns_;
    // A layer whose cells are not numbered one after another is read here and then spread out.
    std::vector<float> layer;
    std::vector<unsigned char> flags;
    while (stream_.NextHeader(header)) {
      nameFromLabel(header.text, name, kind);
      // A failure from here on belongs to this label's dataset (none yet for a new label), not to
      // the one the previous array completed.
      const auto open = open_.find(name);
      current_ = open == open_.end() ? nullptr : &open->second;
      // A layer outside the grid has no cells (checked before any cell is looked up).
      if (header.ncol != columns_ || header.nrow != rows_ || header.ilay < 1 || header.ilay > gridLayers_)
        throw ArrayFileError(kSizeMismatch);
      // A dataset given to fill takes the arrays of its own kind only: heads and drawdowns that share
      // a file fill their datasets each with its own steps.
      if (existing_ && kind != existing_->dataCode) {
        layer.resize(count);
        readLayer(layer.data(), count);
        stream_.EndArray();
        continue;
      }
      if (header.ilay == 1) inactiveSeen_ = false;
      const LayerCells& cells = layerCells(header.ilay);
      if (cells.start != kNoRun) {
        readLayer(values_.data() + cells.start, count);
        scanLayer(values_.data() + cells.start, active_.data() + cells.start, count);
      } else {
        layer.resize(count), flags.resize(count);
        readLayer(layer.data(), count);
        if (cells.fault) throw ArrayFileError(cells.fault);
        scanLayer(layer.data(), flags.data(), count);
        for (std::size_t n = 0; n < count; ++n) values_[cells.indices[n]] = layer[n];
        if (testInactive_)
          for (std::size_t n = 0; n < count; ++n) active_[cells.indices[n]] = flags[n];
      }
      layerHeld_[static_cast<std::size_t>(header.ilay - 1)] = kHeldThisStep;
      stream_.EndArray();
      current_ = &datasetNamed(name, kind);
      layersPending_ = header.ilay == layers_ ? 0 : header.ilay;
      if (header.ilay == layers_) completeStep(header.totim);
    }
  }

  // Looked up once per read.
  const LayerCells& layerCells(int k) {
    LayerCells& cells = layerCells_[static_cast<std::size_t>(k - 1)];
    if (cells.known) return cells;
    cells.known = true;
    ids_.resize(static_cast<std::size_t>(rows_) * columns_);
    geGet3DLayerCellIds(k, ids_.data());
    // The grid keeps its cells by id - 1, so the id names the cell without reading its record.
    const GridCellArray& records = ge3DGrid().cells;
    bool run = true;
    for (std::size_t n = 0; n < ids_.size(); ++n) {
      const int id = ids_[n];
      const char* fault = id < 1 || !records[static_cast<std::size_t>(id - 1)] ? kSizeMismatch
                          : static_cast<std::size_t>(id) > values_.size()     ? "Problem in mfReadModflowScalarFile"
                                                                              : nullptr;
      if (fault && !cells.fault) cells.fault = fault;
      run = run && !fault && ids_[n] == ids_[0] + static_cast<int>(n);
    }
    if (run)
      cells.start = static_cast<std::uint32_t>(ids_[0] - 1);
    else if (!cells.fault)
      for (int id : ids_) cells.indices.push_back(static_cast<std::uint32_t>(id - 1));
    return cells;
  }

  // Marks the layer's inactive values (flag 0, the others 1) while inactive heads are tested, and
  // widens the step's range with the active ones.
  void scanLayer(const float* values, unsigned char* flags, std::size_t count) {
    const bool anyOff = testInactive_ && flagInactive(values, flags, count, heads_);
    if (anyOff) inactiveSeen_ = true;
    const GnFloatRange range = anyOff ? gnFloatRange(values, flags, count) : gnFloatRange(values, count);
    stepMin_ = std::min(stepMin_, range.low);
    stepMax_ = std::max(stepMax_, range.high);
  }

  // A layer not read since the last step was written has the value 0 in the next, its cells active.
  // (A layer read sets every flag of its cells, so no other flag needs resetting.)
  void clearLayer(int k) {
    const LayerCells& cells = layerCells(k);
    if (cells.start != kNoRun) {
      const std::size_t count = static_cast<std::size_t>(rows_) * columns_;
      std::fill_n(values_.begin() + cells.start, count, 0.0f);
      std::fill_n(active_.begin() + cells.start, count, 1);
    }
    for (std::uint32_t index : cells.indices) values_[index] = 0.0f, active_[index] = 1;
  }

  OpenDataSet& datasetNamed(const std::string& name, int kind) {
    auto found = open_.find(name);
    if (found != open_.end()) return found->second;
    OpenDataSet& open = open_[name];
    gridrec& grid = ge3DGrid();
    if (existing_) {
      open.dataset = existing_;
    } else {
      EDataSetNodePool pool;
      open.dataset = fnNewFunction(grid.scalarData, parent_ ? pool.Make(false) : nullptr, parent_);
      open.created = true;
      // From here a failure deletes it.
      current_ = &open;
    }
    functionrec* dataset = open.dataset;
    if (!dataset) throw ArrayFileError("");
    const int cells = static_cast<int>(values_.size());
    dataset->SetNumValues(cells);
    dataset->SetNumActive(cells);
    dataset->valueKind = VALUE_KIND_SCALAR;
    dataset->loadMode = LOAD_FILE_BACKED;
    dataset->SetName(name);
    dataset->dataCode = kind;
    open.file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, fnGetBinaryObjectType(kGridModule3D),
                                       dataset->GetFilePath(), 4);
    if (!open.file || fnWriteBinaryScalarHeader(cells, cells, 0, name, DATASET_NONE, dataset->guid, open.file.get(),
                                                fnGetOwnerGuid(kGridModule3D)) == 0)
      throw ArrayFileError("");
    return open;
  }

  void completeStep(float totim) {
    functionrec* dataset = current_->dataset;
    timesteprec* step = fnAddTimestep(dataset);
    if (!step) throw ArrayFileError("");
    step->time = totim;
    if (stepMin_ <= stepMax_) {
      step->minimum = stepMin_;
      step->maximum = stepMax_;
    } else {
      step->minimum = kFloatMax;
      step->maximum = -kFloatMax;
    }
    dataset->minimum = std::min(dataset->minimum, step->minimum);
    dataset->maximum = std::max(dataset->maximum, step->maximum);
    for (std::size_t k = 0; k < layerHeld_.size(); ++k) {
      if (layerHeld_[k] == kHeldBefore) clearLayer(static_cast<int>(k) + 1);
      layerHeld_[k] = layerHeld_[k] == kHeldThisStep ? kHeldBefore : kCleared;
    }
    const int cells = static_cast<int>(values_.size());
    step->filePosition = fnWriteBinaryScalarTimestep(cells, cells, inactiveSeen_ ? active_.data() : nullptr,
                                                     values_.data(), totim, current_->file.get());
    if (step->filePosition == 0) throw ArrayFileError("");
    last_ = dataset;
    stepMin_ = kFloatMaxF;
    stepMax_ = -kFloatMaxF;
  }

  // The dataset being filled when the read failed goes, unless the caller gave it.
  void dropCurrent() {
    if (!current_ || !current_->created) return;
    current_->file.reset();
    for (auto it = open_.begin(); it != open_.end(); ++it) {
      if (&it->second != current_) continue;
      functionrec* dataset = it->second.dataset;
      if (last_ == dataset) last_ = nullptr;
      fnDeleteFunction(ge3DGrid().scalarData, &dataset);
      open_.erase(it);
      break;
    }
    current_ = nullptr;
  }

  void closeAll() {
    for (auto& entry : open_) entry.second.file.reset();
    progress_.End();
  }

  ArrayStream stream_;
  std::FILE* file_;
  std::string path_;
  ETreeItem* parent_;
  double refTime_;
  functionrec* existing_;
  EProgress progress_;
  bool showProgress_ = false;
  double size_ = 0.0;  // bytes of the file
  int rows_ = 0, columns_ = 0, layers_ = 0, gridLayers_ = 0;
  int layersPending_ = 0;  // the layers read of a step the file has not completed
  std::vector<float> values_;
  std::vector<unsigned char> active_;
  std::vector<LayerCells> layerCells_;
  std::vector<int> ids_;  // the cell ids of the layer being looked up
  // Per layer: whether values_ holds its values, read for the step being gathered or an earlier one.
  enum : unsigned char { kCleared, kHeldThisStep, kHeldBefore };
  std::vector<unsigned char> layerHeld_;
  bool testInactive_ = false, inactiveSeen_ = false;
  InactiveHeads heads_;
  // Single precision, as the values: the largest float is the initial minimum.
  float stepMin_ = kFloatMaxF, stepMax_ = -kFloatMaxF;
  std::map<std::string, OpenDataSet> open_;  // in name order
  OpenDataSet* current_ = nullptr;
  functionrec* last_ = nullptr;
};

}  // namespace

void mfSetInactiveHeadSource(InactiveHeadSource source) { inactiveHeadSource() = source; }

functionrec* mfReadModflowScalarFile(std::FILE* file, const std::string& path, ETreeItem* parent, double refTime,
                                     int layerCount, functionrec* existing) {
  return HeadFileRead(file, path, parent, refTime, existing).Run(layerCount);
}
