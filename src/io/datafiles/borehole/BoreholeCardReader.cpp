#include "io/datafiles/borehole/BoreholeCardFile.h"

#include <strings.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/GuidText.h"
#include "base/text/UniqueName.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeKinds.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/tprogs/TprogsCards.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "io/datafiles/CardKeywords.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "io/datafiles/borehole/BoreholeXSectCards.h"

namespace {

enum BoreholeCard {
  CARD_DISW = 0, CARD_BEGH = 1, CARD_HIDDEN = 2, CARD_XHIDDEN = 3, CARD_ID = 4, CARD_BNAM = 5, CARD_WTE = 6, CARD_CONT = 7,
  CARD_ENDH = 8, CARD_DSETS = 9, CARD_ACTDS = 10, CARD_SAMPPTS = 11, CARD_BEGX = 14, CARD_ENDX = 15,
  CARD_HOLEIDS = 17, CARD_HOLEIDS2 = 18, CARD_BEGCOV = 19,
  CARD_GUID = 20, CARD_BEGTPROGS = 21,
};

constexpr long kProgressFileSize = 30000;
constexpr int kSamplesPerProgressUpdate = 20;

// A read that cannot go on; the message is already complete.
struct ReadAborted {
  std::string message;
};

std::string lineMessage(const char* format, int line) {
  char text[512];
  std::snprintf(text, sizeof text, format, line);
  return text;
}

using Location = std::tuple<double, double, double>;

struct GuidHash {
  std::size_t operator()(const Guid& guid) const {
    std::uint64_t low = 0, high = 0;
    std::memcpy(&low, &guid, sizeof low);
    std::memcpy(&high, reinterpret_cast<const char*>(&guid) + sizeof low, sizeof high);
    return low ^ (high * 0x9E3779B97F4A7C15u);
  }
};

// Mixes the coordinates' bits; adding 0 turns -0 into 0, so that coordinates that compare equal hash
// alike.
std::uint64_t planHash(double x, double y) {
  std::uint64_t hash = 0x9E3779B97F4A7C15u;
  for (double v : {x, y}) {
    hash ^= std::bit_cast<std::uint64_t>(v + 0.0);
    hash *= 0xBF58476D1CE4E5B9u;
    hash ^= hash >> 31;
  }
  return hash;
}

class BoreholeCardReader {
 public:
  BoreholeCardReader(std::FILE* file, const std::string& fileName)
      : file_(file), size_(daGetFileSize(file)), sections_(fileName) {
    if (size_ > kProgressFileSize) progress_.Begin(("Reading borehole file \"" + fileName + "\".").c_str(), 0.01);
  }

  int Read();

 private:
  bool NextLine(std::string& line);
  [[noreturn]] void Fail(const char* format) { throw ReadAborted{lineMessage(format, line_)}; }
  boreholerec* Current(const char* format) {
    if (!current_) Fail(format);
    return current_;
  }
  void ReadCard(std::string& line);
  void BeginBorehole();
  bool KnownGuid(const Guid& guid);
  void ReadContacts(std::string& line);
  void ReadSamples(std::string& line);
  void ReadDataSetNames(std::string& line);
  void AskAboutSharedLocations();
  bool MayShareLocations() const;
  bool SharesLocation() const;
  void BuildSampleDataSets();
  void MakeNamesUnique();
  void Finish();
  void Undo();
  void RestoreSampleDataSets();
  void ShowProgress();

