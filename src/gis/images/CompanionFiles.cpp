/*
 * Finds the registration of an image by putting each companion extension on its stem until one
 * file passes. World files are judged by their first lines, the card by a trial read.
 */
#include "gis/images/CompanionFiles.h"

#include <cstdio>

#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "gis/images/RegistrationCards.h"

namespace {

constexpr const char* kCompanions[] = {".wld", ".img", ".tfw", ".jpw", ".jpgw", ".jgw", ".sdw"};
constexpr int kCardIndex = 1;

// The scratch registration and the path copy absorb whatever the read changes, leaving the
// caller's path as it was.
bool readsAsCard(const std::string& path) {
  EImageRegistration scratch;
  std::string image = path;
  return imReadImageFile(scratch, image, 0);
}

bool sixLinesOfNumbers(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return false;
  std::string line;
  bool numbers = true;
  for (int i = 0; i < 6 && numbers; ++i) {
    double value = 0.0;
    numbers = ioReadLine(line, file) && ioReadDouble(line, value);
  }
  std::fclose(file);
  return numbers;
}

}  // namespace

int imFindWorldFile(const std::string& imagePath, std::string& found) {
  std::string stem = imagePath;
  ioRemoveExtension(stem);
  for (int index = 0; index < static_cast<int>(std::size(kCompanions)); ++index) {
    const std::string candidate = stem + kCompanions[index];
    // A hit on the image path itself also returns this index, with found equal to imagePath.
    if (index == kCardIndex) {
      for (const std::string& card : {imagePath, candidate})
        if (readsAsCard(card)) return found = card, index;
    } else if (sixLinesOfNumbers(candidate)) {
      return found = candidate, index;
    }
  }
  found.clear();
  return -1;
}
