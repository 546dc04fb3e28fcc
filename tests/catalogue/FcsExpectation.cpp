/*
 * States the ranges of the FCS catalogue's numbers over rows 0 to 9 and the exact numbers of the
 * rows that reach them. The two lists must agree: a row named at the end of a range has that same
 * value in its own entry.
 */
#include "catalogue/FcsCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

TCatalogueExpectation FcsExpectation() {
    using F = TField;
    // Row 3 holds three minimums at once, 8, 12 and 865, while the maximums are spread over rows
    // 5, 6 and 7.
    return {
        .Name = "Fcs",
        .Slot = TSlotKind::Fcs,
        .Rows = FcsCatalogue,
        .NameForm = {TCharset::Designation, 2, 22},
        .DescriptionForm = {TCharset::FullWidth, 2, 38},
        .Bounds =
            {
                {F::Weight, 0, 9, 8, 22, {3}, {7}},
                {F::EpDrain, 0, 9, 12, 85, {3}, {5}},
                {F::FcsPerformance, 0, 9, 865, 4210, {3}, {6}},
                {F::Price, 0, 9, 10000, 119000, {0}, {7}},
            },
        .Telling =
            {
                {0, {.Weight = 14, .EpDrain = 22, .Price = 10000, .FcsPerformance = 1069}},
                {3, {.Weight = 8, .EpDrain = 12, .Price = 20400, .FcsPerformance = 865}},
                {5, {.Weight = 21, .EpDrain = 85, .Price = 72000, .FcsPerformance = 1396}},
                {6, {.Weight = 18, .EpDrain = 75, .Price = 88000, .FcsPerformance = 4210}},
                {7, {.Weight = 22, .EpDrain = 55, .Price = 119000, .FcsPerformance = 3362}},
            },
    };
}

} // namespace klaverin::test
