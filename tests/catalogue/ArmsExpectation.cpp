/*
 * Supplies the expected facts about the arms catalogue for the shared catalogue tests. The bounds
 * split the table at row 13: ordinary arms come before it, arms with built-in weapons from there
 * on, and the two groups have separate ranges for most fields. A handful of fully fixed rows then
 * ties the numbers of single parts together, which ranges alone cannot do.
 */
#include "catalogue/ArmsCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

// The slot has no unequip row, so row 21 is both the last part and the last row of the table, and
// no telling row is empty. A row inserted in the middle shifts the ranges, the extreme rows and
// the telling rows after it, so they have to be updated together.
TCatalogueExpectation ArmsExpectation() {
    using F = TField;
    // Weight ranges overlap on purpose: the classes 0 to 4, 5 to 8 and 9 to 12 are each bounded,
    // then 0 to 12 names the lightest and heaviest of them together, rows 5 and 12. A bound with
    // equal ends, such as attack 0 to 0, forces that value on its whole range. Row 12 leads in
    // armour points, weight and shell defence but not in energy defence: it has 488 against 518 in
    // row 10.
    return {
        .Name = "Arms",
        .Slot = TSlotKind::Arms,
        .Rows = ArmsCatalogue,
        .NameForm = {TCharset::Designation, 16, 26},
        .DescriptionForm = {TCharset::FullWidth, 30, 38},
        .Bounds =
            {
                // Weight classes: medium, light, heavy, built-in weapons.
                {F::Weight, 0, 4, 1054, 1400},
                {F::Weight, 5, 8, 714, 914, {5}},
                {F::Weight, 9, 12, 1612, 2120, {}, {12}},
                {F::Weight, 13, 21, 730, 1830, {14}, {18}},
                // Ordinary arms: defence, no attack.
                {F::Ap, 0, 12, 1490, 1990, {5}, {12}},
                {F::Weight, 0, 12, 714, 2120, {5}, {12}},
                {F::EpDrain, 0, 12, 682, 1510, {7}, {2}},
                {F::ShellDefense, 0, 12, 201, 654, {7}, {12}},
                {F::EnergyDefense, 0, 12, 194, 518, {7}, {10}},
                {F::Cooling, 0, 12, 95, 715, {3}, {10}},
                {F::Price, 0, 12, 15500, 56000, {0}, {8}},
                {F::Attack, 0, 12, 0, 0},
                // Arms with a built-in weapon: attack, no defence.
                {F::Ap, 13, 21, 690, 1550, {13}, {17}},
                {F::EpDrain, 13, 21, 74, 611, {13}, {21}},
                {F::ShellDefense, 13, 21, 0, 0},
                {F::EnergyDefense, 13, 21, 0, 0},
                {F::Cooling, 13, 21, 66, 657, {19}, {21}},
                {F::Price, 13, 21, 48000, 96300, {13}, {17}},
                {F::Attack, 13, 21, 200, 3400, {13}, {18}},
            },
        .Telling =
            {
                {0,
                 {.Ap = 1670,
                  .Weight = 1228,
                  .EpDrain = 1006,
                  .ShellDefense = 356,
                  .EnergyDefense = 342,
                  .Cooling = 245,
                  .Price = 15500,
                  .Attack = 0}},
                {5,
                 {.Ap = 1490,
                  .Weight = 714,
                  .EpDrain = 1222,
                  .ShellDefense = 288,
                  .EnergyDefense = 276,
                  .Cooling = 282,
                  .Price = 28000,
                  .Attack = 0}},
                {12,
                 {.Ap = 1990,
                  .Weight = 2120,
                  .EpDrain = 1415,
                  .ShellDefense = 654,
                  .EnergyDefense = 488,
                  .Cooling = 166,
                  .Price = 42100,
                  .Attack = 0}},
                {13,
                 {.Ap = 690,
                  .Weight = 1180,
                  .EpDrain = 74,
                  .ShellDefense = 0,
                  .EnergyDefense = 0,
                  .Cooling = 536,
                  .Price = 48000,
                  .Attack = 200}},
                {18,
                 {.Ap = 910,
                  .Weight = 1830,
                  .EpDrain = 233,
                  .ShellDefense = 0,
                  .EnergyDefense = 0,
                  .Cooling = 98,
                  .Price = 88000,
                  .Attack = 3400}},
            },
    };
}

} // namespace klaverin::test
