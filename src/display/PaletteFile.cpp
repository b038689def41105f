/*
 * Reads and writes palette files as lines of text tokens. Loading appends each palette to the list
 * as its block is read, and the index of the first appended one marks the boundary for what
 * follows: a bad block takes the appended palettes back, while a complete read removes the older
 * palettes of the same names. Saving writes the list through a replacing writer. The reader and
 * the writer must agree on the order of lines and tokens, so change them together.
 */
#include "display/PaletteFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/Messages.h"
#include "base/io/ReplacedFile.h"
#include "base/io/TextReader.h"
#include "base/text/FormatReal.h"
#include "data/tree/Questions.h"
#include "display/Palettes.h"
#include "platform/MessageBoxes.h"
#include "wingui/dialogs/FileNames.h"

const char* const kPaletteFileFilter = "All Files (*.*)|*.*|Palette Files (*.pal)|*.pal||";

namespace {

constexpr const char* kHeader = "PALETTE";
constexpr int kPaletteFileType = 1;  // "Palette Files" in the filter

// Asks for the file; the chosen folder and name joined, or empty when the dialog was cancelled.
std::string askPaletteFile(bool open) {
  // The save dialog is called with a different last flag from the open dialog; otherwise both
  // share title-independent arguments such as filter, file type and extension.
  std::string folder, name;
  const int chosen = open ? ouGetOpenFileName("Find file", folder, name, kPaletteFileFilter, kPaletteFileType, "pal",
                                              false, false)
                          : ouGetSaveFileName("Enter filename", folder, name, kPaletteFileFilter, kPaletteFileType,
                                              "pal", false, true);
  // An empty path stands for a cancelled dialog, which both callers turn into a false result
  // without a message.
  if (!chosen || name.empty()) return {};
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + name;
}

// One palette block: the name and count line, the flag and range line, then one line per entry.
// Null when a line or one of its numbers is missing.
std::unique_ptr<paletterec> readPaletteBlock(ioTextReader& file) {
  auto palette = std::make_unique<paletterec>();
  int count = 0;
  // A count of 0 is accepted and gives a palette without entries; a negative one is rejected. The
  // count is not used to reserve memory, so a file that promises too many entries simply fails at
  // the first missing line.
  if (!file.ReadLine() || !file.NextToken(palette->name) || !file.NextInt(count) || count < 0) return nullptr;
  if (palette->name.size() > kPaletteNameLength) palette->name.resize(kPaletteNameLength);
  double minimum = 0.0, maximum = 0.0;
  // Both range numbers must be present even for a fraction palette, where they are read and then
  // dropped, leaving minimum and maximum at kPaletteNoRange. This matches the placeholder range
  // that writePalette puts there.
  if (!file.ReadLine() || !file.NextInt(palette->useValues) || !file.NextDouble(minimum) || !file.NextDouble(maximum))
    return nullptr;
  if (palette->useValues) {
    palette->minimum = minimum;
    palette->maximum = maximum;
  }
  for (int i = 0; i < count; ++i) {
    double value = 0.0;
    int red = 0, green = 0, blue = 0;
    if (!file.ReadLine() || !file.NextDouble(value) || !file.NextInt(red) || !file.NextInt(green) ||
        !file.NextInt(blue))
      return nullptr;
    palette->values.push_back(value);
    palette->colors.push_back({static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                               static_cast<unsigned char>(blue), 0});
  }
  return palette;
}

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

void writePalette(std::FILE* file, const paletterec& palette) {
  // The quotes keep a name with spaces together as one token. Nothing is escaped, hence the rule
  // in paIsValidPaletteName.
  std::fprintf(file, "\"%s\" %d\n", palette.name.c_str(), palette.count());
  if (palette.useValues)
    std::fprintf(file, "1 %s %s\n", real(palette.minimum).c_str(), real(palette.maximum).c_str());
  else
    std::fprintf(file, "0 0.0 1.0\n");
  for (int i = 0; i < palette.count(); ++i) {
    const drColor& c = palette.colors[static_cast<size_t>(i)];
    std::fprintf(file, "%s %d %d %d\n", real(palette.values[static_cast<size_t>(i)]).c_str(), c.red, c.green, c.blue);
  }
}

}  // namespace

bool paOpenPaletteFile(std::string path) {
  if (path.empty()) path = askPaletteFile(true);
  if (path.empty()) return false;
  ioTextReader file(path);
  if (!file.Open()) {
    utReportFileOpenError(path);
    return false;
  }
  std::string token;
  // The header is compared exactly, including case.
  if (!file.ReadLine() || !file.NextToken(token) || token != kHeader) {
    utMessage(MSG_ERROR, "Unable to read palette file. Header must be PALETTE.");
    return false;
  }
  if (!file.ReadLine()) {
    utMessage(MSG_ERROR, "Unable to read palette file. Header must include number of palettes in file.");
    return false;
  }
  int count = 0;
  if (!file.NextInt(count) || count <= 0) return false;
  // Palettes from this index on are the loaded ones, so it must be taken before the first append.
  const int firstLoaded = paGetPaletteCount();
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<paletterec> palette = readPaletteBlock(file);
    if (!palette) {
      // The palettes already appended from this file go again, so a failure in the third block
      // also drops the first two.
      paRemovePalettesFrom(firstLoaded);
      return false;
    }
    paAddPalette(std::move(palette));
  }
  // Older namesakes are removed last, once no block can fail any more; removing them earlier could
  // not be undone.
  paReplacePalettesOnLoad(firstLoaded);
  return true;
}

bool paSavePaletteFile(std::string path) {
  // This test comes before the dialog, so the user is not asked for a name when there is nothing
  // to save.
  if (paGetPaletteCount() == 0) return false;
  if (path.empty()) path = askPaletteFile(false);
  if (path.empty()) return false;
  const ioReplaceResult result = ioWriteReplacingFile(path, [](std::FILE* file) {
    std::fprintf(file, "%s\n%d\n", kHeader, paGetPaletteCount());
    for (int i = 0; i < paGetPaletteCount(); ++i) writePalette(file, *paGetPalette(i));
    return true;
  });
  if (result == ioReplaceResult::NotOpened) utReportFileOpenError(path);
  // The full-disk check reads the error the failed write left.
  if (result == ioReplaceResult::NotWritten) ouCheckNoSpace();
  return result == ioReplaceResult::Written;
}
