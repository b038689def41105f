#include <sys/types.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Messages.h"
#include "base/io/TokenScan.h"
#include "base/text/FormatReal.h"
#include "geom/grid/GridQueries.h"
#include "models/modpath/particles/Particles.h"

namespace {

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }
// Fifteen significant digits whatever the value's size: the width leaves room for "-0." before them.
std::string significant15(double value) { return ouFormatReal(value, -1, 24, 0); }

const char* beginKeyword(unsigned char kind) { return kind == kContainerModflow ? "BEGSET" : "BEGSET_FW"; }

void writeCardParticle(std::FILE* file, const EParticle& p) {
  std::fprintf(file, "%s %s %s %d", real(p.x).c_str(), real(p.y).c_str(), real(p.z).c_str(), mpStoredParticleId(p));
  if (!(p.flags & kParticleModflow) && p.face != -1) std::fprintf(file, " %d", p.face);
  std::fputc('\n', file);
}

void writeStartingLocation(std::FILE* file, const EParticle& p) {
  int i = 0, j = 0, k = 0;
  geGet3DCellIJK(p.cell, &i, &j, &k, -1, -1, -1);
  std::fprintf(file, "%d %d %d %s %s %s %d %d %d %s\n", j, i, k, significant15(p.x).c_str(),
               significant15(p.y).c_str(), significant15(p.z).c_str(), 0, 0, 0, "0.0");
}

// Lines of a card file with their tokens; a line can be given back once, so that the reader that
// follows starts on it.
class CardLines {
 public:
  CardLines(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {}

  bool NextLine() {
    const off_t start = ftello(file_);
    char* buffer = nullptr;
    size_t size = 0;
    const ssize_t length = getline(&buffer, &size, file_);
    line_ = length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
    std::free(buffer);
    // The line end is no part of the line: a token left open runs to the end of the text.
    while (!line_.empty() && (line_.back() == '\n' || line_.back() == '\r')) line_.pop_back();
    position_ = 0;
    // At the end of the file the last line read stays the one that errors name.
    if (length > 0) lineStart_ = start;
    return length > 0;
  }
  void GiveBack() { fseeko(file_, lineStart_, SEEK_SET); }

  // The next token of the line, or of the lines that follow when continue is set.
  std::optional<std::string> Token(bool continueOnNextLines) {
    for (;;) {
      const TokenSpan span = findToken(line_, position_, ioTokenDelimiters());
      if (span.kind != TokenKind::None) {
        position_ = span.next;
        return line_.substr(span.begin, span.end - span.begin);
      }
      if (!continueOnNextLines || !NextLine()) return std::nullopt;
    }
  }
  // A name is written between double quotes as it is: when the rest of the line opens with a quote,
  // the text up to the line's last quote is the name, so quotes of its own stay in it.
  std::optional<std::string> Name() {
    const size_t open = skipDelimiters(line_, position_, ioTokenDelimiters());
    const size_t close = line_.rfind('"');
    if (open >= line_.size() || line_[open] != '"' || close == open) return Token(true);
    position_ = close + 1;
    return line_.substr(open + 1, close - open - 1);
  }
  // A value that does not convert keeps what the target held; a missing one fails the read.
  void Int(int& value) { convert(value, [](const std::string& t, int& v) { return std::sscanf(t.c_str(), "%d", &v); }); }
  void Real(double& value) {
    convert(value, [](const std::string& t, double& v) { return std::sscanf(t.c_str(), "%lf", &v); });
  }
  [[noreturn]] void Fail(const std::string& reason) const {
    throw std::runtime_error("Error reading the particle sets of " + name_ + ", line " + std::to_string(lineNumber()) +
                             ": " + reason);
  }

 private:
  template <typename T, typename Convert>
  void convert(T& value, Convert scan) {
    const std::optional<std::string> token = Token(true);
    if (!token) Fail("a value is missing at the end of the file.");
    T read{};
    if (scan(*token, read) == 1) value = read;
  }
  // Counted from the start of the file up to the line being read.
  int lineNumber() const {
    const off_t here = ftello(file_);
    int lines = 0;
    fseeko(file_, 0, SEEK_SET);
    for (off_t at = 0; at < lineStart_; ++at)
      if (std::fgetc(file_) == '\n') ++lines;
    fseeko(file_, here, SEEK_SET);
    return lines + 1;
  }

  std::FILE* file_;
  std::string name_;
  std::string line_;
  size_t position_ = 0;
  off_t lineStart_ = 0;
};

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void readStartingLocations(CardLines& lines, EParticleSet& set, unsigned char kind) {
  int count = 0;
  lines.Int(count);
  for (int n = 0; n < count; ++n) {
    double x = 0.0, y = 0.0, z = 0.0;
    int id = 0, face = -1;
    lines.Real(x);
    lines.Real(y);
    lines.Real(z);
    lines.Int(id);
    const bool femwater = kind == kContainerFemwater;
    if (femwater)
      if (const std::optional<std::string> token = lines.Token(false)) std::sscanf(token->c_str(), "%d", &face);
    set.particles.push_back(
        mpMakeStoredParticle(x, y, z, id, face, femwater ? 0 : static_cast<unsigned char>(kParticleModflow)));
  }
}

}  // namespace

