/*
 * Supplies the expected facts about the right arm unit catalogue for the shared catalogue tests.
 * Bounds cover the parts in rows 0 to 27, while the telling rows also fix the empty row 28.
 */
#include "catalogue/ArmUnitRCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

TCatalogueExpectation ArmUnitRExpectation() {
    using F = TField;
    // An empty row list leaves the holders of an extreme open: the lowest drain must be 4, but the
    // test does not say that row 5 alone has it. Where rows are given, they must be complete and
    // ascending, so the shared top attack of 3100 is written as 18, 27.
    return {
        .Name = "ArmUnitR",
        .Slot = TSlotKind::ArmUnitR,
        .Rows = ArmUnitRCatalogue,
        .NameForm = {TCharset::Designation, 16, 24},
        .DescriptionForm = {TCharset::FullWidth, 26, 40},
        .Bounds =
            {
                {F::Weight, 0, 27, 143, 1520, {25}, {23}},
                {F::EpDrain, 0, 27, 4, 586, {}, {24}},
                // Every right-hand part is a weapon; two share the top attack.
                {F::Attack, 0, 27, 85, 3100, {5}, {18, 27}},
                {F::Price, 0, 27, 11100, 120000, {0}, {24}},
            },
        .Telling =
            {
                {0, {.Weight = 405, .EpDrain = 6, .Price = 11100, .Attack = 215}},
                {5, {.Weight = 370, .EpDrain = 4, .Price = 15000, .Attack = 85}},
                {18, {.Weight = 1062, .EpDrain = 38, .Price = 54000, .Attack = 3100}},
                {23, {.Weight = 1520, .EpDrain = 422, .Price = 88000, .Attack = 1600}},
                {24, {.Weight = 999, .EpDrain = 586, .Price = 120000, .Attack = 2520}},
                {25, {.Weight = 143, .EpDrain = 8, .Price = 24000, .Attack = 1550}},
                {27, {.Weight = 376, .EpDrain = 24, .Price = 42300, .Attack = 3100}},
                {28, {}},
            },
    };
}

} // namespace klaverin::test
