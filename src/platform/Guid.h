#pragma once
// Globally unique identifiers with the field layout of the Windows GUID, so that identifiers
// written on either platform read alike. Creation is a platform service; their text form is in
// base/text/GuidText.h.
#include <array>
#include <cstdint>

struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  friend bool operator==(const Guid&, const Guid&) = default;
};

// A new random (version 4) identifier.
Guid newGuid();
