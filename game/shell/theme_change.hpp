#pragma once
// ThemeChange: the theme panel of a level scene. Each button names a theme; choosing one swaps every
// tile's picture for the picture of the same name in that theme's sprite set and closes the panel. A
// theme lasts as long as the level scene; the choice is stored under "theme" but never read back.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/sprite/sprite.hpp"

namespace game {

class ThemeChange : public engine::Component {
  public:
    static constexpr const char* THEME_KEY = "theme";
    /// The folder of the theme sets below the sprites folder.
    static constexpr const char* THEMES_FOLDER = "themes";

    std::vector<engine::Ref<engine::GameObject>> tiles;
    std::vector<engine::SpriteRef> themeSet;
    std::map<std::string, engine::SpriteRef> themeSpriteDict;
    engine::Ref<engine::GameObject> themePanel;
    /// Loads a sprite set by its name (the default reads themes/NAME below the sprites folder).
    std::function<std::vector<engine::SpriteRef>(const std::string& set)> loadSet;

    /// The sprite set of a theme name, or empty when the name is not one of the six themes.
    static std::string SetOf(const std::string& theme);
    /// The picture name a sprite is looked up by: its file name without the folders.
    static std::string PictureName(const engine::Sprite& sprite);

    void Awake() override;
    /// Applies the theme named theme (the theme buttons' action).
    void LoadTheme(const std::string& theme);
    void OpenThemePanel();
    /// Shows the board again and hides the panel.
    void CloseThemePanel();
};

/// The six theme names, in the panel's order.
const std::vector<std::string>& ThemeNames();

/// The theme panel, for LevelLoader::themePanelTemplate.
engine::Template BuildThemePanelTemplate();

}  // namespace game
