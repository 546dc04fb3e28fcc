#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>
#include <string_view>

#include "tests/uia/Utf16.h"

// Windows' UTF-16 (wchar_t is 16 bits there) and COM strings, to and from the UTF-8
// the rest of the client speaks.
namespace klaverin::uia {

inline std::string Utf8(std::wstring_view text) {
    return Utf8(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

inline std::string Utf8(BSTR text) {
    return text ? Utf8(std::wstring_view(text, SysStringLen(text))) : std::string();
}

inline std::wstring Wide(std::string_view text) {
    const std::u16string units = Utf16(text);
    return {reinterpret_cast<const wchar_t*>(units.data()), units.size()};
}

inline std::string Hex(HRESULT hr) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08lx", static_cast<unsigned long>(hr));
    return text;
}

} // namespace klaverin::uia
