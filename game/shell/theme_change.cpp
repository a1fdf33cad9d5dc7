/*
 * Changes the look of the level's tiles by swapping each sprite for the one with the same file
 * name in another set, and builds the panel that offers the sets. A theme button calls LoadTheme,
 * which finds the set's folder, loads it, indexes its pictures by name, goes through the tiles and
 * closes the panel. The THEMES table feeds both the lookup and the buttons, so a theme is added
 * there. Awake has to run before LoadTheme, as it supplies the default loader.
 */
#include "game/shell/theme_change.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
namespace {
using namespace engine;

// The name is what a button passes to LoadTheme, the set is the folder below "themes", and the key
// finds the button's text. Name and folder may differ, as "footpath" and "Footpath" do.
struct Theme {
    const char* name;
    const char* set;
    const char* key;
};
constexpr Theme THEMES[] = {{"mountain", "mountain", "ThemeMountain"},    {"city", "city", "ThemeCity"},
                            {"greenCity", "greenCity", "ThemeGreenCity"}, {"jungle", "jungle", "ThemeJungle"},
                            {"footpath", "Footpath", "ThemeFootpath"},    {"water", "water", "ThemeWater"}};

// Goes through the whole tree, root included, without asking whether an object is active; that is
// how tiles on a hidden board are reached.
void CollectTagged(GameObject& root, const std::string& tag, std::vector<GameObject*>& out) {
    if (root.CompareTag(tag)) out.push_back(&root);
    for (const auto& child : root.children()) CollectTagged(*child, tag, out);
}

}  // namespace

const std::vector<std::string>& ThemeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Theme& t : THEMES) out.push_back(t.name);
        return out;
    }();
    return names;
}

// The comparison is exact: "footpath" gives "Footpath", while "Footpath" itself gives an empty
// string.
std::string ThemeChange::SetOf(const std::string& theme) {
    for (const Theme& t : THEMES)
        if (theme == t.name) return t.set;
    return {};
}

// "themes/city/track-curve" becomes "track-curve", and a name without a slash is returned whole.
// Dropping the folder lets a tile that already wears one theme be matched in the next.
std::string ThemeChange::PictureName(const Sprite& sprite) {
    const std::string& n = sprite.name();
    const size_t slash = n.find_last_of('/');
    return slash == std::string::npos ? n : n.substr(slash + 1);
}

// A panel or loader assigned earlier is kept. By default the panel is this component's own object,
// so closing it hides the backdrop and the buttons too.
void ThemeChange::Awake() {
    if (!themePanel) themePanel = &gameObject();
    if (!loadSet)
        loadSet = [](const std::string& set) {
            return SpriteLibrary::LoadSet(std::string(THEMES_FOLDER) + "/" + set);
        };
}

void ThemeChange::LoadTheme(const std::string& theme) {
    themeSpriteDict.clear();
    PrefsStore::Instance().SetString(THEME_KEY, theme);
    const std::string set = SetOf(theme);
    // An unknown name applies the last loaded set again. If there is none, the method returns with
    // the tiles untouched and the panel still open.
    if (!set.empty()) {
        themeSet = loadSet(set);
        Log::Info("theme " + theme + ": sprite set " + set + " with " + std::to_string(themeSet.size()) +
                  " pictures");
    } else if (themeSet.empty()) {
        Log::Warning("theme '" + theme + "' is not a theme and none was loaded before");
        return;
    }
    for (const SpriteRef& s : themeSet) themeSpriteDict[PictureName(*s)] = s;

    // The board is hidden while the panel is open, and a search of shown objects alone would find no
    // tile at all: the tiles are gathered from the board, shown or not, and from the rest of the scene.
    tiles.clear();
    std::vector<GameObject*> found;
    if (GameManager* gm = GameManager::instance)
        if (GameObject* board = gm->board.Get()) CollectTagged(*board, "Tile", found);
    // With the board shown, this search returns its tiles a second time; the check keeps each tile
    // in the list once.
    for (GameObject* tile : GameObject::FindGameObjectsWithTag("Tile"))
        if (std::find(found.begin(), found.end(), tile) == found.end()) found.push_back(tile);
    for (GameObject* tile : found) {
        tiles.push_back(tile);
        auto* r = tile->GetComponent<SpriteRenderer>();
        if (!r) continue;
        // A renderer without a sprite is treated like a name the set lacks: its sprite becomes
        // null. A theme set therefore needs a picture for every tile name in use.
        auto match = r->sprite ? themeSpriteDict.find(PictureName(*r->sprite)) : themeSpriteDict.end();
        r->sprite = match == themeSpriteDict.end() ? nullptr : match->second;
    }
    CloseThemePanel();
}

