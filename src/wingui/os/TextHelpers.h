#pragma once
// Small text and array helpers of the layer.
#include <cstddef>
#include <string>
#include <vector>

// Replaces the first occurrence of text in buffer; false when there is none (or text is empty).
bool ouReplaceText(std::string& buffer, const std::string& text, const std::string& replacement);
// Appends the addition; 1 when the text cannot grow (out of memory), else 0.
int ouAppendText(std::string& text, const std::string& addition);
// The string that follows the text's terminating zero, in a list of zero-separated strings.
const char* ouNextString(const char* text);

// Resizes to newCount, new elements zeroed and the old ones kept as far as they fit; a new count of
// 0 frees the storage.
template <class T>
void ouResizeArray(std::vector<T>& array, std::size_t newCount) {
  array.resize(newCount);
  if (newCount == 0) array.shrink_to_fit();
}
