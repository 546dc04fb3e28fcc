/*
 * Checks the two conversions against each other and against known units, then with broken input in
 * each direction.
 */
#include <gtest/gtest.h>

#include "tests/uia/Utf16.h"

namespace klaverin::uia {
namespace {

TEST(Utf16, RoundTripsEveryPlane) {
    for (const std::string_view text :
         {"", "ABC 123", "整備不完全: on", "ＨＥＡＤ　ＵＮＩＴ", "（1592）／", "\xF0\x9F\x98\x80 emoji"}) {
        const std::u16string units = Utf16(text);
        EXPECT_EQ(Utf8(units), text);
    }
    // A round trip alone would miss an error that both directions share, so the units themselves
    // are checked too.
    EXPECT_EQ(Utf16("\xF0\x9F\x98\x80"), (std::u16string{char16_t(0xD83D), char16_t(0xDE00)}));
    EXPECT_EQ(Utf16("整"), std::u16string(1, char16_t(0x6574)));
}

TEST(Utf16, BrokenTextShowsWhereItBroke) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(Utf8(std::u16string{u'a', char16_t(0xD800), u'b'}), "a" + replacement + "b");
    EXPECT_EQ(Utf8(std::u16string{char16_t(0xDC00)}), replacement);
    EXPECT_EQ(Utf16("a\xFF"
                    "b"),
              (std::u16string{u'a', char16_t(0xFFFD), u'b'}));
    EXPECT_EQ(Utf16("\xE6\x95"), (std::u16string{char16_t(0xFFFD), char16_t(0xFFFD)})); // cut short
    // These bytes decode to 0xD800, which is refused; A0 and 80 then lead nothing, hence three
    // replacements.
    EXPECT_EQ(Utf16("\xED\xA0\x80"), (std::u16string(3, char16_t(0xFFFD)))); // a surrogate in UTF-8
}

} // namespace
} // namespace klaverin::uia
