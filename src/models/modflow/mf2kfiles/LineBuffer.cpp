/*
 * Number appends write straight at end_ and check the room only afterwards, relying on the spare
 * room the previous append left.
 */
#include "models/modflow/mf2kfiles/LineBuffer.h"

#include <algorithm>
#include <charconv>

void mfLineBuffer::AppendInt(long long value) {
  end_ = std::to_chars(end_, end_ + kRoom, value).ptr;
  MakeRoom();
}

void mfLineBuffer::AppendReal(double value) {
  end_ = mfRealText(end_, value);
  MakeRoom();
}

void mfLineBuffer::AppendReals(const double* values, std::size_t count, char separator) {
  // Runs are capped so each fits the spare room: 150 values go as 64, 64 and 22.
  for (std::size_t start = 0; start < count; start += kRealsAtOnce) {
    end_ = mfRealTexts(end_, values + start, std::min(count - start, kRealsAtOnce), separator);
    MakeRoom();
  }
}

void mfLineBuffer::Flush() {
  if (file_ && end_ != text_.get()) std::fwrite(text_.get(), 1, static_cast<std::size_t>(end_ - text_.get()), file_);
  end_ = text_.get();
}
