#pragma once

#include <string>
#include <vector>

#include "tests/uia/WineTrace.h"

// The program's Wine output as it grows (the caller starts the program with it going
// to a file): the lines written so far, read on demand.
namespace klaverin::uia {

class TTraceFile {
public:
    explicit TTraceFile(std::wstring path) : Path(std::move(path)) {}
    // The lines completed since the last call.
    std::vector<std::string> NewLines();
    // Every line read so far.
    [[nodiscard]] const std::vector<std::string>& Lines() const { return All; }

private:
    std::wstring Path;
    unsigned long long Offset = 0;
    TLineReader Reader;
    std::vector<std::string> All;
};

} // namespace klaverin::uia
