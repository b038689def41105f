#include "models/modflow/mf2kfiles/LineBuffer.h"

#include <charconv>

#include "models/modflow/mf2kfiles/RealFields.h"

void mfLineBuffer::AppendInt(long long value) {
  char digits[24];
  text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void mfLineBuffer::AppendReal(double value) { mfAppendReal(text_, value); }

void mfLineBuffer::Flush() {
  if (file_ && !text_.empty()) std::fwrite(text_.data(), 1, text_.size(), file_);
  text_.clear();
}
