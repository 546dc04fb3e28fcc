#pragma once

#include <string>
#include <string_view>

// UI Automation and Wine's traces speak UTF-16; the engine probe, the tables and the
// client's report speak UTF-8. Plain code, so that it is the same on Linux and Windows.
namespace klaverin::uia {

// An unpaired surrogate becomes U+FFFD, so that a broken text still shows where it broke.
std::string Utf8(std::u16string_view text);
// Malformed UTF-8 becomes U+FFFD for each byte that starts no character.
std::u16string Utf16(std::string_view text);

} // namespace klaverin::uia
