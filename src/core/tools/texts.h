#pragma once
// The exact texts of the utilities: the gauge window `XYFact` and the grid
// window `RasterInst`.
namespace lorvan::texts {

inline constexpr const char* kXYFactCaption = "Stekenverhouding";
inline constexpr const char* kXYFactPrompt = "Vul hier de opgemeten stekenverhouding in";
inline constexpr const char* kXYFactStitchesLabel = "Steken per 10cm:";
inline constexpr const char* kXYFactRowsLabel = "Toeren per 10cm:";

inline constexpr const char* kGaugeStitchesZero = "Aantal steken mag niet 0 zijn!";
inline constexpr const char* kGaugeRowsZero = "Aantal toeren mag niet 0 zijn!";

inline constexpr const char* kRasterInstCaption = "Raster instelling";
inline constexpr const char* kRasterInstFrame = "Kies Rastersoort";
// The grid types 0..3, in the order of their options.
inline constexpr const char* kRasterBlack = "Zwart";
inline constexpr const char* kRasterGrey = "Grijs";
inline constexpr const char* kRasterWhite = "Wit";
inline constexpr const char* kRasterNone = "Geen";

} // namespace lorvan::texts
