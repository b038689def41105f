#pragma once
// A shorter form of a long path for display: "C:\aaaa\...\dddd\file.txt".
#include <functional>
#include <string>

// The path when it fits; else head + "..." + last folder + file name, then head + "..." + file
// name, the first that fits (the head runs up to the second separator); else "..." + file name,
// whatever its size. Trailing blanks and line feeds are not measured.
std::string ioShortenPath(const std::string& path, const std::function<bool(const std::string&)>& fits);
// The same with a limit in characters. (A limit in pixels measures with the drawing layer's font.)
std::string ioShortenPath(const std::string& path, int characterLimit);
