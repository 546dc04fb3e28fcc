/*
 * Runs the trace parsers and the line reader over sample log lines, both well formed and broken.
 * The samples are shared between tests: a line that one parser must read also serves as one that
 * another must pass over. Expected text is compared as UTF-8, so the string tests go through the
 * UTF-16 conversion as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/uia/Utf16.h"
#include "tests/uia/WineTrace.h"

namespace klaverin::uia {
namespace {

// Lines as Wine 10 writes them for the program (WINEDEBUG fixme+uiautomation,
// trace+module, trace+loaddll).
constexpr std::string_view Raised =
    "010c:fixme:uiautomation:UiaRaiseNotificationEvent (00007F3E67B6BDF0, 4, 0, "
    "L\"\\6574\\5099\\4e0d\\5b8c\\5168: on\", L\"klaverin.warning\"): stub";
constexpr std::string_view SearchSystem =
    R"(0168:trace:module:load_dll looking for L"uiautomationcore.dll" in L"C:\\windows\\system32\\")";
// The dots after the closing quote are Wine's mark for a shortened string. The quote is there, so
// the string still reads as whole, and only its last piece is incomplete.
constexpr std::string_view SearchBeside =
    "0188:trace:module:load_dll looking for L\"uiautomationcore.dll\" in "
    "L\"Z:\\\\tmp\\\\klaverin;C:\\\\windows\\\\system32;C:\\\\windows\\\\system;C:\\\\windows;.;C:"
    "\\\\windows\\\\sys\"...";
// Here the path is a bare (null) and no L"..." string, which must still count as a search.
constexpr std::string_view SearchImport =
    "0194:trace:module:load_dll looking for L\"kernel32.dll\" in (null)";
// The prefix and the drive letter hold colons too, but only the last ": " introduces the kind.
constexpr std::string_view MappedBuiltin =
    "0168:trace:loaddll:build_module Loaded "
    "L\"C:\\\\windows\\\\system32\\\\uiautomationcore.dll\" at 00006FFFFBE50000: builtin";
constexpr std::string_view MappedNative =
    "0188:trace:loaddll:build_module Loaded L\"Z:\\\\tmp\\\\klaverin\\\\uiautomationcore.dll\" at "
    "00006FFFFC280000: native";

TEST(WineTrace, ReadsWineStrings) {
    struct TCase {
        std::string_view Text;
        std::optional<std::string> Want;
        // In the first case the closing quote is at index 9, so reading goes on at 10. Failed
        // cases expect 0, the starting value, since a failure must not move the position.
        std::size_t At; // where reading goes on
    };
    const TCase cases[] = {
        {"x L\"plain\" y", "plain", 10},
        {R"(L"\6574\5099: on")", "整備: on", 17},
        {R"(L"a\nb\tc\\d\"e")", "a\nb\tc\\d\"e", 16},
        {"L\"\"", "", 3},
        {"no string here", std::nullopt, 0},
        {"L\"cut off", std::nullopt, 0},
        {R"(L"\12")", std::nullopt, 0},   // too few hex digits
        {R"(L"\12zz")", std::nullopt, 0}, // not hex
    };
    for (const TCase& c : cases) {
        std::size_t at = 0;
        const auto got = WineString(c.Text, at);
        // ASSERT rather than EXPECT, since a mismatch here would have the comparison below read an
        // empty optional.
        ASSERT_EQ(got.has_value(), c.Want.has_value()) << c.Text;
        if (got) {
            EXPECT_EQ(Utf8(*got), *c.Want) << c.Text;
        }
        EXPECT_EQ(at, c.At) << c.Text;
    }
    // Successive strings on one line, as a call's text and then its activity.
    std::size_t at = 0;
    EXPECT_EQ(Utf8(*WineString(Raised, at)), "整備不完全: on");
    EXPECT_EQ(Utf8(*WineString(Raised, at)), "klaverin.warning");
    // Both strings are used up by now, so a third read finds nothing.
    EXPECT_FALSE(WineString(Raised, at));
}

// Covers three outcomes: a record, nothing for lines about something else, and an exception for a
// named call that cannot be read. The four broken lines fail at different steps: no activity after
// the text, a kind that is a word, dots between the last quote and the bracket, and no bracket at
// all.
TEST(WineTrace, ReadsEachNotificationWithKindAndProcessing) {
    const auto raised = RaisedNotification(Raised);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Kind, 4);
    EXPECT_EQ(raised->Processing, 0);
    EXPECT_EQ(raised->Text, "整備不完全: on");
    EXPECT_EQ(raised->Activity, "klaverin.warning");

    // The toolkit's own, with an empty activity and ImportantMostRecent.
    const auto own = RaisedNotification(
        R"(0024:fixme:uiautomation:UiaRaiseNotificationEvent (0000000000A1B2C3, 4, 1, L"x", L""): stub)");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Processing, 1);
    EXPECT_EQ(own->Activity, "");

    EXPECT_FALSE(RaisedNotification(SearchSystem));
    // Another event of the same channel: its name does not contain the marker, so it is passed
    // over and does not throw.
    EXPECT_FALSE(RaisedNotification(
        "010c:fixme:uiautomation:UiaRaiseAutomationPropertyChangedEvent (0, 30045): stub"));
    // Named, but not in the form the client knows: an error, never silence.
    for (const std::string_view broken :
         {"0:fixme:uiautomation:UiaRaiseNotificationEvent (00007F3E67B6BDF0, 4, 0, L\"text\"): stub",
          R"(0:fixme:uiautomation:UiaRaiseNotificationEvent (00007F3E67B6BDF0, four, 0, L"a", L"b"): stub)",
          R"(0:fixme:uiautomation:UiaRaiseNotificationEvent (00007F3E67B6BDF0, 4, 0, L"a", L"b"...): stub)",
          "0:fixme:uiautomation:UiaRaiseNotificationEvent"})
        EXPECT_THROW(RaisedNotification(broken), std::runtime_error) << broken;
}

TEST(WineTrace, ReadsWhereLibrariesWereSoughtAndMapped) {
    const auto system = LibrarySearch(SearchSystem);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->Name, "uiautomationcore.dll");
    // The log doubles each backslash; the decoded path has single ones, and with no semicolon it
    // stays one piece.
    EXPECT_EQ(system->SearchPath, std::vector<std::string>{"C:\\windows\\system32\\"});

    const auto beside = LibrarySearch(SearchBeside);
    ASSERT_TRUE(beside);
    // front() on an empty vector is undefined, so the size is asserted first. Only the first entry
    // is compared, as it tells where the search began.
    ASSERT_GE(beside->SearchPath.size(), 2U);
    EXPECT_EQ(beside->SearchPath.front(), "Z:\\tmp\\klaverin");

    const auto import = LibrarySearch(SearchImport);
    ASSERT_TRUE(import);
    // The result exists but its path is empty, which keeps the default order apart from a line
    // that records no search.
    EXPECT_TRUE(import->SearchPath.empty());
    EXPECT_FALSE(LibrarySearch(Raised));

    const auto builtin = MappedLibrary(MappedBuiltin);
    ASSERT_TRUE(builtin);
    EXPECT_EQ(builtin->Path, "C:\\windows\\system32\\uiautomationcore.dll");
    EXPECT_TRUE(builtin->Builtin);
    const auto native = MappedLibrary(MappedNative);
    ASSERT_TRUE(native);
    EXPECT_EQ(native->Path, "Z:\\tmp\\klaverin\\uiautomationcore.dll");
    EXPECT_FALSE(native->Builtin);
    EXPECT_FALSE(MappedLibrary(SearchSystem));
    // This line also says "Loaded", but from load_dll and not build_module, so the marker does not
    // match.
    EXPECT_FALSE(
        MappedLibrary("0168:trace:module:load_dll Loaded module L\"\\\\??\\\\C:\\\\x.dll\" at 0000"));
}

// One reader is fed throughout, so each step depends on what the last left pending: "first li"
// waits for "ne", and "thi" outlasts an empty chunk until "rd" comes. The final "\n\n" shows that
// an empty line is handed on and not dropped.
TEST(WineTrace, LinesComeWholeWhateverTheChunks) {
    TLineReader reader;
    EXPECT_EQ(reader.Feed("first li"), std::vector<std::string>{});
    EXPECT_EQ(reader.Feed("ne\r\nsecond\nthi"), (std::vector<std::string>{"first line", "second"}));
    EXPECT_EQ(reader.Feed(""), std::vector<std::string>{});
    EXPECT_EQ(reader.Feed("rd\n\n"), (std::vector<std::string>{"third", ""}));
}

} // namespace
} // namespace klaverin::uia
