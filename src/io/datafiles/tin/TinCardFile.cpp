#include "io/datafiles/tin/TinCardFile.h"

#include <new>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/GuidText.h"
#include "core/files/CardFiles.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeKinds.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/cards/TinCards.h"
#include "geom/tin/cards/TinCentroids.h"
#include "geom/tin/cards/TinMaterials.h"
#include "io/datafiles/CardKeywords.h"

namespace {

// Files above this size show a progress display while they are read.
constexpr long long kProgressFileSize = 30000;
// The shortest vertex or triangle line: three one-digit numbers, two separators and the line end
// (the last line of a file may lack the line end).
constexpr long long kMinDataLineBytes = 6;

long long streamSize(std::FILE* file) {
  const long position = std::ftell(file);
  if (position < 0 || std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long size = std::ftell(file);
  std::fseek(file, position, SEEK_SET);
  return size < 0 ? 0 : size;
}

class TinCardReader {
 public:
  TinCardReader(std::FILE* file, const std::string& path) : file_(file), size_(streamSize(file)) {
    if (size_ > kProgressFileSize) progress_.Begin(("Reading TIN file (" + path + ")").c_str(), 0.01);
  }

  // True when the read failed.
  bool Read() {
    tnClearPointLocationHint();
    const bool failed = ReadCards();
    Finish();
    return failed;
  }

 private:
  bool ReadCards();
  bool BeginTin();
  void EndTin();
  void ReadGuid(std::string& line);
  // False when the TIN had to be deleted.
  bool ReadVertices(std::string& line);
  bool ReadTriangles(std::string& line);
  bool ReadCorners(tintrianglerec& triangle);
  bool CountFits(int count) const;
  void DeleteCurrentTin();
  // A bad count or corner: the TIN is deleted and the user told.
  void FailTin();
  // Moves the progress display on by how far into the file the reader is.
  void AdvanceProgress();
  void Finish();

  std::FILE* file_;
  long long size_;
  EProgress progress_;
  tinrec* current_ = nullptr;
  int pendingId_ = 0;
  tinrec* activeAtEnd_ = nullptr;
  // The current TIN's vertices by their 1-based place in its last VERT block; entry 0 stays empty.
  std::vector<vertexrec*> places_;
  std::vector<tinrec*> read_;  // in file order
};

bool TinCardReader::ReadCards() {
  std::string line;
  while (ioReadLine(line, file_)) {
    switch (daGetTINCard(line)) {
      case TIN_CARD_BEGT:
        if (!BeginTin()) return true;
        break;
      case TIN_CARD_ACTIVETIN:
        activeAtEnd_ = current_;
        break;
      case TIN_CARD_HIDDEN:
        if (current_) tnSetTinVisible(current_, false, true);
        break;
      case TIN_CARD_TNAM: {
        if (!current_) {
          utMessage(MSG_WARNING, "TNAM cards must be inside a BEGT/ENDT TIN definition.");
          break;
        }
        std::string name;
        if (ioReadToken(line, name)) tnSetTinName(current_, name.c_str());
        break;
      }
      case TIN_CARD_THORID:
        if (current_) ioReadInt(line, current_->horizonId);
        break;
      case TIN_CARD_MAT: {
        if (!current_) {
          utMessage(MSG_WARNING, "MAT cards must be inside a BEGT/ENDT TIN definition.");
          break;
        }
        int id = 0;
        if (ioReadInt(line, id)) current_->materialId = tnEnsureMaterial(id);
        break;
      }
      case TIN_CARD_ID: {
        int id = 0;
        if (!ioReadInt(line, id)) {
          // The rest of the file is not read; what was read so far stays.
          utMessage(MSG_WARNING, "ID card requires a value for the id.");
          return false;
        }
        if (!current_) {
          utMessage(MSG_WARNING, "ID cards must be inside a BEGT/ENDT TIN definition.");
          break;
        }
        ptRegisterObjectGuid(TI_TIN, id, current_->guid);
        pendingId_ = id;
        break;
      }
      case TIN_CARD_GUID:
        if (current_) ReadGuid(line);
        break;
      case TIN_CARD_VERT:
        if (current_ && !ReadVertices(line)) return true;
        break;
      case TIN_CARD_TRI:
        if (current_ && !ReadTriangles(line)) return true;
        break;
      case TIN_CARD_ENDT:
        EndTin();
        break;
      default:
        break;
    }
  }
  return false;
}

bool TinCardReader::BeginTin() {
  EndTin();
  current_ = tnNewTin(true, nullptr, "tin (1)");
  if (!current_) return false;
  read_.push_back(current_);
  tnSetActiveTin(current_);
  return true;
}

// Closes the block: vertices were pushed at the head while reading, so they are put back in file
// order. A block that the file never closes is closed the same way.
void TinCardReader::EndTin() {
  places_.clear();
  if (current_) vrReverseVertexList(current_->vertices);
  current_ = nullptr;
  pendingId_ = 0;
}

void TinCardReader::ReadGuid(std::string& line) {
  std::string text;
  if (!ioReadToken(line, text)) return;
  const Guid guid = utParseGuid(text);
  // A GUID already carried by another TIN, or a text that is no GUID, leaves the new GUID in place.
  if (guid != Guid{} && !tnFindTinByGuid(text)) current_->guid = guid;
  if (pendingId_ != 0) ptRegisterObjectGuid(TI_TIN, pendingId_, current_->guid);
}

bool TinCardReader::CountFits(int count) const {
  if (count < 0) return false;
  const long position = std::ftell(file_);
  const long long left = position < 0 ? 0 : size_ - position;
  return count <= (left + 1) / kMinDataLineBytes;
}

bool TinCardReader::ReadVertices(std::string& line) {
  int count = 0;
  ioReadInt(line, count);
  if (!CountFits(count)) {
    FailTin();
    return false;
  }
  try {
    places_.assign(static_cast<size_t>(count) + 1, nullptr);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("daiReadTINData");
    return false;
  }
  std::string data;
  for (int j = 1; j <= count; ++j) {
    vertexrec* vertex = nullptr;
    if (!vrAddVertex(current_->vertices, vertex, false) || !vertex) {
      DeleteCurrentTin();
      return false;
    }
    places_[j] = vertex;
    if (!ioReadLine(data, file_)) continue;
    AdvanceProgress();
    ioReadDouble(data, vertex->x);
    ioReadDouble(data, vertex->y);
    ioReadDouble(data, vertex->z);
  }
  return true;
}

bool TinCardReader::ReadCorners(tintrianglerec& triangle) {
  std::string data;
  if (!ioReadLine(data, file_)) return false;
  const int vertexCount = static_cast<int>(places_.size()) - 1;
  for (vertexrec*& corner : triangle.corner) {
    int place = 0;
    if (!ioReadInt(data, place) || place < 1 || place > vertexCount) return false;
    corner = places_[place];
  }
  return true;
}

bool TinCardReader::ReadTriangles(std::string& line) {
  int count = 0;
  ioReadInt(line, count);
  // Earlier triangles are linked into their corners' lists, which must not keep pointing at them.
  vrClearTriangleLinks(current_->vertices);
  trFreeTriangleList(current_->triangles);
  if (!CountFits(count)) {
    FailTin();
    return false;
  }
  for (int i = 1; i <= count; ++i) {
    tintrianglerec* triangle = nullptr;
    trNewTriangle(current_->triangles, triangle);
    if (!triangle || !ReadCorners(*triangle)) {
      FailTin();
      return false;
    }
    AdvanceProgress();
  }
  trReverseTriangleList(current_->triangles);
  const tintrianglerec* first = current_->triangles.head;
  if (first && trSignedArea2(*first) < 0) {
    for (tintrianglerec* t = current_->triangles.head; t; t = t->next) trReverseTriangle(*t);
  }
  for (tintrianglerec* t = current_->triangles.head; t; t = t->next) trLinkTriangleToVertices(t);
  return true;
}

void TinCardReader::DeleteCurrentTin() {
  tinrec* failed = current_;
  std::erase(read_, failed);
  if (activeAtEnd_ == failed) activeAtEnd_ = nullptr;
  current_ = nullptr;
  places_.clear();
  tnDeleteTin(failed);
}

void TinCardReader::FailTin() {
  DeleteCurrentTin();
  progress_.End();
  utMessage(MSG_ERROR, "Could not read tin triangles.");
}

void TinCardReader::AdvanceProgress() {
  if (size_ <= kProgressFileSize) return;
  const long position = std::ftell(file_);
  if (position > 0) progress_.Update(static_cast<double>(position) / static_cast<double>(size_));
}

void TinCardReader::Finish() {
  EndTin();
  if (activeAtEnd_) tnSetActiveTin(activeAtEnd_);
  if (tinrec* active = tnGetActiveTin()) active->vertices.changed = false;
  progress_.End();
  dpComputeTinCentroids();
  tnMoveTinsToEnd(read_);
}

}  // namespace

void daWriteTINFile(const std::string& path, const std::vector<tinrec*>& tins, bool& failed) {
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) {
    failed = true;
    return;
  }
  std::fputs("TIN\n", file.get());
  tnGetActiveTin();
  for (size_t i = 0; i < tins.size(); ++i) tnWriteTinCards(tins[i], file.get(), static_cast<int>(i) + 1);
  // A full disk shows only when the buffered cards reach it: the file is not taken as written.
  if (!daCloseCardFileOrReport(file, path)) failed = true;
}

bool daiReadTINData(std::FILE* file, const std::string& path) {
  if (!file) return true;
  return TinCardReader(file, path).Read();
}
