#pragma once
// The files a read had to leave out because the user chose not to look for them. They are listed
// once the whole read is over, so that one question does not hide behind the next.
#include <string>
#include <vector>

void daNoteUnreadFile(const std::string& path);
const std::vector<std::string>& daGetUnreadFiles();
// "The following haven't been read in:" with each file on its own line, then an empty list;
// nothing when every file was read.
void daReportUnreadFiles();
