#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What Wine's debug channels write about the program, read back: the notifications it
// raised (fixme+uiautomation: Wine 10 has no cross-process notification events, so
// its stub's message is the only record) and the libraries it looked for and mapped
// (trace+module, trace+loaddll). Plain code, tested on Linux too.
namespace klaverin::uia {

// Wine writes a string as L"..." with every character outside printable ASCII as
// \XXXX (four hex digits of its UTF-16 unit) and \n, \r, \t, \", \\ as in C. Finds the
// first such string at or after `at`, returns it and leaves `at` after its closing
// quote; nothing when there is none or it is cut off.
std::optional<std::u16string> WineString(std::string_view text, std::size_t& at);

// One call of UiaRaiseNotificationEvent, as the stub records it.
struct TRaisedNotification {
    int Kind = -1;       // NotificationKind
    int Processing = -1; // NotificationProcessing
    std::string Text;    // UTF-8
    std::string Activity;
};

// The call recorded on that line; nothing when the line records no such call. A line
// that names the call but cannot be read is an error (std::runtime_error): a format
// the client does not know must not pass as silence.
std::optional<TRaisedNotification> RaisedNotification(std::string_view line);

// One search for a library (trace+module's "looking for NAME in PATH"). An empty
// SearchPath is Wine's "(null)": the default order, which begins beside the program.
struct TLibrarySearch {
    std::string Name;
    std::vector<std::string> SearchPath;
};
std::optional<TLibrarySearch> LibrarySearch(std::string_view line);

// One library mapped into the process (trace+loaddll's "Loaded PATH at ADDRESS: KIND").
struct TMappedLibrary {
    std::string Path;
    bool Builtin = false; // Wine's own; otherwise a file's ("native")
};
std::optional<TMappedLibrary> MappedLibrary(std::string_view line);

// Cuts what a growing log file gives, chunk by chunk, into whole lines (a last line
// still being written waits for its end). "\r\n" and "\n" both end a line.
class TLineReader {
public:
    std::vector<std::string> Feed(std::string_view chunk);

private:
    std::string Pending;
};

} // namespace klaverin::uia
