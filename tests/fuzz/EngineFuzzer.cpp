// Turns bytes into engine operations (any slot with any row, any box, resets) and
// checks every invariant after each one. Any broken promise aborts.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "catalogue/OptionParts.h"
#include "catalogue/ResetAssembly.h"
#include "catalogue/SelectPart.h"
#include "model/EvaluateSpecSheet.h"
#include "tests/engine/DefaultSheet.h"
#include "tests/engine/Invariants.h"

namespace {

using namespace klaverin;

// Hands out the input from front to back without owning it. Once the bytes run out every read
// gives 0, so an operation cut off in the middle still gets its arguments, and the loop ends after
// it.
class TBytes {
public:
    TBytes(const std::uint8_t* data, std::size_t size) : Data(data), Left(size) {}
    [[nodiscard]] bool Empty() const { return Left == 0; }
    std::uint8_t Byte() {
        if (Left == 0) return 0;
        --Left;
        return *Data++;
    }
    std::int32_t Int32() {
        std::uint32_t v = 0;
        // The first byte ends up highest: the bytes 80 00 00 00 (hex) give v = 0x80000000, whose
        // bits read as a signed number are INT_MIN.
        for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
        std::int32_t result = 0;
        std::memcpy(&result, &v, sizeof result);
        return result;
    }

private:
    const std::uint8_t* Data;
    std::size_t Left;
};

// Rows near the edges are where faults hide; raw 32-bit values cover the rest.
std::int32_t PickRow(TBytes& in, TSlotKind slot) {
    const std::int32_t rows = InfoOf(slot).Rows;
    switch (in.Byte() % 8) {
    case 0: return NoRow;
    case 1: return INT_MIN;
    case 2: return INT_MAX;
    case 3: return rows;
    case 4: return in.Int32();
    // Remainders 5, 6 and 7 come here, so three in eight picks aim at a row from 0 to rows - 1.
    // One byte reaches no row past 255.
    default: return static_cast<std::int32_t>(in.Byte()) % rows;
    }
}

[[noreturn]] void Fail(const char* what, const char* detail) {
    std::fprintf(stderr, "engine fuzzer: %s: %s\n", what, detail);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBytes in(data, size);
    TAssembly assembly;
    // Each input starts from a freshly reset assembly, so nothing carries over from the input
    // before.
    ResetAssembly(assembly);
    while (!in.Empty()) {
        const std::uint8_t op = in.Byte();
        TSpecSheet sheet;
        const char* what = "";
        if (op < 200) {
            const TSlotKind slot = AllSlots[op % SlotCount];
            what = "select";
            sheet = SelectPart(assembly, slot, PickRow(in, slot));
        } else if (op < 250) {
            // Spans OptionBoxCount + 2 numbers from one below FirstOrdinaryBox, so that a number
            // outside the boxes is tried too.
            const int box = FirstOrdinaryBox - 1 + in.Byte() % (OptionBoxCount + 2);
            what = "option";
            sheet = SetOption(assembly, box, (in.Byte() & 1) != 0);
        } else {
            what = "reset";
            sheet = ResetAssembly(assembly);
            if (!(sheet == test::DefaultSheet)) Fail(what, "the reset did not give the default sheet");
        }
        // Evaluates the assembly afresh, so a sheet that was returned for any other state of it
        // shows here.
        if (!(sheet == EvaluateSpecSheet(assembly))) Fail(what, "returned sheet is not the assembly's");
        const auto broken = test::BrokenInvariants(assembly);
        if (!broken.empty()) Fail(what, broken.front().c_str());
    }
    return 0;
}
