#pragma once

#include <string>
#include <vector>

#include "tests/uia/EngineState.h"

// klaverin_engine_probe, started by the client itself beside it: what the engine holds
// after the actions so far.
namespace klaverin::uia {

class TProbeRunner {
public:
    TProbeRunner(std::wstring path, TTexts texts) : Path(std::move(path)), Texts(std::move(texts)) {}
    [[nodiscard]] TExpected State(const std::vector<std::string>& actions) const;

private:
    std::wstring Path;
    TTexts Texts;
};

} // namespace klaverin::uia
