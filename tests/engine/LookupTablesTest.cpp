// The three lookup tables value for value as the game has them, and each value as
// the sheet shows it: the head row, the back unit's level and the core row that
// select it, fitted through the catalogues.
#include <array>
#include <cstdint>

#include "model/LookupTables.h"
#include "tests/engine/EngineFixture.h"

namespace klaverin::test {
namespace {

using S = TSlotKind;
using THeadLevels = std::array<std::array<std::int32_t, 6>, 12>;

// Row: head row 0 to 11. Column: back-unit level 0 to 5.
constexpr THeadLevels ListedRadar{{
    {0, 1400, 1260, 1560, 1780, 2320},
    {267, 1354, 1219, 1509, 1722, 2245},
    {0, 1400, 1260, 1560, 1780, 2320},
    {0, 1400, 1260, 1560, 1780, 2320},
    {167, 1354, 1219, 1509, 1722, 2245},
    {0, 1400, 1260, 1560, 1780, 2320},
    {338, 1354, 1219, 1509, 1722, 2245},
    {540, 1354, 1219, 1509, 1722, 2245},
    {225, 1354, 1219, 1509, 1722, 2245},
    {0, 1400, 1260, 1560, 1780, 2320},
    {390, 1354, 1219, 1509, 1722, 2245},
    {1253, 1819, 1819, 1819, 1819, 2245},
}};

constexpr THeadLevels ListedSensor{{
    {250, 250, 350, 300, 350, 550},
    {300, 300, 400, 350, 400, 550},
    {250, 250, 350, 300, 350, 550},
    {250, 250, 350, 300, 350, 550},
    {250, 250, 350, 300, 350, 550},
    {250, 250, 350, 300, 350, 550},
    {350, 350, 400, 400, 450, 550},
    {300, 300, 350, 300, 350, 550},
    {300, 300, 350, 350, 400, 550},
    {250, 250, 350, 300, 350, 550},
    {250, 250, 350, 300, 350, 550},
    {500, 500, 500, 500, 500, 550},
}};

// Core row 0 to 5.
constexpr std::array<std::int32_t, 6> ListedCoreMoving{534, 0, 600, 0, 470, 0};

// The BACK UNIT L row whose radar and sensor level is the index: unequipped for
// level 0, then the five radars.
constexpr std::array<std::int32_t, 6> BackUnitOfLevel{40, 28, 29, 30, 31, 32};

TEST_F(EngineTest, LookupTablesHoldEveryListedValueAndEachReachesTheSheet) {
    // BACK UNIT R keeps its default part, which carries no level, so the left
    // list alone chooses the column.
    ASSERT_EQ(Slot(S::BackUnitR).Contribution.RadarLevel, 0);
    ASSERT_EQ(Slot(S::BackUnitR).Contribution.SensorLevel, 0);
    for (std::size_t head = 0; head < ListedRadar.size(); ++head) {
        Select(S::Head, static_cast<std::int32_t>(head));
        for (std::size_t level = 0; level < BackUnitOfLevel.size(); ++level) {
            SCOPED_TRACE(testing::Message() << "head row " << head << ", level " << level);
            EXPECT_EQ(RadarTable[head][level], ListedRadar[head][level]);
            EXPECT_EQ(SensorTable[head][level], ListedSensor[head][level]);
            const TSpecSheet s = Select(S::BackUnitL, BackUnitOfLevel[level]);
            ASSERT_EQ(Slot(S::BackUnitL).Contribution.RadarLevel, static_cast<std::int32_t>(level));
            ASSERT_EQ(Slot(S::BackUnitL).Contribution.SensorLevel, static_cast<std::int32_t>(level));
            EXPECT_EQ(s.RadarAbility, ListedRadar[head][level]);
            EXPECT_EQ(s.SensorAbility, ListedSensor[head][level]);
        }
    }
    for (std::size_t core = 0; core < ListedCoreMoving.size(); ++core) {
        SCOPED_TRACE(testing::Message() << "core row " << core);
        EXPECT_EQ(CoreMovingTable[core], ListedCoreMoving[core]);
        const TSpecSheet s = Select(S::Core, static_cast<std::int32_t>(core));
        EXPECT_EQ(s.MovingAbility - Slot(S::Legs).Contribution.Moving, ListedCoreMoving[core]);
    }
}

// A row or level outside a table reads as 0, on every side of it, and the cells at its
// corners are still read. No catalogue row reaches past a table today, so the engine is
// handed the rows directly, as it accepts any rows.
TEST_F(EngineTest, RowsAndLevelsOutsideTheTablesReadAsZero) {
    struct TCase {
        std::int32_t HeadRow, Level, Radar, Sensor;
    };
    constexpr auto Rows = static_cast<std::int32_t>(HeadRowCount);
    constexpr auto Levels = static_cast<std::int32_t>(LevelCount);
    for (const TCase c : {
             TCase{0, 0, 0, 250},                    // the first cell
             TCase{Rows - 1, Levels - 1, 2245, 550}, // the last cell
             TCase{Rows, 1, 0, 0},                   // one head row past the end
             TCase{Rows, Levels, 0, 0},              // past both ends
             TCase{NoRow, 1, 0, 0},                  // no head row
             TCase{0, Levels, 0, 0},                 // one level past the end of the first row
             TCase{Rows - 1, Levels, 0, 0},          // one level past the end of the last row
             TCase{0, -1, 0, 0},                     // a level below 0
         }) {
        SCOPED_TRACE(testing::Message() << "head row " << c.HeadRow << ", level " << c.Level);
        Slot(S::Head).SelectedRow = c.HeadRow;
        for (const S back : {S::BackUnitR, S::BackUnitL}) {
            Slot(back).Contribution.RadarLevel = c.Level;
            Slot(back).Contribution.SensorLevel = c.Level;
        }
        const TSpecSheet s = EvaluateSpecSheet(Assembly);
        EXPECT_EQ(s.RadarAbility, c.Radar);
        EXPECT_EQ(s.SensorAbility, c.Sensor);
    }
    for (const std::int32_t core : {NoRow, static_cast<std::int32_t>(CoreRowCount)}) {
        SCOPED_TRACE(testing::Message() << "core row " << core);
        Slot(S::Core).SelectedRow = core;
        EXPECT_EQ(EvaluateSpecSheet(Assembly).MovingAbility, Slot(S::Legs).Contribution.Moving);
    }
}

} // namespace
} // namespace klaverin::test
