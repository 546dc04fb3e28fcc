/*
 * Holds the outcome of one evaluation as plain values: the numbers, a grade text and a set of
 * warning flags. The flags live in an array indexed by the warning enumerators, which IsOn reads
 * back. A sheet can be copied and compared as a whole, because it owns no resources and its grade
 * is a view of text.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace klaverin {

// The enumerator values are the positions in TSpecSheet::Warnings, so a new warning also needs a
// larger WarningCount.
enum class TWarning : std::uint8_t { Incomplete, Overweight, ArmOverweight, EnergyShortage };
inline constexpr std::size_t WarningCount = 4;

inline constexpr std::string_view GoodGrade = "ＧＯＯＤ（T_T）";
inline constexpr std::string_view PoorGrade = "ＰＯＯＲ（^_^）";
// Overall scores above this are graded good.
inline constexpr std::int32_t GoodGradeAbove = 11111;

// The results of one evaluation, in the order they are computed.
struct TSpecSheet {
    std::int32_t TotalAp = 0;
    std::int32_t TotalWeight = 0;
    std::int32_t SurplusEp = 0;
    std::int32_t TotalPrice = 0;
    std::int32_t OffensivePoint = 0;
    std::int32_t DefensivePoint = 0;
    std::int32_t DefShell = 0;
    std::int32_t DefEnergy = 0;
    std::int32_t TotalStability = 0;
    std::int32_t MovingAbility = 0;
    std::int32_t TurningAbility = 0;
    std::int32_t RisingAbility = 0;
    std::int32_t CoolingEfficiency = 0;
    std::int32_t TotalEpDrain = 0;
    std::int32_t EpOutput = 0;
    std::int32_t ArmSideWeight = 0;
    std::int32_t CoreWpLimit = 0;
    std::int32_t LegsLoad = 0;
    std::int32_t LegsWpLimit = 0;
    std::int32_t RadarAbility = 0;
    std::int32_t SensorAbility = 0;
    std::int32_t FcsPerformance = 0;
    std::int32_t Overall = 0;
    // A view, not a copy: text assigned here must outlive the sheet, as the two grade constants
    // do.
    std::string_view Grade = PoorGrade;
    std::array<bool, WarningCount> Warnings{};

    // There is no range check, so the argument must be one of the declared enumerators.
    [[nodiscard]] constexpr bool IsOn(TWarning w) const noexcept {
        return Warnings[static_cast<std::size_t>(w)];
    }

    // Compares member by member; Grade is compared by its characters, not by its address.
    friend constexpr bool operator==(const TSpecSheet&, const TSpecSheet&) = default;
};

} // namespace klaverin
