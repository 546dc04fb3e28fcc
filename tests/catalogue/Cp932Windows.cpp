// Code page 932 through Windows' own conversion. Without WC_NO_BEST_FIT_CHARS Windows
// would quietly write a look-alike (e for é, \ for ¥) instead of failing.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "tests/catalogue/Cp932.h"

namespace klaverin::test {

std::optional<std::string> ToCp932(std::string_view utf8) {
    // MultiByteToWideChar fails on a length of 0, so an empty text would come back as refused.
    if (utf8.empty()) return std::string();
    const int inLength = static_cast<int>(utf8.size());
    // Measures first, with a null buffer. The explicit length keeps a terminator out of the count,
    // and invalid UTF-8 gives 0.
    const int wideLength =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inLength, nullptr, 0);
    if (wideLength <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inLength, wide.data(), wideLength);

    BOOL usedDefault = FALSE;
    // A character without a code still yields a length above 0, since Windows puts a default
    // character in its place; usedDefault is what tells.
    const int outLength = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, nullptr, 0,
                                              nullptr, &usedDefault);
    if (outLength <= 0 || usedDefault) return std::nullopt;
    std::string out(static_cast<std::size_t>(outLength), '\0');
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, out.data(), outLength, nullptr,
                        &usedDefault);
    if (usedDefault) return std::nullopt;
    return out;
}

} // namespace klaverin::test
