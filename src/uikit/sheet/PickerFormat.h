#pragma once
// The display format of the in-place date picker, made from the user's short date pattern and, with
// time, the time pattern: every run of characters that are not letters is quoted, so that the
// picker takes it literally.
#include <string>
#include <string_view>

std::string datePickerFormat(std::string_view datePattern, std::string_view timePattern, bool withTime);