void EParticles::WriteCards(std::FILE* file) const {
  int index = 0;
  for (const EParticleSet& s : sets) {
    std::fprintf(file, "%s\n", beginKeyword(kind));
    if (index++ == activeSet) std::fputs("ACTIVE\n", file);
    std::fprintf(file, "DISPLAY %d\n", s.visible ? 1 : 0);
    std::fprintf(file, "NAME \"%s\"\n", s.name.c_str());
    std::fprintf(file, "DIR %d\n", s.direction);
    std::fprintf(file, "STARTTIME %s\n", real(s.startTime).c_str());
    std::fprintf(file, "TRACKTIME %d", s.trackingTimeMode);
    if (s.trackingTimeMode == 1) std::fprintf(file, " %s", real(s.duration).c_str());
    std::fputc('\n', file);
    std::fprintf(file, "STARTLOC %d\n", static_cast<int>(s.particles.size()));
    for (const EParticle& p : s.particles) writeCardParticle(file, p);
    std::fputs("ENDSET\n", file);
  }
}

void EParticles::WriteStartingLocations(std::FILE* file, bool cards, int index) const {
  const EParticleSet* s = find(index);
  if (!s) return;
  for (const EParticle& p : s->particles) cards ? writeCardParticle(file, p) : writeStartingLocation(file, p);
}

bool EParticles::ReadCards(std::FILE* file, const std::string& fileName) {
  // Read into a container of its own, so that a failed read leaves the project's sets as they were.
  EParticles read(kind);
  read.activeSet = 0;
  const std::string own = lower(beginKeyword(kind));
  CardLines lines(file, fileName);
  try {
    EParticleSet* current = nullptr;
    auto needSet = [&]() -> EParticleSet& {
      if (!current) lines.Fail("a particle set card comes before \"" + std::string(beginKeyword(kind)) + "\".");
      return *current;
    };
    while (lines.NextLine()) {
      const std::optional<std::string> token = lines.Token(false);
      if (!token) continue;
      const std::string card = lower(*token);
      if (card == own) {
        current = &read.sets.emplace_back(false, kind == kContainerModflow ? kSetModflow : kSetFemwater);
      } else if (card == "active") {
        needSet();
        read.activeSet = read.GetNumSets() - 1;
      } else if (card == "display") {
        int shown = needSet().visible ? 1 : 0;
        lines.Int(shown);
        current->visible = shown != 0;
      } else if (card == "name") {
        needSet();
        if (const std::optional<std::string> name = lines.Name()) current->SetName(*name);
      } else if (card == "dir") {
        lines.Int(needSet().direction);
      } else if (card == "starttime") {
        lines.Real(needSet().startTime);
      } else if (card == "tracktime") {
        lines.Int(needSet().trackingTimeMode);
        if (current->trackingTimeMode == 1) lines.Real(current->duration);
      } else if (card == "startloc") {
        readStartingLocations(lines, needSet(), kind);
      } else if (card != "endset") {
        // "BEGSET" of the other container, or any other card, belongs to the file's next reader.
        lines.GiveBack();
        break;
      }
    }
  } catch (const std::exception& failure) {
    utMessage(MSG_ERROR, failure.what());
    return false;
  }
  if (read.sets.empty()) read.activeSet = -1;
  for (EParticleSet& s : read.sets) s.owner = this;
  sets = std::move(read.sets);
  activeSet = read.activeSet;
  RebuildTreeItems(kind == kContainerModflow);
  return true;
}