void ThemeChange::OpenThemePanel() {
    if (themePanel) themePanel->SetActive(true);
}

// The board is shown even when there is no panel to hide, so a finished choice cannot leave it
// hidden.
void ThemeChange::CloseThemePanel() {
    if (GameManager* gm = GameManager::instance)
        if (GameObject* board = gm->board.Get()) board->SetActive(true);
    if (themePanel) themePanel->SetActive(false);
}

Template BuildThemePanelTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("ThemePanel", parent);
        RectTransform::Of(*root).StretchToParent();
        UiFactory::Backdrop(*root);
        auto& change = root->AddComponent<ThemeChange>();
        UiImage& panel = UiFactory::Panel("Panel", *root, {940, 1240});
        UiFactory::PanelTitle(panel.gameObject(), UiFactory::Text("ThemeTitle"));
        GameObject* body = UiFactory::PanelBody(panel.gameObject());
        Ref<ThemeChange> self(&change);
        int i = 0;
        for (const Theme& t : THEMES) {
            // Two columns, filled row by row: i = 3 (jungle) lands at x = 0.75, y = 0.86 - 0.26 =
            // 0.60, and the last row is at 0.34. A seventh theme would open a row at 0.08, where
            // the close button sits.
            const float x = i % 2 == 0 ? 0.25f : 0.75f;
            const float y = 0.86f - 0.26f * float(i / 2);
            UiImage& face = UiFactory::Image(std::string("Theme-") + t.name, *body, "ui/button-blue");
            face.preserveAspect = false;
            // UiFactory::Image turns raycasts off, so the face must turn them on again to receive
            // presses.
            face.raycastTarget = true;
            UiFactory::Center(face.gameObject(), {x, y}, {0, 0}, {360, 210});
            UiImage& preview =
                UiFactory::Image("Preview", face.gameObject(),
                                 std::string(ThemeChange::THEMES_FOLDER) + "/" + t.set + "/track-curve");
            UiFactory::Center(preview.gameObject(), {0.5f, 0.62f}, {0, 0}, {110, 110});
            TextLabel& label = UiFactory::Label("Label", face.gameObject(), UiFactory::Text(t.key), 44,
                                                UiFactory::TEXT_LIGHT, true);
            label.SetWrap(false);
            UiFactory::Stretch(label.gameObject(), {0.05f, 0.06f}, {0.95f, 0.32f});
            auto& button = face.gameObject().AddComponent<Button>();
            // Captures a copy of the name and a Ref to the component, so the handler does not
            // depend on this loop's variables.
            button.onClick.Subscribe([self, name = std::string(t.name)] {
                if (self) self->LoadTheme(name);
            });
            ++i;
        }
        Button& close = UiFactory::PillButton("CloseButton", *body, ButtonColor::Red, "ui/icon-close",
                                              UiFactory::Text("Back"));
        UiFactory::Place(close.gameObject(), {0.5f, 0}, {0, 20}, {320, 112});
        close.onClick.Subscribe([self] {
            if (self) self->CloseThemePanel();
        });
        return root;
    };
}

}  // namespace game
