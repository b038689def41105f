#pragma once
// The layer's text tables: a copy of a text kept under a key, so that the caller may hold on to the
// stored text for as long as the key keeps it.

// Stores a copy of text for the pair of positive keys and returns the stored copy; an existing pair
// gets the new text. A null text empties an existing pair's text and leaves a missing pair alone.
// Null for keys that are not positive and for a null text without a pair.
const char* ouSetPairText(int keyA, int keyB, const char* text);
// The same for one positive key, in a second table.
const char* ouSetIdText(int key, const char* text);
// Frees the one-key table; stored texts of that table are gone afterwards.
void ouFreeTextTables();
// Empties both tables; for a new session and for tests.
void ouResetTextTables();
