/*
 * Follows a growing trace file: each call reopens it, reads on from the saved byte offset to its
 * present end, and adds the completed lines to the running record.
 */
#include "tests/uia/TraceFile.h"

#include <windows.h>

#include "tests/uia/Report.h"
#include "tests/uia/WideText.h"

namespace klaverin::uia {

std::vector<std::string> TTraceFile::NewLines() {
    HANDLE file =
        CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) Stop("no trace of the program at " + Utf8(Path));
    LARGE_INTEGER offset;
    offset.QuadPart = static_cast<LONGLONG>(Offset);
    SetFilePointerEx(file, offset, nullptr, FILE_BEGIN);
    std::vector<std::string> lines;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
        // Counts the bytes of an unfinished last line too; they are not read again, so only Reader
        // can still supply them.
        Offset += got;
        for (std::string& line : Reader.Feed(std::string_view(buffer, got))) lines.push_back(std::move(line));
    }
    CloseHandle(file);
    All.insert(All.end(), lines.begin(), lines.end());
    return lines;
}

} // namespace klaverin::uia
