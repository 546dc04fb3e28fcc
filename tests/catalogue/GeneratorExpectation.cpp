/*
 * Pins down the generator catalogue by ranges over rows 0 to 6 and by four rows in full. Energy
 * appears as EpOutput, the amount produced, and no row is given an EpDrain.
 */
#include "catalogue/GeneratorCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

TCatalogueExpectation GeneratorExpectation() {
    using F = TField;
    // Row 0 has the lowest output, heat and price but not the lowest weight: 300 against row 3's
    // 238, so row 3 is needed for that end.
    return {
        .Name = "Generator",
        .Slot = TSlotKind::Generator,
        .Rows = GeneratorCatalogue,
        .NameForm = {TCharset::Designation, 2, 22},
        .DescriptionForm = {TCharset::FullWidth, 2, 38},
        .Bounds =
            {
                {F::Weight, 0, 6, 238, 450, {3}, {5}},
                {F::EpOutput, 0, 6, 6000, 10500, {0}, {5}},
                {F::Heat, 0, 6, 1920, 5200, {0}, {6}},
                {F::Price, 0, 6, 19500, 66000, {0}, {6}},
            },
        .Telling =
            {
                {0, {.Weight = 300, .Price = 19500, .EpOutput = 6000, .Heat = 1920}},
                {3, {.Weight = 238, .Price = 33000, .EpOutput = 7700, .Heat = 4777}},
                {5, {.Weight = 450, .Price = 54000, .EpOutput = 10500, .Heat = 3914}},
                {6, {.Weight = 398, .Price = 66000, .EpOutput = 8900, .Heat = 5200}},
            },
    };
}

} // namespace klaverin::test
