#pragma once

// UI Automation's control types, as it numbers them: the ones the window's tree holds.
namespace klaverin::uia {

constexpr int ControlButton = 50000;
constexpr int ControlCheckBox = 50002;
constexpr int ControlComboBox = 50003;
constexpr int ControlTab = 50018;
constexpr int ControlTabItem = 50019;
constexpr int ControlText = 50020;
constexpr int ControlCustom = 50025;
constexpr int ControlGroup = 50026;
constexpr int ControlPane = 50033;

} // namespace klaverin::uia
