// The palette, the type and the display name: the only place colours and fonts are spelled.
#pragma once

namespace kelvora {

inline constexpr const char* APP_NAME = "Kelvora";

namespace theme {
inline constexpr const char* Navy = "#19293E";
inline constexpr const char* Pink = "#F960B1";
inline constexpr const char* DeepPink = "#CE0F69";
inline constexpr const char* Slate = "#2D3F55";
inline constexpr const char* Mist = "#98A4AE";
inline constexpr const char* Silver = "#D8D9DB";
inline constexpr const char* Sun = "#F9E052";
inline constexpr const char* White = "white";
inline constexpr const char* FontFamily = "Helvetica";
// The main body colours of the cat and the puppy, which also colour their tray disc.
inline constexpr const char* CatOrange = "#F97316";
inline constexpr const char* PuppyTan = "#D4863A";
}  // namespace theme

}  // namespace kelvora
