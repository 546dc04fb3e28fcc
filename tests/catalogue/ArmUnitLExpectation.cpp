/*
 * Supplies the expected facts about the left arm unit catalogue, which the parameterised catalogue
 * tests compare with the real table. Rows 0 to 11 hold parts and row 12 is the empty one.
 */
#include "catalogue/ArmUnitLCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

TCatalogueExpectation ArmUnitLExpectation() {
    using F = TField;
    // Attack is bounded twice because the zeros of rows 8 to 11 hide the weakest weapon; the range
    // 0 to 7 pins it at 235 in row 7. Row 12 has an empty contribution, so its fields must be 0.
    return {
        .Name = "ArmUnitL",
        .Slot = TSlotKind::ArmUnitL,
        .Rows = ArmUnitLCatalogue,
        .NameForm = {TCharset::Designation, 18, 26},
        .DescriptionForm = {TCharset::FullWidth, 26, 38},
        .Bounds =
            {
                {F::Weight, 0, 11, 122, 502, {0}, {4}},
                {F::EpDrain, 0, 11, 8, 129, {7}, {11}},
                // Exactly the shields carry no attack.
                {F::Attack, 0, 11, 0, 2100, {8, 9, 10, 11}, {4}},
                {F::Attack, 0, 7, 235, 2100, {7}, {4}},
                {F::Price, 0, 11, 11000, 55200, {0}, {4}},
            },
        .Telling =
            {
                {0, {.Weight = 122, .EpDrain = 26, .Price = 11000, .Attack = 782}},
                {4, {.Weight = 502, .EpDrain = 100, .Price = 55200, .Attack = 2100}},
                {7, {.Weight = 355, .EpDrain = 8, .Price = 54200, .Attack = 235}},
                {8, {.Weight = 133, .EpDrain = 18, .Price = 11500, .Attack = 0}},
                {11, {.Weight = 350, .EpDrain = 129, .Price = 35000, .Attack = 0}},
                {12, {}},
            },
    };
}

} // namespace klaverin::test
