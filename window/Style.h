#pragma once

class QString;

// The style the window is drawn in: the one the platform names (platform::StyleName), or
// the toolkit's own choice where it names none.
namespace klaverin::window {

// Makes the platform's style the application's and readies the platform for it; called
// before the window's controls are made, and harmless when called again.
void UseWindowStyle();

// The platform's style name, empty where it names none: what the form's own styles wrap.
QString WindowStyleName();

} // namespace klaverin::window
