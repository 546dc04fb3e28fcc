/*
 * Describes the core catalogue from the tests' side: the range each listed number may take, the
 * rows that reach the ends of a range, and the full numbers of a few chosen rows. The catalogue
 * itself goes into the same value, so whoever receives it holds both the rows and what they must
 * show.
 */
#include "catalogue/CoreCatalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"

namespace klaverin::test {

TCatalogueExpectation CoreExpectation() {
    using F = TField;
    // In a bound come the field, the first and last row, the lowest and highest value, then the
    // rows at the lowest and at the highest. The Ap bound reads: rows 0 to 5 stay within 2150 and
    // 3166, and row 4 has 3166, as its entry under Telling repeats. An empty list names no row for
    // that end.
    return {
        .Name = "Core",
        .Slot = TSlotKind::Core,
        .Rows = CoreCatalogue,
        .NameForm = {TCharset::Designation, 20, 22},
        .DescriptionForm = {TCharset::FullWidth, 30, 38},
        .Bounds =
            {
                {F::Ap, 0, 5, 2150, 3166, {}, {4}},
                {F::Weight, 0, 5, 788, 1502, {}, {4}},
                {F::EpDrain, 0, 5, 879, 1553, {4}, {}},
                {F::ShellDefense, 0, 5, 470, 664, {}, {4}},
                {F::EnergyDefense, 0, 5, 428, 610, {}, {4}},
                {F::Cooling, 0, 5, 273, 733, {}, {4}},
                {F::Price, 0, 5, 61000, 139000, {0}, {4}},
                {F::CoreWpLimit, 0, 5, 3024, 4077, {}, {4}},
                // Open-back cores (even rows) carry no attack; each energy-output core has its own.
                {F::Attack, 0, 5, 0, 1450, {0, 2, 4}, {5}},
                {F::Attack, 1, 1, 450, 450},
                {F::Attack, 3, 3, 123, 123},
            },
        .Telling =
            {
                {0,
                 {.Ap = 2820,
                  .Weight = 1105,
                  .EpDrain = 1043,
                  .ShellDefense = 580,
                  .EnergyDefense = 505,
                  .Cooling = 368,
                  .Price = 61000,
                  .Attack = 0,
                  .CoreWpLimit = 3558}},
                {4,
                 {.Ap = 3166,
                  .Weight = 1502,
                  .EpDrain = 879,
                  .ShellDefense = 664,
                  .EnergyDefense = 610,
                  .Cooling = 733,
                  .Price = 139000,
                  .Attack = 0,
                  .CoreWpLimit = 4077}},
                {5,
                 {.Ap = 3003,
                  .Weight = 1378,
                  .EpDrain = 992,
                  .ShellDefense = 630,
                  .EnergyDefense = 543,
                  .Cooling = 407,
                  .Price = 72000,
                  .Attack = 1450,
                  .CoreWpLimit = 3813}},
            },
    };
}

} // namespace klaverin::test
