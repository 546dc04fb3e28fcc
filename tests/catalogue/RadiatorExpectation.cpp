/*
 * Describes the radiator catalogue with ranges over rows 0 to 6, single-row bounds for row 2 and
 * four rows in full.
 */
#include "catalogue/RadiatorCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

TCatalogueExpectation RadiatorExpectation() {
    using F = TField;
    // A bound with the same first and last row and equal limits fixes one value, here 6702 and
    // 5955 for row 2, which has no entry under Telling. Row 3 reaches no end of a range, but its
    // two cooling values differ, 6990 and 10200, so taking one for the other would show.
    return {
        .Name = "Radiator",
        .Slot = TSlotKind::Radiator,
        .Rows = RadiatorCatalogue,
        .NameForm = {TCharset::Designation, 2, 22},
        .DescriptionForm = {TCharset::FullWidth, 2, 38},
        .Bounds =
            {
                {F::Weight, 0, 6, 125, 542, {0}, {6}},
                {F::EpDrain, 0, 6, 124, 486, {0}, {5}},
                {F::CoolingA, 0, 6, 5000, 11520, {0}, {6}},
                {F::CoolingB, 0, 6, 5000, 11300, {0}, {6}},
                {F::Price, 0, 6, 13700, 74900, {0}, {6}},
                // Row 2's odd cooling sum (12657) is what shows the half being dropped.
                {F::CoolingA, 2, 2, 6702, 6702},
                {F::CoolingB, 2, 2, 5955, 5955},
            },
        .Telling =
            {
                {0, {.Weight = 125, .EpDrain = 124, .Price = 13700, .CoolingA = 5000, .CoolingB = 5000}},
                {3, {.Weight = 376, .EpDrain = 288, .Price = 34500, .CoolingA = 6990, .CoolingB = 10200}},
                {5, {.Weight = 292, .EpDrain = 486, .Price = 56000, .CoolingA = 7700, .CoolingB = 9800}},
                {6, {.Weight = 542, .EpDrain = 376, .Price = 74900, .CoolingA = 11520, .CoolingB = 11300}},
            },
    };
}

} // namespace klaverin::test
