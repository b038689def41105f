/*
 * Splits a line into tokens by position alone: findToken skips leading separators, then returns
 * offsets into the caller's text, which is neither copied nor changed.
 */
#include "base/io/TokenScan.h"

DelimiterSet::DelimiterSet(std::string_view characters) {
  for (char c : characters) table_[static_cast<unsigned char>(c)] = true;
}

const DelimiterSet& ioTokenDelimiters() {
  static const DelimiterSet delimiters(" ,\t\r\n");
  return delimiters;
}

std::size_t skipDelimiters(std::string_view text, std::size_t from, const DelimiterSet& delimiters) {
  while (from < text.size() && delimiters.contains(text[from])) ++from;
  return from;
}

TokenSpan findToken(std::string_view text, std::size_t from, const DelimiterSet& delimiters, Quotes quotes) {
  const std::size_t start = skipDelimiters(text, from, delimiters);
  if (start == text.size()) return {TokenKind::None, start, start, start};
  if (quotes == Quotes::Group && text[start] == '"') {
    const std::size_t close = text.find('"', start + 1);
    if (close == std::string_view::npos) return {TokenKind::UnclosedQuote, start + 1, text.size(), text.size()};
    // For "a b",c scanned from 0 this gives begin 1, end 4 and next 5; an empty pair of quotes
    // gives begin equal to end, yet stays Quoted rather than None.
    return {TokenKind::Quoted, start + 1, close, close + 1};
  }
  std::size_t end = start;
  while (end < text.size() && !delimiters.contains(text[end])) ++end;
  return {TokenKind::Plain, start, end, end};
}
