/*
 * Supplies the expected facts about the back unit catalogue, the one table used by both back
 * slots. Bounds first cover the parts in rows 0 to 39 together, then one-slot parts up to row 32
 * and two-slot parts from row 33 separately. The telling rows include the five radars, whose
 * levels feed the radar and sensor lookups of the evaluation.
 */
#include "catalogue/BackUnitCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

// The row list is shared by the radar and sensor bounds. It names the exact holders of the lowest
// level, 0, so the remaining rows of that range, 28 to 32, are forced above 0. Leaving out a
// level-free row would make the comparison fail.
TCatalogueExpectation BackUnitExpectation() {
    using F = TField;
    // Rows 0 to 27 carry no levels; only the radars (28 to 32) do.
    const std::vector<std::int32_t> levelFreeOneSlotRows{
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    // The same field can have different extremes in nested ranges: the heaviest part is row 37 at
    // 1556, but among one-slot parts it is row 10 at 1520. The telling radar rows climb one level
    // per row, from 1 in row 28 to 5 in row 32. Fields left out of a telling row are expected to
    // be 0, as with the attack of row 26.
    return {
        .Name = "BackUnit",
        .Slot = TSlotKind::BackUnitR,
        .Rows = BackUnitCatalogue,
        .NameForm = {TCharset::DesignationDot, 14, 26},
        .DescriptionForm = {TCharset::FullWidth, 24, 38},
        .Bounds =
            {
                // Across every part: the named extremes hold at exactly one row each.
                {F::Weight, 0, 39, 125, 1556, {28}, {37}},
                {F::EpDrain, 0, 39, 5, 965, {26}, {36}},
                {F::Attack, 0, 39, 0, 6800, {}, {10}},
                {F::Price, 0, 39, 0, 135000, {26}, {35}},
                // One-slot parts. Attack is 0 exactly on the magazines and radars (26 to 32),
                // levels are non-zero exactly on the radars.
                {F::Weight, 0, 32, 125, 1520, {28}, {10}},
                {F::EpDrain, 0, 32, 5, 918, {26}, {}},
                {F::Attack, 0, 32, 0, 6800, {26, 27, 28, 29, 30, 31, 32}, {10}},
                {F::RadarLevel, 0, 32, 0, 5, levelFreeOneSlotRows, {32}},
                {F::SensorLevel, 0, 32, 0, 5, levelFreeOneSlotRows, {32}},
                {F::Price, 0, 32, 0, 114200, {26}, {}},
                // Two-slot parts: Attack on all but row 39, no levels at all.
                {F::Weight, 33, 39, 1117, 1556, {}, {37}},
                {F::EpDrain, 33, 39, 24, 965, {}, {36}},
                {F::Attack, 33, 39, 0, 5820, {39}, {}},
                {F::RadarLevel, 33, 39, 0, 0},
                {F::SensorLevel, 33, 39, 0, 0},
                {F::Price, 33, 39, 59000, 135000, {}, {35}},
            },
        .Telling =
            {
                {0, {.Weight = 245, .EpDrain = 245, .Price = 17500, .Attack = 780}},
                {10, {.Weight = 1520, .EpDrain = 418, .Price = 109600, .Attack = 6800}},
                {26, {.Weight = 366, .EpDrain = 5, .Price = 0}},
                {28, {.Weight = 125, .EpDrain = 199, .Price = 12100, .RadarLevel = 1, .SensorLevel = 1}},
                {29, {.Weight = 167, .EpDrain = 266, .Price = 15000, .RadarLevel = 2, .SensorLevel = 2}},
                {30, {.Weight = 223, .EpDrain = 393, .Price = 21000, .RadarLevel = 3, .SensorLevel = 3}},
                {31, {.Weight = 254, .EpDrain = 456, .Price = 28000, .RadarLevel = 4, .SensorLevel = 4}},
                {32, {.Weight = 354, .EpDrain = 542, .Price = 42000, .RadarLevel = 5, .SensorLevel = 5}},
                {35, {.Weight = 1480, .EpDrain = 545, .Price = 135000, .Attack = 680}},
                {36, {.Weight = 1292, .EpDrain = 965, .Price = 90000, .Attack = 5820}},
                {37, {.Weight = 1556, .EpDrain = 875, .Price = 77700, .Attack = 720}},
                {39, {.Weight = 1388, .EpDrain = 24, .Price = 59000}},
                {40, {}},
            },
    };
}

} // namespace klaverin::test
