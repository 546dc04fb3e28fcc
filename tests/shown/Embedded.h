#pragma once

#include <string_view>

// The tables as built into the tests (EmbedText.cmake), so that a test reads them
// wherever it runs, under Wine or in a chroot, without the source tree.
namespace klaverin::test {

[[nodiscard]] std::string_view ShownWindowText();  // ShownWindow.tsv
[[nodiscard]] std::string_view DefaultSheetText(); // DefaultSheet.tsv

} // namespace klaverin::test
