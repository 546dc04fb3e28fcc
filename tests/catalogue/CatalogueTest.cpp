// Every catalogue against the bounds, extremes, telling rows and text forms the
// game fixes for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "catalogue/Catalogue.h"
#include "tests/catalogue/CatalogueExpectation.h"
#include "tests/catalogue/Cp932.h"

namespace klaverin::test {
namespace {

// Thirteen expectations serve fourteen slots, because the back unit table is listed once, under
// the right-hand slot. A separate test below ties the left-hand slot to the same table.
std::vector<TCatalogueExpectation> AllExpectations() {
    return {HeadExpectation(),     CoreExpectation(),      ArmsExpectation(),      LegsExpectation(),
            RadiatorExpectation(), FcsExpectation(),       GeneratorExpectation(), BoosterExpectation(),
            InsideExpectation(),   ExtensionExpectation(), BackUnitExpectation(),  ArmUnitRExpectation(),
            ArmUnitLExpectation()};
}

} // namespace

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TCatalogueExpectation& e, std::ostream* os) {
    *os << e.Name;
}

namespace {

// Each TEST_P body below runs once per expectation, and GetParam returns the one for that run.
class CatalogueTest : public ::testing::TestWithParam<TCatalogueExpectation> {};

// Full-width capitals and digits form two unbroken code point ranges, so comparing the ends is
// enough. Half-width letters fall outside them and are rejected for designations.
bool InCharset(char32_t c, TCharset charset) {
    const bool capital = c >= U'Ａ' && c <= U'Ｚ';
    const bool digit = c >= U'０' && c <= U'９';
    const bool designation = capital || digit || c == U'－' || c == U'／';
    switch (charset) {
    case TCharset::Designation: return designation;
    case TCharset::DesignationDot: return designation || c == U'．';
    case TCharset::FullWidth: return true; // checked through the byte count below
    }
    // Reached only with a value that is not a declared enumerator, since each case returns.
    return false;
}

// A failed ASSERT leaves only this helper, so the calling loop goes on to the next text. The
// encoding checks come first because the sizes and characters below are read out of the optionals.
void ExpectTextForm(std::string_view text, const TTextForm& form, std::int32_t row, const char* what) {
    SCOPED_TRACE(::testing::Message() << what << " of row " << row << ": " << text);
    const auto encoded = ToCp932(text);
    ASSERT_TRUE(encoded.has_value()) << "does not encode in code page 932";
    // The text is UTF-8, where a full-width character takes three bytes, so its own size cannot
    // serve as the character count.
    const auto codePoints = ToCodePoints(text);
    ASSERT_TRUE(codePoints.has_value());
    // Full width: every character takes two bytes.
    EXPECT_EQ(encoded->size(), codePoints->size() * 2) << "not all full-width";
    // The limits count encoded bytes, not characters: a minimum of 18 means nine full-width
    // characters.
    const auto bytes = static_cast<std::int32_t>(encoded->size());
    EXPECT_GE(bytes, form.MinBytes);
    EXPECT_LE(bytes, form.MaxBytes);
    for (char32_t c : *codePoints) {
        EXPECT_TRUE(InCharset(c, form.Charset)) << "character U+" << std::hex << static_cast<unsigned>(c);
    }
}

TEST_P(CatalogueTest, IsTheTableTheSlotUses) {
    const auto& e = GetParam();
    // Comparing addresses shows that the slot uses this very table; an equal copy would not pass.
    EXPECT_EQ(CatalogueOf(e.Slot).data(), e.Rows.data());
    EXPECT_EQ(static_cast<std::int32_t>(e.Rows.size()), InfoOf(e.Slot).Rows);
}

// Works in two passes per bound: the first finds the actual extremes, the second collects the rows
// that hold the expected ones and compares them with the named rows.
TEST_P(CatalogueTest, BoundsAndExtremes) {
    const auto& e = GetParam();
    for (const TBound& b : e.Bounds) {
        SCOPED_TRACE(::testing::Message()
                     << "field " << static_cast<int>(b.Field) << " rows " << b.FirstRow << ".." << b.LastRow);
        // Stops before the loops below could index past the end of the table.
        ASSERT_LE(b.LastRow, static_cast<std::int32_t>(e.Rows.size()) - 1);
        // Starting from the opposite limits lets the first row replace both. An empty range would
        // leave them untouched and fail against ordinary bounds.
        std::int32_t lo = INT32_MAX;
        std::int32_t hi = INT32_MIN;
        for (std::int32_t r = b.FirstRow; r <= b.LastRow; ++r) {
            const std::int32_t v = FieldOf(e.Rows[static_cast<std::size_t>(r)].Values, b.Field);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, b.Lo);
        EXPECT_EQ(hi, b.Hi);
        // Rows are collected in ascending order and compared as whole vectors, so an expected list
        // in another order fails even with the same rows.
        const auto rowsAt = [&](std::int32_t value) {
            std::vector<std::int32_t> rows;
            for (std::int32_t r = b.FirstRow; r <= b.LastRow; ++r) {
                if (FieldOf(e.Rows[static_cast<std::size_t>(r)].Values, b.Field) == value) rows.push_back(r);
            }
            return rows;
        };
        // An empty list means the rows are not specified, not that no row holds the value.
        if (!b.LoRows.empty()) {
            EXPECT_EQ(rowsAt(b.Lo), b.LoRows) << "lowest value not strictly at its rows";
        }
        if (!b.HiRows.empty()) {
            EXPECT_EQ(rowsAt(b.Hi), b.HiRows) << "highest value not strictly at its rows";
        }
    }
}

TEST_P(CatalogueTest, TellingRows) {
    const auto& e = GetParam();
    for (const TTellingRow& t : e.Telling) {
        SCOPED_TRACE(::testing::Message() << "row " << t.Row);
        ASSERT_LT(t.Row, static_cast<std::int32_t>(e.Rows.size()));
        const TContribution& actual = e.Rows[static_cast<std::size_t>(t.Row)].Values;
        // Goes through the full field set instead of just the fields named in the expectation, so
        // a stray number in a field the slot does not use is caught too.
        for (std::size_t f = 0; f < FieldCount; ++f) {
            EXPECT_EQ(FieldOf(actual, static_cast<TField>(f)), FieldOf(t.Values, static_cast<TField>(f)))
                << "field " << f;
        }
    }
}

TEST_P(CatalogueTest, UnequipRowIsEmpty) {
    const auto& e = GetParam();
    const std::int32_t unequip = InfoOf(e.Slot).UnequipRow;
    // Has to return here, since NoRow is -1 and would become a huge index below.
    if (unequip == NoRow) {
        // A slot that always holds a part offers no way to leave it empty.
        for (const TPartRow& row : e.Rows) EXPECT_NE(row.DisplayName, UnequipName);
        return;
    }
    // The empty row must come last: the booster table has 8 rows and its unequip row is 7. The
    // assertion also guards the index on the next line.
    ASSERT_EQ(unequip, static_cast<std::int32_t>(e.Rows.size()) - 1);
    const TPartRow& row = e.Rows[static_cast<std::size_t>(unequip)];
    EXPECT_EQ(row.DisplayName, UnequipName);
    EXPECT_TRUE(row.Description.empty());
    EXPECT_EQ(row.Values, TContribution{});
}

TEST_P(CatalogueTest, TextsFitTheirFormInCodePage932) {
    const auto& e = GetParam();
    // The set stores views, which is enough because the catalogue's texts outlive the test body.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < e.Rows.size(); ++i) {
        const TPartRow& row = e.Rows[i];
        const auto r = static_cast<std::int32_t>(i);
        // Runs before the unequip row is skipped, so a part that took over the unequip name would
        // count as a repeat.
        EXPECT_TRUE(names.insert(row.DisplayName).second) << "name repeated: " << row.DisplayName;
        // The empty row has no description and would miss the minimum length. For slots without
        // such a row the value is -1, which no index equals.
        if (r == InfoOf(e.Slot).UnequipRow) continue;
        ExpectTextForm(row.DisplayName, e.NameForm, r, "name");
        ExpectTextForm(row.Description, e.DescriptionForm, r, "description");
    }
}

// The generator turns each expectation's name into the test suffix. GoogleTest needs these to be
// unique and made of ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllSlots, CatalogueTest, ::testing::ValuesIn(AllExpectations()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BackUnitCatalogue, BothSlotsShareOneTable) {
    EXPECT_EQ(CatalogueOf(TSlotKind::BackUnitR).data(), CatalogueOf(TSlotKind::BackUnitL).data());
}

// The sum is kept in 64 bits so that it could not wrap and hide the very overflow it looks for.
// The bound of 2,000,000 is about a thousandth of what the sheet's 32-bit price can hold.
TEST(Catalogues, DearestAssemblyStaysFarInsideInt32) {
    // Every part at its dearest, a one-slot back unit in each back slot, every option.
    std::int64_t total = 493000;
    // Both back slots are in the list, so their shared table adds its dearest price twice.
    for (TSlotKind slot : AllSlots) {
        std::int64_t dearest = 0;
        for (const TPartRow& row : CatalogueOf(slot))
            dearest = std::max<std::int64_t>(dearest, row.Values.Price);
        total += dearest;
    }
    EXPECT_LT(total, 2'000'000);
}

} // namespace
} // namespace klaverin::test