  std::FILE* file_;
  long size_;
  EProgress progress_;
  int line_ = 0;
  boreholerec* oldTail_ = nullptr;  // the last borehole before the read; new ones follow it
  double oldWidth_ = 0.0;
  // Names given by the file that the borehole carries cleaned; the others carry theirs as given.
  std::unordered_map<const boreholerec*, std::string> givenNames_;
  std::unordered_set<Guid, GuidHash> guids_;  // those of the list, once a GUID card comes
  boreholerec* current_ = nullptr;
  bool contactsRead_ = false;
  int pendingId_ = 0;  // the ID card's number, registered again when the GUID changes
  bool dataSetsSeen_ = false;
  std::vector<std::string> dataSetNames_;
  std::vector<std::vector<float>> values_;  // per dataset, the values of the new boreholes' samples
  // The project's sample datasets as they were before the file's values extended them, and the active
  // one's name: Undo builds them again from these.
  std::vector<std::vector<float>> replacedValues_;
  std::vector<std::string> replacedNames_;
  std::string replacedActive_;
  bool dataSetsReplaced_ = false;
  bool useFileNames_ = true;
  std::string activeName_;
  bool widthRead_ = false;
  std::size_t contactCount_ = 0;  // existing and new, so the location array is sized once
  EXSectCardReader sections_;
  int samplesSinceUpdate_ = 0;
  std::string contactLine_;  // one buffer for every contact line of the file: longer than a short string holds
};

// A line missing at the end counts too: the message names the line that should have been there.
bool BoreholeCardReader::NextLine(std::string& line) {
  ++line_;
  return ioReadLine(line, file_);
}

int BoreholeCardReader::Read() {
  boreholerec*& head = bhGetBoreholeList();
  for (boreholerec* b = head; b; b = b->next) {
    oldTail_ = b;
    contactCount_ += static_cast<std::size_t>(bhCountBoreholeContacts(b));
  }
  oldWidth_ = bhGetDisplayOptions().width;
  if (tpIsSimulationDefined()) {
    bool erase = false;
    utMessageOkCancel(MSG_WARNING, "Erase existing TPROGS simulation?", &erase);
    if (!erase) return 1;
  }
  try {
    std::string line;
    while (NextLine(line)) ReadCard(line);
    Finish();
  } catch (const ReadAborted& aborted) {
    progress_.End();
    if (!aborted.message.empty()) utMessage(MSG_ERROR, aborted.message);
    Undo();
    return 1;
  } catch (const std::bad_alloc&) {
    progress_.End();
    utOutOfMemory("daiReadBoreholeData");
    Undo();
    return 1;
  }
  progress_.End();
  return 0;
}

void BoreholeCardReader::ReadCard(std::string& line) {
  const int card = daGetBoreholeCard(line);
  switch (card) {
    case CARD_DISW: {
      double w1 = 0.0, w2 = 0.0;
      if (!ioReadDouble(line, w1)) Fail("Could not read DISW card on line %d.  Open aborted.");
      bhGetDisplayOptions().width = ioReadDouble(line, w2) ? (w1 + w2) / 2.0 : w1;
      widthRead_ = true;
      break;
    }
    case CARD_BEGH:
      BeginBorehole();
      break;
    case CARD_HIDDEN:
      Current("HIDDEN card on line %d must come between BEGH and ENDH cards.  Open aborted.")->SetVisible(false, true);
      break;
    case CARD_ID: {
      int id = 0;
      if (!ioReadInt(line, id)) Fail("Could not read ID card on line %d.  Open aborted.");
      ptRegisterObjectGuid(TI_BRHOLE, id, Current("ID card on line %d encountered before BEGH card.  Open aborted.")->guid);
      pendingId_ = id;
      break;
    }
    case CARD_BNAM: {
      boreholerec* b = Current("BNAM card on line %d encountered before BEGH card.  Open aborted.");
      std::string name;
      ioReadToken(line, name);
      b->SetName(name, false);
      if (b->name != name)
        givenNames_[b] = std::move(name);
      else
        givenNames_.erase(b);
      break;
    }
    case CARD_WTE: {
      double z = 0.0;
      if (!ioReadDouble(line, z)) Fail("Could not read WTE card on line %d.  Open aborted.");
      boreholerec* b = Current("WTE card on line %d encountered before BEGH card.  Open aborted.");
      b->hasWaterTable = 1;
      b->waterTableElevation = z;
      break;
    }
    case CARD_GUID: {
      std::string text;
      if (!ioReadToken(line, text) || text.empty()) Fail("Could not read GUID card on line %d.  Open aborted.");
      boreholerec* b = Current("GUID card on line %d encountered before BEGH card.  Open aborted.");
      // A GUID another borehole carries already (the same file opened twice) leaves the new one.
      const Guid guid = utParseGuid(text);
      if (guid != Guid{} && !KnownGuid(guid)) {
        guids_.erase(b->guid);
        b->SetGuid(guid);
        guids_.insert(guid);
      }
      if (guid != Guid{}) sections_.AddFileBorehole(guid, b);
      if (pendingId_ != 0) ptRegisterObjectGuid(TI_BRHOLE, pendingId_, b->guid);
      break;
    }
    case CARD_CONT:
      ReadContacts(line);
      break;
    case CARD_SAMPPTS:
      ReadSamples(line);
      break;
    case CARD_ENDH:
      if (!current_) Fail("ENDH card on line %d encountered before BEGH card.  Open aborted.");
      if (!contactsRead_)
        Fail("ENDH card on line %d encountered before CONT card.  All boreholes must have at least 1 contact.  "
             "Open aborted.");
      current_ = nullptr;
      ShowProgress();
      break;
    case CARD_DSETS:
      if (!dataSetsSeen_) ReadDataSetNames(line);
      break;
    case CARD_ACTDS:
      if (!dataSetsSeen_) Fail("DSETS card must come before ACTDS card (line %d in file).  Open aborted.");
      if (!ioReadToken(line, activeName_)) Fail("Could not read ACTDS card on line %d.  Open aborted.");
      if (std::find(dataSetNames_.begin(), dataSetNames_.end(), activeName_) == dataSetNames_.end())
        Fail("The active dataset name following the ACTDS card on line %d does not match any of the dataset names "
             "following the DSETS card.  Open aborted.");
      break;
    case CARD_BEGX:
      sections_.Begin(line_);
      break;
    case CARD_XHIDDEN:
      sections_.Hidden();
      break;
    case CARD_HOLEIDS:
    case CARD_HOLEIDS2:
      sections_.HoleIds(line, card == CARD_HOLEIDS2, line_);
      break;
    case CARD_BEGCOV:
      sections_.Coverage(file_, line_);
      break;
    case CARD_ENDX:
      sections_.End(line_);
      break;
    case CARD_BEGTPROGS: {
      // The block's lines count, so that a message after it names the right line.
      const int before = ioGetLineNumber(file_);
      tpReadCards(file_);
      line_ += ioGetLineNumber(file_) - before;
      break;
    }
    default:
      break;
  }
}

// The GUIDs of the list are gathered at the first GUID card and kept up to date from then on: a search
// of the list for each card made reading the program's own files quadratic.
bool BoreholeCardReader::KnownGuid(const Guid& guid) {
  if (guids_.empty())
    for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) guids_.insert(b->guid);
  return guids_.contains(guid);
}

