#include "game/rewards/spin_wheel_handler.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "game/rewards/gift_table.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/ad_manager.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/sound_manager.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {
bool SpinAvailable() {
    return PrefsStore::Exists() && PrefsStore::Instance().GetInt("SpinAvailable", 0) == 1;
}

// The wheel's tick for every piece that passes the pointer, with the game's sound switch.
void PlayTick() {
    if (!PrefsStore::Exists() || PrefsStore::Instance().GetInt(PrefsKeys::SOUND_SETTINGS, 0) != 1) return;
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    if (AudioSource* click = sound->buttonClickSound.Get()) sound->PlaySound(*click);
}
}  // namespace

void SpinWheelHandler::LocalizePieces() {
    PrizeWheel* wheel = prizeWheel.Get();
    if (!wheel || wheel->IsSpinning()) return;
    // The pieces' labels follow the language in use: the gifts' own texts.
    std::vector<WheelPiece> pieces = wheel->Pieces();
    for (WheelPiece& piece : pieces)
        if (const std::string text = GiftTable::Text(piece.index); !text.empty()) piece.label = text;
    wheel->SetPieces(std::move(pieces));
    // A language chosen while the wheel is on the screen shows on its pieces at once.
    GameObject* face = wheel->Face();
    for (size_t i = 0; face && i < wheel->Pieces().size(); ++i) {
        const std::string key = GiftTable::TextKey(wheel->Pieces()[i].index);
        GameObject* label = face->FindChild("Piece" + std::to_string(i) + "/Label");
        if (!key.empty() && label)
            if (auto* text = label->GetComponent<TextLabel>()) LocalizedTextLabel::Attach(*text, key);
    }
}

void SpinWheelHandler::SetSpinLabel(const char* key) {
    TextLabel* label = uiSpinButtonText.Get();
    if (!label) return;
    if (auto* localized = label->gameObject().GetComponent<LocalizedTextLabel>()) {
        localized->key = key;
        localized->UpdateTranslation();
    } else {
        label->SetText(UiFactory::Text(key));
    }
}

void SpinWheelHandler::Start() {
    LocalizePieces();
    SetSpinLabel("Spin");
    // The spin button keeps its action for the life of the panel; the action itself refuses to turn the
    // wheel without a free spin, so a spin that came available while the panel was open (the home
    // countdown) can be used, and a spent one cannot be used twice.
    if (Button* spin = uiSpinButton.Get()) spin->onClick.Subscribe([this] { SpinAction(); });
    if (!SpinAvailable()) {
        if (GameObject* video = SpinTextChange.Get()) video->SetActive(true);
        WireVideoButton();
    }
    if (Button* no = noThanksText.Get()) no->onClick.Subscribe([this] { NoThanks(); });
    if (PrizeWheel* wheel = prizeWheel.Get()) tickToken_ = wheel->onTick.Subscribe([](int) { PlayTick(); });
}

void SpinWheelHandler::OnDestroy() {
    if (PrizeWheel* wheel = prizeWheel.Get(); wheel && tickToken_) wheel->onTick.Unsubscribe(tickToken_);
}

void SpinWheelHandler::Update() {
    GameObject* video = SpinTextChange.Get();
    if (SpinAvailable()) {
        if (video) video->SetActive(false);
        return;
    }
    Button* spin = uiSpinButton.Get();
    if (spin && spin->interactable) {
        if (video) video->SetActive(true);
        WireVideoButton();
    }
}

void SpinWheelHandler::WireVideoButton() {
    if (boolShowAd) return;
    boolShowAd = true;
    GameObject* video = SpinTextChange.Get();
    Button* button = video ? video->GetComponent<Button>() : nullptr;
    if (button)
        button->onClick.Subscribe([] {
            if (AdManager::instance) AdManager::instance->ShowRewarded();
        });
}

void SpinWheelHandler::NoThanks() {
    if (PrefsStore::Exists()) PrefsStore::Instance().SetInt("SpinAvailable", 0);
    if (SceneManager::GetActiveScene().name() == "HomeScene") {
        SceneManager::LoadScene("HomeScene");
    } else {
        Destroy(&gameObject());
    }
}

void SpinWheelHandler::SpinAction() {
    PrizeWheel* wheel = prizeWheel.Get();
    if (!wheel || wheel->IsSpinning() || !SpinAvailable()) return;
    PrefsStore& store = PrefsStore::Instance();
    store.SetInt("SpinAvailable", 0);
    if (SaveManager::instance) SaveManager::instance->boolSpinCollected = true;
    store.SetInt(PrefsKeys::SPIN_HOUR, 8);
    store.SetInt("SpinMin", 0);
    store.SetInt("SpinSec", 0);
    LocalizePieces();
    if (Button* spin = uiSpinButton.Get()) spin->interactable = false;
    SetSpinLabel("Spinning");
    wheel->SetSpinEndCallback([this](const WheelPiece& piece) { SpinEnd(piece); });
    if (!wheel->Spin()) SpinEnd(WheelPiece{-1, "", 0, 0, nullptr});
}

void SpinWheelHandler::SpinEnd(const WheelPiece& piece) {
    if (Button* spin = uiSpinButton.Get()) spin->interactable = true;
    SetSpinLabel("Spin");
    if (piece.index < 0 && piece.label.empty()) return;  // the wheel could not turn: nothing was won
    if (PopUpScript* scheduler = PopUpScript::instance) {
        scheduler->GrantGift(piece.index);
        scheduler->GiftRecieved(piece.icon, piece.label);
    }
}

}  // namespace game
