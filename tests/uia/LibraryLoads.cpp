/*
 * Checks from a Wine trace that uiautomationcore.dll was searched for and mapped from the system
 * folder alone. UiaCoreLoadDifferences goes through the trace once, tests every line for the
 * planted copy's mark, a search and a mapping, and returns a sentence per finding. Names and
 * folders are lowercased first, because Windows paths ignore case.
 */
#include "tests/uia/LibraryLoads.h"

#include <algorithm>
#include <cctype>

#include "tests/uia/WineTrace.h"

namespace klaverin::uia {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // Paths are ASCII here; a byte-wise fold keeps the comparison free of the locale.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

// Makes "c:\windows\system32\" and the same path without the last slash compare equal.
std::string WithoutTrailingSlash(std::string path) {
    while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    return path;
}

std::string BaseName(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    return Lower(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// LoadLibrary adds ".dll" to a name without one.
bool IsUiaCore(std::string_view path) {
    const std::string name = BaseName(path);
    return name == "uiautomationcore.dll" || name == "uiautomationcore";
}

// The lowercased part before the last slash, without that slash, so it compares directly with the
// normalised system folder. A bare file name gives an empty string.
std::string Folder(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? std::string() : Lower(path.substr(0, slash));
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ";") + part;
    return out;
}

} // namespace

std::vector<std::string> UiaCoreLoadDifferences(const std::vector<std::string>& trace,
                                                std::string_view systemFolder) {
    const std::string system = WithoutTrailingSlash(Lower(systemFolder));
    std::vector<std::string> found;
    int searches = 0;
    for (const std::string& line : trace) {
        // The three checks on a line are independent of each other, so one line can add more than
        // one finding.
        if (line.find(PlantedLibraryMark) != std::string::npos)
            found.push_back("the uiautomationcore.dll planted beside the program was loaded: " + line);
        if (const auto search = LibrarySearch(line); search && IsUiaCore(search->Name)) {
            ++searches;
            // A name with a slash in it carries its own folder, so that folder is judged and the
            // search path is not looked at.
            const bool absolute = search->Name.find_first_of("\\/") != std::string::npos;
            const bool systemOnly =
                absolute ? Folder(search->Name) == system
                         : search->SearchPath.size() == 1 &&
                               WithoutTrailingSlash(Lower(search->SearchPath.front())) == system;
            if (!systemOnly)
                found.push_back("the program looked for " + search->Name + " in " +
                                (search->SearchPath.empty()
                                     ? std::string("the default order, beside it first")
                                     : Joined(search->SearchPath)) +
                                ", not in the system folder alone");
        }
        // Where the library was really mapped from is checked apart from where it was searched
        // for, so a right search does not hide a wrong mapping.
        if (const auto mapped = MappedLibrary(line);
            mapped && IsUiaCore(mapped->Path) && Folder(mapped->Path) != system)
            found.push_back("the program mapped " + mapped->Path +
                            (mapped->Builtin ? " (builtin)" : " (native)"));
    }
    // Without this, an empty trace would return no differences and look like a pass. Searches
    // already reported above count here too.
    if (searches == 0)
        found.emplace_back(
            "the program's trace shows no search for uiautomationcore.dll (is trace+module on?), "
            "so it proves nothing");
    return found;
}

} // namespace klaverin::uia
