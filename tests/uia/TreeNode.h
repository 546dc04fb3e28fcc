#pragma once

#include <string>

// One element of the window's tree as the client reads it, without any Windows type,
// so that what is done with a tree is the same code on Linux and Windows.
namespace klaverin::uia {

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect&) const = default;
};

struct TNode {
    std::string Name;
    int Type = 0;   // a UI Automation control type (tests/uia/ControlTypes.h)
    TRect Rect;     // screen pixels
    std::string Id; // the AutomationId: the object names from the window down, dotted
    bool Focused = false;

    [[nodiscard]] std::string Object() const {
        const std::size_t dot = Id.rfind('.');
        return dot == std::string::npos ? Id : Id.substr(dot + 1);
    }
    [[nodiscard]] int CentreX() const { return (Rect.Left + Rect.Right) / 2; }
    [[nodiscard]] int CentreY() const { return (Rect.Top + Rect.Bottom) / 2; }
};

} // namespace klaverin::uia
