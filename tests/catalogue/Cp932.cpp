/*
 * Decodes UTF-8 by hand, one character at a time, and gives up on the whole text at the first
 * malformed sequence.
 */
#include "tests/catalogue/Cp932.h"

namespace klaverin::test {

std::optional<std::u32string> ToCodePoints(std::string_view utf8) {
    std::u32string result;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // Length 0 means a byte that cannot start a character; a sequence cut off by the end would
        // be read past the text.
        if (length == 0 || i + length > utf8.size()) return std::nullopt;
        // Masks off the length bits: E3 80 9C has length 3, keeps 0x3 from the lead and becomes
        // 0x301C.
        char32_t cp = length == 1 ? lead : (lead & (0x7F >> length));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        result.push_back(cp);
        i += length;
    }
    return result;
}

} // namespace klaverin::test
