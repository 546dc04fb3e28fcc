/*
 * Gives the expected shape of the head catalogue: ranges for seven numbers over rows 0 to 11, and
 * four rows in full that reach the named ends of those ranges.
 */
#include "catalogue/HeadCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

// Designated initializers must follow the order in which the fields are declared, so Ap, Weight,
// EpDrain and the rest keep this order in each entry.
TCatalogueExpectation HeadExpectation() {
    using F = TField;
    // Energy defence and cooling have a range but no row named at either end; the rows listed in
    // full lie inside, such as row 3 with cooling 388 between 25 and 505. Price names row 0 at
    // 15000 and leaves the top, 67200, without a row.
    return {
        .Name = "Head",
        .Slot = TSlotKind::Head,
        .Rows = HeadCatalogue,
        .NameForm = {TCharset::Designation, 20, 26},
        .DescriptionForm = {TCharset::FullWidth, 22, 36},
        .Bounds =
            {
                {F::Ap, 0, 11, 692, 1000, {11}, {3}},
                {F::Weight, 0, 11, 120, 378, {0}, {9}},
                {F::EpDrain, 0, 11, 216, 865, {3}, {11}},
                {F::ShellDefense, 0, 11, 104, 246, {11}, {9}},
                {F::EnergyDefense, 0, 11, 132, 232},
                {F::Cooling, 0, 11, 25, 505},
                {F::Price, 0, 11, 15000, 67200, {0}, {}},
            },
        .Telling =
            {
                {0,
                 {.Ap = 780,
                  .Weight = 120,
                  .EpDrain = 350,
                  .ShellDefense = 154,
                  .EnergyDefense = 149,
                  .Cooling = 204,
                  .Price = 15000}},
                {3,
                 {.Ap = 1000,
                  .Weight = 234,
                  .EpDrain = 216,
                  .ShellDefense = 196,
                  .EnergyDefense = 172,
                  .Cooling = 388,
                  .Price = 22500}},
                {9,
                 {.Ap = 956,
                  .Weight = 378,
                  .EpDrain = 711,
                  .ShellDefense = 246,
                  .EnergyDefense = 208,
                  .Cooling = 242,
                  .Price = 33800}},
                {11,
                 {.Ap = 692,
                  .Weight = 145,
                  .EpDrain = 865,
                  .ShellDefense = 104,
                  .EnergyDefense = 202,
                  .Cooling = 122,
                  .Price = 53200}},
            },
    };
}

} // namespace klaverin::test
