/*
 * Turns lines of Wine's debug output into records, and raw log chunks into lines. Each line parser
 * first looks for its marker text and returns nothing without it, then moves one position through
 * the line with the small helpers, each going on where the last one stopped. WineString decodes
 * the quoted strings for all three parsers, whose records hold UTF-8. Only the notification parser
 * throws on a line it recognises but cannot read; the two library parsers return nothing.
 */
#include "tests/uia/WineTrace.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "tests/uia/Utf16.h"

namespace klaverin::uia {
namespace {

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The decimal number at `at`, after any spaces; `at` is left after it.
std::optional<int> Number(std::string_view text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
    int value = 0;
    // from_chars skips no spaces itself, hence the loop above; a number too large for int is an
    // error too, and gives nothing.
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    at = static_cast<std::size_t>(end - text.data());
    return value;
}

bool Skip(std::string_view text, std::size_t& at, char c) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t to = std::min(path.find(';', from), path.size());
        // Empty pieces are dropped, so "a;;b" gives two parts and an empty path none.
        if (to > from) parts.push_back(path.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

} // namespace

std::optional<std::u16string> WineString(std::string_view text, std::size_t& at) {
    std::size_t i = text.find("L\"", at);
    if (i == std::string_view::npos) return std::nullopt;
    i += 2;
    std::u16string out;
    while (i < text.size() && text[i] != '"') {
        if (text[i] != '\\') {
            out += static_cast<char16_t>(static_cast<unsigned char>(text[i++]));
            continue;
        }
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (next) {
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 't': out += u'\t'; break;
        case '"': out += u'"'; break;
        case '\\': out += u'\\'; break;
        default: {
            // An escape takes five characters, the backslash and four digits; a backslash at the
            // very end also lands here and fails.
            if (i + 5 > text.size()) return std::nullopt;
            const std::string_view digits = text.substr(i + 1, 4);
            // from_chars would stop quietly at the first bad digit and read "12zz" as 0x12, so all
            // four are checked first.
            for (const char c : digits)
                if (!IsHex(c)) return std::nullopt;
            unsigned unit = 0;
            std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
            out += static_cast<char16_t>(unit);
            i += 5;
            continue;
        }
        }
        i += 2;
    }
    if (i >= text.size()) return std::nullopt;
    // `at` moves only on success, so after a failure the caller can still read from where it was;
    // LibrarySearch relies on this.
    at = i + 1;
    return out;
}

std::optional<TRaisedNotification> RaisedNotification(std::string_view line) {
    constexpr std::string_view Call = "UiaRaiseNotificationEvent";
    const std::size_t named = line.find(Call);
    if (named == std::string_view::npos) return std::nullopt;
    // "UiaRaiseNotificationEvent (PROVIDER, KIND, PROCESSING, L"TEXT", L"ACTIVITY")"
    std::size_t at = named + Call.size();
    TRaisedNotification raised;
    const auto fail = [&] {
        throw std::runtime_error("a UiaRaiseNotificationEvent line the client cannot read: " +
                                 std::string(line));
    };
    if (!Skip(line, at, '(')) fail();
    // The provider is a pointer that means nothing outside the program, so it is passed over
    // unread.
    at = line.find(',', at);
    if (at == std::string_view::npos) fail();
    ++at;
    const auto kind = Number(line, at);
    if (!kind || !Skip(line, at, ',')) fail();
    const auto processing = Number(line, at);
    if (!processing || !Skip(line, at, ',')) fail();
    const auto text = WineString(line, at);
    if (!text || !Skip(line, at, ',')) fail();
    const auto activity = WineString(line, at);
    // The bracket must follow the closing quote, so an activity that Wine cut short with "..." is
    // an error and not taken as whole.
    if (!activity || !Skip(line, at, ')')) fail();
    raised.Kind = *kind;
    raised.Processing = *processing;
    raised.Text = Utf8(*text);
    raised.Activity = Utf8(*activity);
    return raised;
}

std::optional<TLibrarySearch> LibrarySearch(std::string_view line) {
    constexpr std::string_view Marker = ":load_dll looking for ";
    const std::size_t found = line.find(Marker);
    if (found == std::string_view::npos) return std::nullopt;
    std::size_t at = found + Marker.size();
    const auto name = WineString(line, at);
    if (!name) return std::nullopt;
    constexpr std::string_view In = " in ";
    // WineString searches ahead, so without this check a string from elsewhere in the line could
    // pass for the path.
    if (line.substr(at, In.size()) != In) return std::nullopt;
    at += In.size();
    TLibrarySearch search{Utf8(*name), {}};
    if (line.substr(at, 2) == "L\"") {
        // When the string cannot be read, `at` still stands on its L", and the raw rest after
        // those two characters is split with its escapes undecoded.
        const auto path = WineString(line, at);
        // Cut off (a long default path): what is there still says where it began.
        search.SearchPath = SplitPath(path ? Utf8(*path) : std::string(line.substr(at + 2)));
    }
    return search;
}

std::optional<TMappedLibrary> MappedLibrary(std::string_view line) {
    constexpr std::string_view Marker = ":build_module Loaded ";
    const std::size_t found = line.find(Marker);
    if (found == std::string_view::npos) return std::nullopt;
    std::size_t at = found + Marker.size();
    const auto path = WineString(line, at);
    if (!path) return std::nullopt;
    const std::size_t colon = line.rfind(": ");
    // A colon before `at` belongs to the path or the line's prefix and does not introduce the
    // kind.
    if (colon == std::string_view::npos || colon < at) return std::nullopt;
    const std::string_view kind = line.substr(colon + 2);
    // The kind must be the whole rest of the line; a trailing '\r' would fail here, and
    // TLineReader takes it off beforehand.
    if (kind != "builtin" && kind != "native") return std::nullopt;
    return TMappedLibrary{Utf8(*path), kind == "builtin"};
}

std::vector<std::string> TLineReader::Feed(std::string_view chunk) {
    Pending.append(chunk);
    std::vector<std::string> lines;
    std::size_t from = 0;
    std::size_t end = 0;
    while ((end = Pending.find('\n', from)) != std::string::npos) {
        std::size_t to = end;
        // The '\r' is dropped only once its '\n' has come, so a pair split between two chunks
        // still ends one line.
        if (to > from && Pending[to - 1] == '\r') --to;
        lines.push_back(Pending.substr(from, to - from));
        from = end + 1;
    }
    Pending.erase(0, from);
    return lines;
}

} // namespace klaverin::uia
