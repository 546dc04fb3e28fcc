#pragma once

#include <array>
#include <cstdint>

namespace klaverin {

inline constexpr std::size_t LevelCount = 6; // levels 0 to 5
inline constexpr std::size_t HeadRowCount = 12;
inline constexpr std::size_t CoreRowCount = 6;

using THeadLevelTable = std::array<std::array<std::int32_t, LevelCount>, HeadRowCount>;

// Row: the head's row. Column: the higher radar level of the two back units.
// The columns are not ordered by size; they stand as the game has them.
inline constexpr THeadLevelTable RadarTable{{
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

inline constexpr THeadLevelTable SensorTable{{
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

// The core's share of moving ability, by core row.
inline constexpr std::array<std::int32_t, CoreRowCount> CoreMovingTable{534, 0, 600, 0, 470, 0};

} // namespace klaverin
