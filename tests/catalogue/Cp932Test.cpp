// The code-page-932 check that guards every catalogue text, on the characters where
// conversions disagree: glibc's table takes nine that Windows' rejects, and Windows
// without WC_NO_BEST_FIT_CHARS would write look-alikes. Both builds must decide alike.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/catalogue/Cp932.h"

namespace klaverin::test {
namespace {

struct TCp932Case {
    const char* Name;
    const char* Text;
    std::optional<std::string> Bytes; // nothing: must be refused
};

void PrintTo(const TCp932Case& c, std::ostream* os) {
    *os << c.Name;
}

class Cp932Test : public ::testing::TestWithParam<TCp932Case> {};

TEST_P(Cp932Test, DecidesAsWindowsDoes) {
    const TCp932Case& c = GetParam();
    EXPECT_EQ(ToCp932(c.Text), c.Bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Cp932Test,
    ::testing::Values(
        // Taken one way by glibc only.
        TCp932Case{"WaveDash_301C", "〜", std::nullopt}, TCp932Case{"MinusSign_2212", "−", std::nullopt},
        TCp932Case{"DoubleVerticalLine_2016", "‖", std::nullopt}, TCp932Case{"Cent_00A2", "¢", std::nullopt},
        TCp932Case{"Pound_00A3", "£", std::nullopt}, TCp932Case{"Not_00AC", "¬", std::nullopt},
        TCp932Case{"EmDash_2014", "—", std::nullopt}, TCp932Case{"Yen_00A5", "¥", std::nullopt},
        TCp932Case{"Overline_203E", "‾", std::nullopt},
        // A best fit would write "e".
        TCp932Case{"EAcute_00E9", "é", std::nullopt},
        // Refused inside a longer text too, not only alone.
        TCp932Case{"YenInsideText", "ＡＰ¥８", std::nullopt},
        // What Windows writes for the characters that look like those.
        TCp932Case{"FullWidthTilde_FF5E", "～", std::string("\x81\x60")},
        TCp932Case{"FullWidthHyphenMinus_FF0D", "－", std::string("\x81\x7C")},
        TCp932Case{"ParallelTo_2225", "∥", std::string("\x81\x61")},
        TCp932Case{"HorizontalBar_2015", "―", std::string("\x81\x5C")},
        TCp932Case{"FullWidthYen_FFE5", "￥", std::string("\x81\x8F")},
        TCp932Case{"FullWidthCent_FFE0", "￠", std::string("\x81\x91")},
        TCp932Case{"FullWidthPound_FFE1", "￡", std::string("\x81\x92")},
        TCp932Case{"FullWidthNot_FFE2", "￢", std::string("\x81\xCA")},
        TCp932Case{"FullWidthMacron_FFE3", "￣", std::string("\x81\x50")},
        TCp932Case{"Backslash_005C", "\\", std::string("\\")},
        TCp932Case{"HalfWidthKatakana_FF71", "ｱ", std::string("\xB1")},
        TCp932Case{"Designation", "ＡＰ－８", std::string("\x82\x60\x82\x6F\x81\x7C\x82\x57")},
        TCp932Case{"Empty", "", std::string()}),
    [](const ::testing::TestParamInfo<TCp932Case>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace klaverin::test
