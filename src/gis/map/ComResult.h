#pragma once
// Results of the GIS map's operations, kept as the map's component library gives them: 0 success,
// 1 a plain "no" (cancelled, nothing to do), negative values failures. The COM error is the exception
// that an empty reference raises.
#include <cstdint>
#include <stdexcept>
#include <string>

using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

inline bool aoFailed(HRESULT result) { return result < 0; }

class aoComError : public std::runtime_error {
 public:
  explicit aoComError(HRESULT result);
  HRESULT result() const { return m_result; }

 private:
  HRESULT m_result;
};

// Raises the COM error for an empty reference; returns the reference otherwise.
template <class T>
T* aoChecked(T* reference) {
  if (!reference) throw aoComError(E_POINTER);
  return reference;
}

// A UID object: the text of a class identifier.
struct aoUID {
  std::string value;
};

// The class identifier that new feature classes are given.
aoUID aoMakeUID();
