/*
 * Supplies the expected facts about the booster catalogue for the shared catalogue tests. Rows 0
 * to 6 hold parts; row 7 is the empty row by which the evaluation recognises a missing booster.
 */
#include "catalogue/BoosterCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

TCatalogueExpectation BoosterExpectation() {
    using F = TField;
    // Row 6 has both the lowest thrust and the lowest price, yet is not the lightest: it weighs
    // 177 while the minimum is 164. A minimum of 2 bytes allows a text of a single full-width
    // character.
    return {
        .Name = "Booster",
        .Slot = TSlotKind::Booster,
        .Rows = BoosterCatalogue,
        .NameForm = {TCharset::Designation, 2, 22},
        .DescriptionForm = {TCharset::FullWidth, 2, 38},
        .Bounds =
            {
                {F::Weight, 0, 6, 164, 355, {}, {4}},
                {F::EpDrain, 0, 6, 27, 85, {}, {5}},
                {F::Thrust, 0, 6, 7100, 19900, {6}, {4}},
                {F::Price, 0, 6, 2900, 82800, {6}, {5}},
            },
        .Telling =
            {
                {0, {.Weight = 200, .EpDrain = 27, .Price = 11000, .Thrust = 9800}},
                {4, {.Weight = 355, .EpDrain = 40, .Price = 44000, .Thrust = 19900}},
                {5, {.Weight = 300, .EpDrain = 85, .Price = 82800, .Thrust = 18300}},
                {6, {.Weight = 177, .EpDrain = 38, .Price = 2900, .Thrust = 7100}},
                {7, {}},
            },
    };
}

} // namespace klaverin::test
