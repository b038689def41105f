#pragma once
// The card codes of a text project ("project" first) and of a legacy super file ("super" first):
// each line begins with a keyword, compared lower-cased, most of them followed by a file name.
#include <string>

constexpr int kUnknownProjectCard = 37;
constexpr int kUnknownSuperFileCard = 17;

// Both read the line's first token and give its code; for an unknown keyword, or a line without a
// token, the whole line is put back and the unknown code returned.
int daiGetProjectCard(std::string& line);
int daiGetSuperFileCard(std::string& line);

// The project code of a keyword (lower case); kUnknownProjectCard when it is none.
int daiProjectCardCode(const std::string& keyword);
// The project code of the keyword that a super file code stands for; kUnknownProjectCard for
// "super" and unknown lines.
int daiProjectCodeOfSuperFileCard(int superCode);
