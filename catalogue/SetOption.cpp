#include "catalogue/OptionParts.h"
#include "model/EvaluateSpecSheet.h"

namespace klaverin {
namespace {

// Every option number follows from the ticks, whichever box changed.
void DeriveOptionNumbers(TOptionState& options) noexcept {
    options.StabilityBonus = 0;
    for (int box = FirstOrdinaryBox; box <= LastOrdinaryBox; ++box) {
        const TOptionPart& part = OptionPartOf(box);
        const bool ticked = options.IsTicked(box);
        options.OptionPrice[static_cast<std::size_t>(box - FirstOrdinaryBox)] = ticked ? part.Price : 0;
        if (ticked) options.StabilityBonus += part.StabilityBonus;
    }
}

} // namespace

TSpecSheet SetOption(TAssembly& assembly, int box, bool ticked) noexcept {
    TOptionState& options = assembly.Options;
    // Setting a box to the state it has is no change and runs nothing.
    if (IsOptionBox(box) && options.IsTicked(box) != ticked) {
        options.SetTicked(box, ticked);
        if (box == ExclusiveBox) {
            if (ticked) {
                for (int other = FirstOrdinaryBox; other <= LastOrdinaryBox; ++other)
                    options.SetTicked(other, false);
            }
        } else if (ticked) {
            options.SetTicked(ExclusiveBox, false);
        }
        DeriveOptionNumbers(options);
    }
    return EvaluateSpecSheet(assembly);
}

} // namespace klaverin
