#pragma once
// Finding the next token of a line: the one scanner behind the string and character-buffer token
// readers and ioTextReader, which differ only in what they do with the line afterwards.
#include <array>
#include <cstddef>
#include <string_view>

class DelimiterSet {
 public:
  explicit DelimiterSet(std::string_view characters);
  bool contains(char c) const { return table_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> table_{};
};

// Blank, comma, tab, carriage return and line feed: the separators of every card file.
const DelimiterSet& ioTokenDelimiters();

enum class TokenKind {
  None,           // nothing but delimiters from the start position on
  Plain,          // runs to the next delimiter or the end
  Quoted,         // between a leading double quote and the next one
  UnclosedQuote,  // a leading double quote without a closing one: the token is the rest of the line
};

struct TokenSpan {
  TokenKind kind = TokenKind::None;
  std::size_t begin = 0;  // first character of the token (after an opening quote)
  std::size_t end = 0;    // one past its last character (the closing quote, the delimiter, the end)
  // Where scanning goes on: past the closing quote, or at the delimiter that ended the token.
  std::size_t next = 0;
};

enum class Quotes { Group, Ignore };

// The first token at or after from; delimiters in front of it are passed over.
TokenSpan findToken(std::string_view text, std::size_t from, const DelimiterSet& delimiters,
                    Quotes quotes = Quotes::Group);

// The first position at or after from that is not a delimiter (text.size() when there is none).
std::size_t skipDelimiters(std::string_view text, std::size_t from, const DelimiterSet& delimiters);
