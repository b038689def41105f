/*
 * Stores lists of strings in a one-dimensional HDF5 character set as slots of equal width, and
 * reads them back. The width lives in an attribute of the set, and both directions start from it.
 * A write first finds the width its longest text needs and, if the slots are too narrow, lays the
 * stored texts out again before it records the new width and writes the new texts. A read checks
 * that the set holds enough whole slots before it cuts the characters into strings.
 */
#include "models/modflow/bc/BcTextSlots.h"

#include <algorithm>
#include <cstring>

#include "geom/mesh/ContinuousArrays.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQExtendable.h"
#include "models/modflow/bc/BcDataSets.h"

namespace {

constexpr const char* kWidthAttribute = "Max. String Length";

// The width the set carries; 0 when it has none.
int slotWidth(hid_t dataset) {
  int width = 0;
  // An attribute that cannot be read and a negative one both count as no width.
  if (zqReadIntAttribute(dataset, kWidthAttribute, 1, &width) < 0) return 0;
  return std::max(width, 0);
}

// The text of a slot: its characters up to the first NUL.
std::string slotText(const signed char* slot, int width) {
  const char* text = reinterpret_cast<const char*>(slot);
  // The length is bounded by the slot, so a slot without a NUL gives its full width and does not
  // run into the next one.
  return std::string(text, strnlen(text, static_cast<size_t>(width)));
}

// Lays the texts into slots of the width: text, NUL, then spaces.
bool laySlots(const std::vector<std::string>& texts, int width, EContinuousArray2D<signed char>* slots) {
  if (!slots->SetSize(static_cast<int>(texts.size()), width, ' ')) return false;
  for (size_t n = 0; n < texts.size(); ++n) {
    signed char* slot = slots->Row(static_cast<int>(n));
    // One character is kept for the NUL, so width must be at least 1. With width 5, "ab" becomes
    // a, b, NUL and two spaces.
    const size_t length = std::min(texts[n].size(), static_cast<size_t>(width - 1));
    std::memcpy(slot, texts[n].data(), length);
    slot[length] = 0;
  }
  return true;
}

bool readSlots(hid_t file, const std::string& path, int count, int width, std::vector<std::string>* out) {
  std::vector<signed char> chars(static_cast<size_t>(count) * width);
  if (!chars.empty() &&
      !bcReadBack(zqReadCharHyperslab1D(file, path.c_str(), 0, static_cast<int>(chars.size()), chars.data())))
    return false;
  out->clear();
  for (int n = 0; n < count; ++n) out->push_back(slotText(chars.data() + static_cast<size_t>(n) * width, width));
  return true;
}

bool writeSlots(hid_t file, const std::string& path, int first, int width, const std::vector<std::string>& texts) {
  EContinuousArray2D<signed char> slots;
  if (!laySlots(texts, width, &slots)) return false;
  if (!slots.Data()) return true;
  // Computed in 64 bits because the write takes int positions: slot 30,000,000 at width 100 would
  // start at 3,000,000,000, beyond the int range, and is refused.
  const int64_t offset = static_cast<int64_t>(first) * width;
  const int64_t count = static_cast<int64_t>(texts.size()) * width;
  if (offset + count > std::numeric_limits<int32_t>::max()) return false;
  return bcStored(
      zqWriteCharHyperslab1D(file, path.c_str(), static_cast<int>(offset), static_cast<int>(count), slots.Data()));
}

}  // namespace

bool bcWriteTexts(hid_t file, const std::string& path, int first, const std::vector<std::string>& texts) {
  H5Handle dataset = h5OpenDataset(file, path.c_str());
  if (!dataset.valid()) return false;
  int width = slotWidth(dataset.get());
  size_t longest = 0;
  for (const std::string& text : texts) longest = std::max(longest, text.size());
  // The extra character is the NUL: a longest text of 5 characters needs a width of 6.
  const int need = static_cast<int>(longest) + 1;
  if (width < need) {
    // Widening moves the slots before first: from width 4 to 6, slot 1 moves from character 4 to
    // 6. They are all read before any is written, as the wider slots overlap the old ones.
    if (first > 0 && width > 0) {
      std::vector<std::string> stored;
      if (!readSlots(file, path, first, width, &stored) || !writeSlots(file, path, 0, need, stored)) return false;
    }
    width = need;
  }
  if (!bcStored(zqWriteIntAttribute(dataset.get(), kWidthAttribute, 1, &width))) return false;
  return writeSlots(file, path, first, width, texts);
}

bool bcReadTexts(hid_t file, const std::string& path, int count, std::vector<std::string>* out) {
  std::vector<int> dims;
  if (!bcDims(file, path, 1, &dims)) return false;
  H5Handle dataset = h5OpenDataset(file, path.c_str());
  if (!dataset.valid()) return false;
  // A set without a width holds no slots that could be read.
  const int width = slotWidth(dataset.get());
  // The test for zero guards the division. Only whole slots count: 50 characters at width 12 hold
  // 4.
  if (width == 0 || dims[0] / width < count) return false;
  std::vector<std::string> texts;
  if (!readSlots(file, path, count, width, &texts)) return false;
  *out = std::move(texts);
  return true;
}
