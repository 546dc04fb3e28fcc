#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace klaverin::test {

// The text in code page 932, or nothing when a character has no code there.
std::optional<std::string> ToCp932(std::string_view utf8);

// The text as code points; nothing when it is not valid UTF-8.
std::optional<std::u32string> ToCodePoints(std::string_view utf8);

} // namespace klaverin::test
