/*
 * Describes the inside catalogue as ranges over rows 0 to 11 plus exact rows, with row 12 as an
 * empty contribution outside the ranges.
 */
#include "catalogue/InsideCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

TCatalogueExpectation InsideExpectation() {
    using F = TField;
    // Attack is split by row because one range over all rows, 0 to 1420, would accept a weapon row
    // without attack. Split, rows 0 to 5 need at least 135. Row 0's full entry is what fixes its
    // drain at 85, as the bound names no row there.
    return {
        .Name = "Inside",
        .Slot = TSlotKind::Inside,
        .Rows = InsideCatalogue,
        .NameForm = {TCharset::Designation, 2, 18},
        .DescriptionForm = {TCharset::FullWidth, 2, 38},
        .Bounds =
            {
                {F::Weight, 0, 11, 101, 742, {6}, {3}},
                // Row 0 reaches the lowest drain; whether another row shares it
                // is left open.
                {F::EpDrain, 0, 11, 85, 330, {}, {9}},
                {F::Price, 0, 11, 12700, 113000, {6}, {9}},
                // Only the weapon rows carry an attack.
                {F::Attack, 0, 5, 135, 1420, {4}, {1}},
                {F::Attack, 6, 11, 0, 0},
            },
        .Telling =
            {
                {0, {.Weight = 313, .EpDrain = 85, .Price = 13400, .Attack = 680}},
                {1, {.Weight = 536, .EpDrain = 190, .Price = 42800, .Attack = 1420}},
                {3, {.Weight = 742, .EpDrain = 210, .Price = 38000, .Attack = 680}},
                {4, {.Weight = 396, .EpDrain = 285, .Price = 64000, .Attack = 135}},
                {6, {.Weight = 101, .EpDrain = 110, .Price = 12700}},
                {9, {.Weight = 425, .EpDrain = 330, .Price = 113000}},
                {12, {}},
            },
    };
}

} // namespace klaverin::test
