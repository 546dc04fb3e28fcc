/*
 * Checks UiaCoreLoadDifferences against trace lines written out by hand, so neither Wine nor the
 * program has to run. Good is the shared baseline: taken alone it must give an empty list. The
 * failing cases add one bad line to a copy of it through With, so the one difference expected can
 * come from that line alone. The last test goes the other way and leaves the searches out, which
 * must be reported too.
 */
#include <gtest/gtest.h>

#include "tests/uia/LibraryLoads.h"

namespace klaverin::uia {
namespace {

// The program's own search and the toolkit's, both in the system folder alone, and the
// library mapped from there: as the trace of a good run reads.
const std::vector<std::string> Good{
    R"(0100:trace:module:load_dll looking for L"uiautomationcore" in L"C:\\windows\\system32\\")",
    R"(0100:trace:loaddll:build_module Loaded L"C:\\windows\\system32\\uiautomationcore.dll" at 00006FFFFBE50000: builtin)",
    R"(0100:trace:module:load_dll looking for L"uiautomationcore.dll" in L"C:\\windows\\system32\\")",
    R"(0100:trace:module:load_dll looking for L"C:\\windows\\system32\\UIAutomationCore.dll" in (null))",
    "0100:trace:module:load_dll looking for L\"kernel32.dll\" in (null)",
    R"(0100:trace:loaddll:build_module Loaded L"Z:\\tmp\\klaverin\\program\\Qt6Gui.dll" at 0000: native)",
};

std::vector<std::string> With(std::string line) {
    std::vector<std::string> trace = Good;
    trace.push_back(std::move(line));
    return trace;
}

TEST(LibraryLoads, OnlyTheSystemFolderPasses) {
    EXPECT_EQ(UiaCoreLoadDifferences(Good), std::vector<std::string>{});
}

TEST(LibraryLoads, EveryWayToLoadOneFromBesideTheProgramIsFound) {
    struct TCase {
        std::string Line;
        std::string_view Found; // begins the one difference
    };
    // The last two lines are not searches. Without the searches in Good before them they would
    // also bring up the difference about a trace that proves nothing, and the count of one would
    // not hold.
    const TCase cases[] = {
        // LoadLibraryW without LOAD_LIBRARY_SEARCH_SYSTEM32: the search begins beside the program.
        {"0100:trace:module:load_dll looking for L\"uiautomationcore.dll\" in "
         "L\"Z:\\\\tmp\\\\klaverin\\\\program;C:\\\\windows\\\\system32;C:\\\\windows\"...",
         R"(the program looked for uiautomationcore.dll in Z:\tmp\klaverin\program;)"},
        // An import of the library: Wine's "(null)", the default order.
        {"0100:trace:module:load_dll looking for L\"UIAutomationCore.dll\" in (null)",
         "the program looked for UIAutomationCore.dll in the default order"},
        {"0100:trace:module:load_dll looking for "
         "L\"Z:\\\\tmp\\\\klaverin\\\\program\\\\uiautomationcore.dll\" in (null)",
         R"(the program looked for Z:\tmp\klaverin\program\uiautomationcore.dll)"},
        {"0100:trace:loaddll:build_module Loaded "
         "L\"Z:\\\\tmp\\\\klaverin\\\\program\\\\uiautomationcore.dll\" at "
         "00006FFFFC280000: native",
         R"(the program mapped Z:\tmp\klaverin\program\uiautomationcore.dll (native))"},
        {"0100:warn:debugstr:OutputDebugStringA \"" + std::string(PlantedLibraryMark) + "\"",
         "the uiautomationcore.dll planted beside the program was loaded"},
    };
    for (const TCase& c : cases) {
        const std::vector<std::string> found = UiaCoreLoadDifferences(With(c.Line));
        // ASSERT and not EXPECT, as found[0] is read next. A wrong count ends the test here, and
        // the cases after it are not tried.
        ASSERT_EQ(found.size(), 1U) << c.Line;
        EXPECT_EQ(found[0].substr(0, c.Found.size()), c.Found) << found[0];
    }
}

TEST(LibraryLoads, ATraceWithoutSearchesProvesNothing) {
    // What is left is the library mapped from the system folder and a search for kernel32.dll.
    // Neither is wrong in itself, so the one difference is the lack of a search.
    const std::vector<std::string> found = UiaCoreLoadDifferences({Good[1], Good[4]});
    ASSERT_EQ(found.size(), 1U);
    EXPECT_NE(found[0].find("no search for uiautomationcore.dll"), std::string::npos) << found[0];
    EXPECT_EQ(UiaCoreLoadDifferences({}).size(), 1U);
}

} // namespace
} // namespace klaverin::uia
