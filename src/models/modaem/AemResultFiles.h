#pragma once
// The files MODAEM writes back: raw little-endian doubles (heads at points, flows across segments)
// and the text inquiries of wells, line-sink strings and boundary elements. ModAEM writes the
// inquiries in two forms: lower-case lines with the values at fixed places, and comma-separated
// upper-case lines under a "#" heading that names the columns; both are read. Every reader is
// bounded by its file; a token error ends that file and keeps what was read before it.
#include <cstddef>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

// count doubles into values; false (values untouched) when the file holds fewer. Checked against
// the file's size first, so a wrong count allocates nothing.
bool aemReadDoubles(std::FILE* file, std::size_t count, std::vector<double>& values);
// Little-endian doubles; false when a write fails.
bool aemWriteDoubles(std::FILE* file, const std::vector<double>& values);

// The ids of the wells "inquiry.wl0" reports dry: every "wl0" line of the plain form, the lines
// whose "DRY" column is "T" under a heading.
std::set<long> aemReadDryWellIds(std::FILE* file);
// Adds each "ls1" (ls2 false) or "ls2" line's flow to its string id: r3 x r5 (ls2: minus r4 x r7)
// of the plain form, LENGTH x STRENGTH (ls2: minus) under a heading. False after a token error.
bool aemReadLineSinkFlows(std::FILE* file, bool ls2, std::map<long, double>& flows);
// Adds the eleventh real of each line after the first to its boundary element's flow. False after
// a token error.
bool aemReadBoundaryFlows(std::FILE* file, std::map<long, double>& flows);