// A BEGH inside a borehole (its ENDH missing) starts the next one; the one left open keeps what it
// read, and without contacts it goes with the other boreholes lacking a vertical extent at the end.
void BoreholeCardReader::BeginBorehole() {
  std::set<std::string> none;  // the default name is made unique with the others at the end
  if (!bhNewBorehole(bhGetBoreholeList(), current_, true, nullptr, &none, false)) throw ReadAborted{};
  if (!guids_.empty()) guids_.insert(current_->guid);
  contactsRead_ = false;
  pendingId_ = 0;
}

// Asked once, when the project held boreholes before the read, if a new contact lies where an existing
// or an earlier new one does; the whole read is undone on Cancel, so asking at the end leaves the same
// boreholes as asking at that contact. Into a project without boreholes there is nothing to clash with.
void BoreholeCardReader::AskAboutSharedLocations() {
  if (!oldTail_ || !MayShareLocations() || !SharesLocation()) return;
  bool go = false;
  utMessageOkCancel(MSG_WARNING,
                    "At least some of the boreholes being imported are in the same location as existing holes.  "
                    "Continue?",
                    &go);
  if (!go) throw ReadAborted{"Import aborted."};
}

// A quick test with one word per run of contacts at one plan location (a vertical borehole is one run):
// a hash of the run's x and y, the new runs marked in the lowest bit, compared after one sort. Equal
// locations lie in one run, whose elevations then do not fall strictly, or in two runs of equal hash;
// false rules out a shared location, true leaves the decision to the exact test.
bool BoreholeCardReader::MayShareLocations() const {
  std::vector<std::uint64_t> keys;
  std::uint64_t isNew = 0;
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    for (const contactrec* c = b->contacts; c;) {
      const contactrec* run = c;
      for (c = c->below; c && c->x == run->x && c->y == run->y; c = c->below)
        if (!(c->z < c->above->z)) return true;
      keys.push_back(planHash(run->x, run->y) << 1 | isNew);
    }
    if (b == oldTail_) isNew = 1;
  }
  std::sort(keys.begin(), keys.end());
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (keys[i] >> 1 == keys[i - 1] >> 1 && (keys[i] & 1)) return true;
  return false;
}

// Every contact location in one flat array, the new ones marked: after one sort, a new location equal
// to the one before it is shared (the existing ones sort first).
bool BoreholeCardReader::SharesLocation() const {
  std::vector<std::pair<Location, bool>> locations;
  locations.reserve(contactCount_);
  bool isNew = false;
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    for (const contactrec* c = b->contacts; c; c = c->below) locations.push_back({{c->x, c->y, c->z}, isNew});
    if (b == oldTail_) isNew = true;
  }
  std::sort(locations.begin(), locations.end());
  for (std::size_t i = 1; i < locations.size(); ++i)
    if (locations[i].first == locations[i - 1].first && locations[i].second) return true;
  return false;
}

