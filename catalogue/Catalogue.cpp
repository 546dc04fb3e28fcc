/*
 * Maps a slot kind to its compile-time part table and hands it out as a read-only view, so callers
 * need not know the individual tables or their sizes.
 */
#include "catalogue/Catalogue.h"

#include "model/LookupTables.h"

#include "catalogue/ArmUnitLCatalogue.h"
#include "catalogue/ArmUnitRCatalogue.h"
#include "catalogue/ArmsCatalogue.h"
#include "catalogue/BackUnitCatalogue.h"
#include "catalogue/BoosterCatalogue.h"
#include "catalogue/CoreCatalogue.h"
#include "catalogue/ExtensionCatalogue.h"
#include "catalogue/FcsCatalogue.h"
#include "catalogue/GeneratorCatalogue.h"
#include "catalogue/HeadCatalogue.h"
#include "catalogue/InsideCatalogue.h"
#include "catalogue/LegsCatalogue.h"
#include "catalogue/RadiatorCatalogue.h"

namespace klaverin {

// The head and core rows are also the rows of the evaluation's lookup tables.
static_assert(HeadCatalogue.size() == HeadRowCount && CoreCatalogue.size() == CoreRowCount);

// The arrays have static storage, so the returned span copies no rows and stays valid for the
// whole run.
std::span<const TPartRow> CatalogueOf(TSlotKind slot) noexcept {
    switch (slot) {
    case TSlotKind::Head: return HeadCatalogue;
    case TSlotKind::Core: return CoreCatalogue;
    case TSlotKind::Arms: return ArmsCatalogue;
    case TSlotKind::Legs: return LegsCatalogue;
    case TSlotKind::Radiator: return RadiatorCatalogue;
    case TSlotKind::Fcs: return FcsCatalogue;
    case TSlotKind::Generator: return GeneratorCatalogue;
    case TSlotKind::Booster: return BoosterCatalogue;
    case TSlotKind::Inside: return InsideCatalogue;
    case TSlotKind::Extension: return ExtensionCatalogue;
    // ApplyBackUnitRule copies a two-slot row number into the other slot, so both must index one
    // table: row 33 has to be the same part on either side.
    case TSlotKind::BackUnitR:
    case TSlotKind::BackUnitL: return BackUnitCatalogue;
    case TSlotKind::ArmUnitR: return ArmUnitRCatalogue;
    case TSlotKind::ArmUnitL: return ArmUnitLCatalogue;
    }
    // Reached only by a value without a case; the span is then empty, and indexing even row 0 is
    // undefined.
    return {};
}

} // namespace klaverin
