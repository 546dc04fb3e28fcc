/*
 * Sets out what the extension catalogue must hold: ranges over rows 0 to 16 and exact numbers for
 * six rows. Row 17 stands outside the ranges with an empty contribution, which would fall below
 * their lower limits.
 */
#include "catalogue/ExtensionCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

TCatalogueExpectation ExtensionExpectation() {
    using F = TField;
    // The three attack bounds work together: the first names the rows at the top, and the other
    // two hold rows 0 to 3 and 7 to 16 at exactly 0.
    return {
        .Name = "Extension",
        .Slot = TSlotKind::Extension,
        .Rows = ExtensionCatalogue,
        .NameForm = {TCharset::Designation, 2, 24},
        .DescriptionForm = {TCharset::FullWidth, 2, 42},
        .Bounds =
            {
                {F::Weight, 0, 16, 132, 602, {11}, {13}},
                {F::EpDrain, 0, 16, 97, 999, {11}, {13}},
                {F::Price, 0, 16, 14500, 130000, {1}, {6}},
                // Rows 4 to 6 carry 780 each, every other row none.
                {F::Attack, 0, 16, 0, 780, {}, {4, 5, 6}},
                {F::Attack, 0, 3, 0, 0},
                {F::Attack, 7, 16, 0, 0},
            },
        .Telling =
            {
                {1, {.Weight = 166, .EpDrain = 257, .Price = 14500}},
                {4, {.Weight = 289, .EpDrain = 184, .Price = 65000, .Attack = 780}},
                {6, {.Weight = 399, .EpDrain = 447, .Price = 130000, .Attack = 780}},
                {11, {.Weight = 132, .EpDrain = 97, .Price = 49000}},
                {13, {.Weight = 602, .EpDrain = 999, .Price = 42000}},
                {17, {}},
            },
    };
}

} // namespace klaverin::test