// Contacts are added as their lines are read, never allocated from the count, so a count larger
// than the file ends at the file's end with the contact-line error.
void BoreholeCardReader::ReadContacts(std::string& line) {
  int count = 0;
  if (!ioReadInt(line, count)) Fail("Could not read CONT card on line %d.  Open aborted.");
  if (count < 1) Fail("All boreholes must have at least 1 contact (line %d in file).  Open aborted.");
  boreholerec* b = Current("CONT card on line %d encountered before BEGH card.  Open aborted.");
  std::string& data = contactLine_;
  for (int i = 0; i < count; ++i) {
    double x = 0.0, y = 0.0, z = 0.0;
    if (!NextLine(data) || !ioReadDouble(data, x) || !ioReadDouble(data, y) || !ioReadDouble(data, z))
      Fail("Could not read contact info on line %d. Open aborted.");
    int ids[3] = {0, 0, 0};
    if (!ioReadInt(data, ids[0])) Fail("Could not read HGU or soil ID info on line %d. Open aborted.");
    const int given = 1 + (ioReadInt(data, ids[1]) ? 1 + (ioReadInt(data, ids[2]) ? 1 : 0) : 0);
    const int soil = ids[0];
    const int hgu = given == 3 ? ids[1] : soil;
    const int horizon = given == 3 ? ids[2] : given == 2 ? ids[1] : 0;
    for (int id : {soil, hgu})
      if (id >= 0) mlEnsureMaterial(id);
    contactrec* contact = bhAddContact(b, x, y, z, soil, hgu, horizon);
    if (!contact) throw ReadAborted{};
    ++contactCount_;
  }
  bhSetEndPoints(b);
  contactsRead_ = true;
}

void BoreholeCardReader::ReadSamples(std::string& line) {
  int count = 0;
  if (!ioReadInt(line, count)) Fail("Could not read SAMPPTS card on line %d. Open aborted.");
  if (!dataSetsSeen_)
    Fail("DSETS card must be included at top of file if SAMPPTS cards are to be used (line %d in file).  Open "
         "aborted.");
  boreholerec* b = Current("SAMPPTS card on line %d encountered before BEGH card.  Open aborted.");
  std::vector<Point3d> points;
  for (int i = 0; i < count; ++i) {
    std::string data;
    if (!NextLine(data)) Fail("Could not read sample point info on line %d. Open aborted.");
    Point3d p;
    if (!ioReadDouble(data, p.x) || !ioReadDouble(data, p.y) || !ioReadDouble(data, p.z))
      Fail("Could not read sample xyz points on line %d. Open aborted.");
    if (!points.empty() && p.z > points.back().z)
      Fail("Sample points must be listed in order of highest elevation to lowest (line %d in file). Open aborted.");
    for (std::vector<float>& dataset : values_) {
      float value = 0.0f;
      if (!ioReadFloat(data, value)) Fail("Could not read sample points dataset data on line %d. Open aborted.");
      dataset.push_back(value);
    }
    points.push_back(p);
    if (++samplesSinceUpdate_ % kSamplesPerProgressUpdate == 0) ShowProgress();
  }
  if (points.empty()) return;
  const int before = static_cast<int>(values_.empty() ? 0 : values_.front().size()) - count;
  bhiAddSamplePoints(points, b);
  // The offset within this file's values; the existing datasets' length is added when they are built.
  b->firstSampleIndex = before;
}

void BoreholeCardReader::ReadDataSetNames(std::string& line) {
  int count = 0;
  if (!ioReadInt(line, count) || count < 0) Fail("Could not read DSETS card on line %d.  Open aborted.");
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name;
    if (!ioReadToken(line, name)) Fail("Could not read DSETS card on line %d.  Open aborted.");
    names.push_back(name);
  }
  functionlisttype& existing = bhGetSampleDataSets();
  if (count > 0 && existing.count() > 0) {
    if (count != existing.count())
      Fail("Borehole file has a different number of datasets than the existing boreholes (line %d in file).  New "
           "boreholes must have the same number of datasets or none at all.  Open aborted.");
    bool differ = false;
    int i = 0;
    for (const functionrec* d = existing.head(); d; d = d->next.get(), ++i) differ = differ || d->GetName() != names[i];
    if (differ) {
      const int answer = utMessageYesNoCancel(
          MSG_WARNING, "Dataset names differ from existing dataset names.  Replace existing names?");
      if (answer == -1) throw ReadAborted{};
      useFileNames_ = answer == 1;
    }
  }
  dataSetsSeen_ = true;
  dataSetNames_ = std::move(names);
  values_.assign(dataSetNames_.size(), {});
}

