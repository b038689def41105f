#pragma once
// Datasets in calculator expressions are named by letters that follow their position in the
// object's scalar list: a .. z for the first 26, then aa .. zz, aaa .. zzz and so on.
#include <string>

// The letters of the dataset at 0-based position k: letter k mod 26, written k / 26 + 1 times.
std::string dsDataSetLetters(int position);
// The position written by count repetitions of a lower-case letter; -1 for any other character.
int dsDataSetPosition(char letter, int count);
