#pragma once

#include <string_view>

// The names a screen reader finds the window's groups, pages and button by.
namespace klaverin::uia {

inline constexpr std::string_view SpecGroup = "ＳＰＥＣ";
inline constexpr std::string_view WarningGroup = "警告メッセージ";
inline constexpr std::string_view SpecPage = "ＳＰＥＣ";
inline constexpr std::string_view PartsPage = "パーツ紹介";
inline constexpr std::string_view ResetButton = "初期化";

} // namespace klaverin::uia
