#pragma once
// The one table of file types that every file dialog of the program offers. A dialog kind (1 to 69)
// names a list of entries; each entry gives a filter pair "Description (*.ext)|*.ext|" and the
// FileKind code of its type (0: no particular type), so that the index of the filter the user
// picked tells what to read or write. The i-th code always belongs to the i-th pair.
#include <cstddef>
#include <string>
#include <vector>

// The dialog kinds that callers name.
enum FileDialogKind : int {
  FI_OPEN_ANY = 1,  // File > Open
  FI_ALL_FILES = 4,
  FI_PROJECT_SAVE = 3,  // the project's Save As
  FI_PALETTE = 40,
  FI_TIN_FILE = 55,
  FI_BOREHOLE_EXPORT = 56,
  FI_SOLID_FILE = 61,
};

// Room for the longest filter text (kind 1: 706 characters) with its two NULs.
inline constexpr std::size_t kFilterBufferSize = 3000;

// Fills the table of pattern texts that the entries name (each text once, and five that no entry
// offers); once, on the first call. The filter routines call it before their first filter.
void fiInitFilterPatterns();
// A zero-filled filter buffer of kFilterBufferSize bytes, as every file dialog takes its filter;
// empty after the out-of-memory report naming "fiFilterString".
std::string fiFilterString();

// Appends the kind's pairs and a final "|" to text, and one code per pair to codes; either may be
// null. A kind without entries (0, 23, 41, 70 and above, negative) gives "|" and no code.
void fiBuildFilterString(int dialogKind, std::string* text, std::vector<int>* codes);
// As fiBuildFilterString, with the text copied over the front of buffer (grown when shorter) and
// every "|" of it turned into a NUL, so that it ends in two NULs as the common dialogs take it.
// Without a buffer only the codes are given.
void fiGetFilterString(int dialogKind, std::string* buffer, std::vector<int>* codes);

// The "|"-separated text of a kind.
std::string fiGetFilterText(int dialogKind);
// The NUL-separated text of a kind in a filter buffer (fiFilterString).
std::string fiGetFilterBuffer(int dialogKind);
// The codes of a kind's entries, in order.
std::vector<int> fiGetFilterCodes(int dialogKind);
