#include "models/modflow/mf2kfiles/LineBuffer.h"

#include <charconv>
#include <string>

#include "base/text/FormatReal.h"

void mfLineBuffer::AppendInt(long long value) {
  end_ = std::to_chars(end_, end_ + kRoom, value).ptr;
  MakeRoom();
}

void mfLineBuffer::AppendReal(double value) {
  if (char* end = mfRealText(end_, value)) {
    end_ = end;
    MakeRoom();
  } else {
    Append(ouFormatReal(value, -1, 15, 0));
  }
}

void mfLineBuffer::Flush() {
  if (file_ && end_ != text_.get()) std::fwrite(text_.get(), 1, static_cast<std::size_t>(end_ - text_.get()), file_);
  end_ = text_.get();
}
