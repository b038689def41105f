#pragma once
// The files a read had to leave out because the user chose not to look for them. They are listed
// once the whole read is over, so that one question does not hide behind the next.
#include <string>

void daNoteUnreadFile(const std::string& path);
// "The following haven't been read in:" with each file on its own line, then an empty list;
// nothing when every file was read.
void daReportUnreadFiles();
// Empties the list without a word; for a fresh start.
void daResetUnreadFiles();