// The file's values go after the existing values of every dataset; the new datasets are made in
// memory first, so that a dataset that gives no values leaves everything as it was.
void BoreholeCardReader::BuildSampleDataSets() {
  if (values_.empty() || values_.front().empty()) return;
  functionlisttype& existing = bhGetSampleDataSets();
  std::vector<std::string> names = dataSetNames_;
  std::vector<std::vector<float>> columns(values_.size());
  int offset = 0;
  int i = 0;
  for (functionrec* d = existing.head(); d; d = d->next.get(), ++i) {
    std::vector<unsigned char> flags;
    if (!d->GetScalarValues(0, columns[i], flags) || columns[i].empty()) {
      utOutOfMemory("daiReadBoreholeData");
      throw ReadAborted{};
    }
    offset = static_cast<int>(columns[i].size());
    if (!useFileNames_) names[i] = d->GetName();
  }
  replacedValues_.assign(columns.begin(), columns.begin() + i);
  for (const functionrec* d = existing.head(); d; d = d->next.get()) replacedNames_.push_back(d->GetName());
  if (const functionrec* active = existing.GetActive(false)) replacedActive_ = active->GetName();
  for (std::size_t k = 0; k < columns.size(); ++k) columns[k].insert(columns[k].end(), values_[k].begin(), values_[k].end());
  for (boreholerec* b = oldTail_ ? oldTail_->next : bhGetBoreholeList(); b; b = b->next)
    if (b->firstSampleIndex >= 0) b->firstSampleIndex += offset;
  dataSetsReplaced_ = true;
  fnDeleteFunctionList(existing);
  bhAddSampleDataSets(nullptr, columns, names);
}

// Each new borehole's name is made unique against those read before it, in reading order. Only when
// two given names are alike can that change one, so a sort of their hashes spares the name set.
void BoreholeCardReader::MakeNamesUnique() {
  boreholerec* first = oldTail_ ? oldTail_->next : bhGetBoreholeList();
  auto given = [this](const boreholerec* b) -> const std::string& {
    const auto it = givenNames_.find(b);
    return it == givenNames_.end() ? b->name : it->second;
  };
  std::vector<std::size_t> hashes;
  for (const boreholerec* b = first; b; b = b->next) hashes.push_back(std::hash<std::string>{}(given(b)));
  std::sort(hashes.begin(), hashes.end());
  if (std::adjacent_find(hashes.begin(), hashes.end()) == hashes.end()) return;
  std::set<std::string> names;
  for (boreholerec* b = first; b; b = b->next) {
    std::string name = given(b);
    if (utMakeUniqueName(names, name)) b->SetName(name, false);
    names.insert(std::move(name));
  }
}

void BoreholeCardReader::Finish() {
  if (current_) current_ = nullptr;
  sections_.Finish();
  MakeNamesUnique();
  sections_.NameAfterBoreholes();
  AskAboutSharedLocations();
  boreholerec*& head = bhGetBoreholeList();
  if (head) BuildSampleDataSets();
  functionlisttype& datasets = bhGetSampleDataSets();
  if (functionrec* active = activeName_.empty() ? nullptr : fnFindDataSetByName(&datasets, activeName_))
    datasets.SetActive(active);
  if (!bhFillCurrentSampleDataScalarArrays(head)) throw ReadAborted{};
  if (!widthRead_) bhComputeDefaultWidth(head);
  bhDeleteSingleContactBoreholes(head, &datasets);
}

void BoreholeCardReader::Undo() {
  sections_.Undo();
  boreholerec*& head = bhGetBoreholeList();
  boreholerec*& added = oldTail_ ? oldTail_->next : head;
  bhDeleteBoreholeList(added);
  if (dataSetsReplaced_) RestoreSampleDataSets();
  bhGetDisplayOptions().width = oldWidth_;
}

// The datasets are built again from their values as the read found them, the way a read that
// succeeds builds the extended ones.
void BoreholeCardReader::RestoreSampleDataSets() {
  functionlisttype& datasets = bhGetSampleDataSets();
  try {
    fnDeleteFunctionList(datasets);
    if (replacedNames_.empty()) return;
    bhAddSampleDataSets(nullptr, replacedValues_, replacedNames_);
    if (functionrec* active = fnFindDataSetByName(&datasets, replacedActive_)) datasets.SetActive(active);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("daiReadBoreholeData");
  }
}

void BoreholeCardReader::ShowProgress() {
  if (size_ <= kProgressFileSize) return;
  double fraction = 0.0;
  daGetFileFraction(file_, size_, fraction);
  progress_.Update(fraction);
}

}  // namespace

int daiReadBoreholeData(std::FILE* file, const std::string& fileName) {
  BoreholeCardReader reader(file, fileName);
  return reader.Read();
}
