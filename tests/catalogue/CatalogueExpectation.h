#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/PartRow.h"
#include "model/SlotKind.h"

namespace klaverin::test {

// The smallest and largest value of a field over rows FirstRow..LastRow. Both are
// reached. Where LoRows or HiRows are given, exactly those rows hold the extreme
// (an extreme is strict: every other row of the range lies above, or below, it).
struct TBound {
    TField Field;
    std::int32_t FirstRow;
    std::int32_t LastRow;
    std::int32_t Lo;
    std::int32_t Hi;
    std::vector<std::int32_t> LoRows{};
    std::vector<std::int32_t> HiRows{};
};

// A row whose every number is fixed; fields outside the slot's set are 0.
struct TTellingRow {
    std::int32_t Row;
    TContribution Values;
};

enum class TCharset : std::uint8_t {
    Designation,    // full-width capitals, digits, "－" and "／"
    DesignationDot, // the same, and "．"
    FullWidth,      // any character that takes two bytes in code page 932
};

// Form of a text over every row that equips a part, measured in code page 932.
struct TTextForm {
    TCharset Charset;
    std::int32_t MinBytes;
    std::int32_t MaxBytes;
};

struct TCatalogueExpectation {
    std::string_view Name; // test label, ASCII
    TSlotKind Slot;
    std::span<const TPartRow> Rows;
    TTextForm NameForm;
    TTextForm DescriptionForm;
    std::vector<TBound> Bounds;
    std::vector<TTellingRow> Telling;
};

// One per catalogue, each in its own file.
TCatalogueExpectation HeadExpectation();
TCatalogueExpectation CoreExpectation();
TCatalogueExpectation ArmsExpectation();
TCatalogueExpectation LegsExpectation();
TCatalogueExpectation RadiatorExpectation();
TCatalogueExpectation FcsExpectation();
TCatalogueExpectation GeneratorExpectation();
TCatalogueExpectation BoosterExpectation();
TCatalogueExpectation InsideExpectation();
TCatalogueExpectation ExtensionExpectation();
TCatalogueExpectation BackUnitExpectation(); // one table serves both back-unit slots
TCatalogueExpectation ArmUnitRExpectation();
TCatalogueExpectation ArmUnitLExpectation();

} // namespace klaverin::test
