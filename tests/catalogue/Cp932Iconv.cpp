// Code page 932 through glibc's iconv. glibc's table is looser than Windows' own: it
// maps nine characters one way only (U+301C to the bytes of U+FF5E, U+00A5 to those of
// '\', ...). The bytes are decoded back and must give the text again, so that a text
// passes here exactly when Windows would take it too.
#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/catalogue/Cp932.h"

namespace klaverin::test {
namespace {

std::optional<std::string> Convert(std::string_view text, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    // iconv reports failure with this value. NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in(text);
    std::vector<char> out(in.size() * 4 + 8);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    return std::string(out.data(), out.size() - outLeft);
}

} // namespace

std::optional<std::string> ToCp932(std::string_view utf8) {
    auto encoded = Convert(utf8, "CP932", "UTF-8");
    if (!encoded) return std::nullopt;
    const auto decoded = Convert(*encoded, "UTF-8", "CP932");
    if (!decoded || *decoded != utf8) return std::nullopt;
    return encoded;
}

} // namespace klaverin::test
