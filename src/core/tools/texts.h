#pragma once
// The exact texts of the utilities: the gauge window.
namespace lorvan::texts {

inline constexpr const char* kGaugeStitchesZero = "Aantal steken mag niet 0 zijn!";
inline constexpr const char* kGaugeRowsZero = "Aantal toeren mag niet 0 zijn!";

} // namespace lorvan::texts
