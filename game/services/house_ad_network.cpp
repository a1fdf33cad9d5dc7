/*
 * Plays the part of an ad network inside the game, on clocks that move in Poll. Create records an
 * ad whose outcome is already drawn; Poll counts down its load time, times the ad on the screen
 * and turns the banner's cards, and Deliver then hands the queued reports to the listeners. States
 * change at once, but listeners hear of them through Deliver, so Poll must keep running for ads to
 * load, earn or give the game back. HouseAdView draws the result and passes presses on its close
 * button to Close.
 */
#include "game/services/house_ad_network.hpp"

#include <algorithm>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "game/services/house_ad_view.hpp"

namespace game {
namespace {
// The banner turns to its next card this often (seconds).
constexpr double BANNER_CARD_SECONDS = 10;
// Level scenes reserve the bottom strip for the banner; other screens have controls there.
constexpr const char* LEVEL_SCENE_PREFIX = "LP";

HouseAdNetwork*& ActiveSlot() {
    static HouseAdNetwork* active = nullptr;
    return active;
}
}  // namespace

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings, uint64_t seed) : settings_(settings), random_(seed) {
    ActiveSlot() = this;
}

HouseAdNetwork::~HouseAdNetwork() {
    // Without this, game time would stay at 0 when the network goes away with an ad up.
    if (paused_) ResumeGame();
    // A newer network may have taken the slot since, and it must stay the active one.
    if (ActiveSlot() == this) ActiveSlot() = nullptr;
}

HouseAdNetwork* HouseAdNetwork::Active() {
    return ActiveSlot();
}

void HouseAdNetwork::Initialize(const std::string& appId) {
    engine::Log::Info("ads: house network ready for '" + appId + "'");
    // The view is made now but builds its objects when first needed. Until it exists, UpdateBanner
    // draws nothing.
    if (!view_) view_ = std::make_unique<HouseAdView>([this] { Close(); });
}

AdId HouseAdNetwork::Create(AdKind kind, const std::string& unitId, AdListener listener) {
    // Ids start at 1, which leaves 0 free to mean that no ad is on the screen.
    const AdId id = next_++;
    Ad ad{kind, std::move(listener)};
    ad.loadLeft = settings_.loadSeconds;
    // The outcome is drawn here and revealed when the load time ends. The draw runs from 0 up to
    // but not including 1, so a rate of 1 fills each request, 0 fills none and 0.9 fills about
    // nine in ten.
    ad.fills = std::uniform_real_distribution<double>(0, 1)(random_) < settings_.fillRate;
    ad.card = int(random_() % HouseAdView::CARD_COUNT);
    ads_[id] = std::move(ad);
    ++created_[kind];
    engine::Log::Info(std::string("ads: loading ") + AdKindName(kind) + " for '" + unitId + "'");
    return id;
}

bool HouseAdNetwork::IsLoaded(AdId id) const {
    auto it = ads_.find(id);
    return it != ads_.end() && it->second.state == State::Loaded;
}

void HouseAdNetwork::Show(AdId id) {
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    Ad& ad = it->second;
    // A banner may be asked for while it is still loading: the wish is kept in visible, and the
    // UpdateBanner in Poll brings it up once it has loaded.
    if (ad.kind == AdKind::Banner) {
        ad.visible = true;
        UpdateBanner();
        return;
    }
    // One full-screen ad at a time, and only one that has loaded.
    if (ad.state != State::Loaded || onScreen_) return;
    ad.state = State::Showing;
    onScreen_ = id;
    onScreenKind_ = ad.kind;
    ++shownCount_[ad.kind];
    engine::Log::Info(std::string("ads: showing ") + AdKindName(ad.kind));
    shown_ = 0;
    earned_ = false;
    if (!view_) view_ = std::make_unique<HouseAdView>([this] { Close(); });
    view_->OpenFullScreen(ad.kind, ad.card);
    // Sets the first picture now, so that no countdown or ghost position of an earlier ad is seen
    // before the next Poll.
    view_->Animate(0, 0, settings_.videoSeconds, false, false);
    PauseGame();
    Queue(id, Report::Opened);
}

void HouseAdNetwork::Hide(AdId id) {
    auto it = ads_.find(id);
    if (it == ads_.end() || it->second.kind != AdKind::Banner) return;
    it->second.visible = false;
    UpdateBanner();
}

void HouseAdNetwork::Destroy(AdId id) {
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    const bool banner = it->second.kind == AdKind::Banner;
    ads_.erase(it);
    if (onScreen_ == id) {
        onScreen_ = 0;
        if (view_) view_->CloseFullScreen();
        // The erased ad can send no closed report, but the game is still paused for it, so the
        // next Poll has to resume it.
        resumePending_ = true;
    }
    if (banner) UpdateBanner();
}

// With the default delay of 3 and a video of 15 seconds, closing is possible from second 3. A
// video of 2 seconds can be closed at 2, since an earned reward does not wait for the delay.
bool HouseAdNetwork::CanClose() const {
    return onScreen_ && (shown_ >= settings_.closeDelaySeconds || earned_);
}

bool HouseAdNetwork::Close() {
    if (!CanClose()) return false;
    engine::Log::Info(std::string("ads: ") + AdKindName(onScreenKind_) + " closed" +
                      (IsVideo(onScreenKind_) ? (earned_ ? " after playing to the end" : " early") : ""));
    auto it = ads_.find(onScreen_);
    if (it != ads_.end()) {
        it->second.state = State::Shown;
        Queue(onScreen_, Report::Closed);
    }
    onScreen_ = 0;
    if (view_) view_->CloseFullScreen();
    resumePending_ = true;  // after the closed report, so that the game comes back to a settled state
    return true;
}

bool HouseAdNetwork::BannerVisible() const {
    for (auto& [id, ad] : ads_)
        if (ad.kind == AdKind::Banner && ad.visible && ad.state == State::Loaded) return true;
    return false;
}

void HouseAdNetwork::UpdateBanner() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    // A backward search from position 0 can match at the start alone, which makes this a prefix
    // test.
    const bool inLevel = scene.rfind(LEVEL_SCENE_PREFIX, 0) == 0;
    const bool visible = BannerVisible() && inLevel;
    if (view_) view_->SetBanner(visible, bannerCard_);
}

void HouseAdNetwork::PauseGame() {
    // A second pause would save the stopped time scale of 0 as the one to restore.
    if (paused_) return;
    paused_ = true;
    timeScaleBefore_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    if (engine::App::Exists()) engine::App::Instance().SetPaused(true);
}

void HouseAdNetwork::ResumeGame() {
    if (!paused_) return;
    paused_ = false;
    engine::Time::SetTimeScale(timeScaleBefore_);
    if (engine::App::Exists()) engine::App::Instance().SetPaused(false);
}

void HouseAdNetwork::Poll() {
    // The scaled clock stands still while an ad pauses the game, so the ad would never finish on
    // it.
    const double dt = engine::Time::unscaledDeltaTime();
    for (auto& [id, ad] : ads_) {
        if (ad.state != State::Loading) continue;
        ad.loadLeft -= dt;
        if (ad.loadLeft > 0) continue;
        ad.state = ad.fills ? State::Loaded : State::Failed;
        Queue(id, ad.fills ? Report::Loaded : Report::Failed);
    }
    if (onScreen_) {
        shown_ += dt;
        // Keeps the division below defined when videoSeconds is 0, which the settings allow.
        const double length = std::max(settings_.videoSeconds, 1e-6);
        const bool video = IsVideo(onScreenKind_);
        // earned_ stays set until the next Show, so one showing queues one reward however long the
        // card stays up.
        if (video && !earned_ && shown_ >= settings_.videoSeconds) {
            earned_ = true;
            Queue(onScreen_, Report::Earned);
        }
        if (view_)
            view_->Animate(shown_, video ? std::min(1.0, shown_ / length) : 0,
                           std::max(0.0, settings_.videoSeconds - shown_), CanClose(), earned_);
    }
    bannerClock_ += dt;
    if (bannerClock_ >= BANNER_CARD_SECONDS) {
        bannerClock_ = 0;
        bannerCard_ = (bannerCard_ + 1) % HouseAdView::CARD_COUNT;
    }
    UpdateBanner();
    // Runs before the resume, so listeners hear of the closing while the game is still paused.
    Deliver();
    if (resumePending_) {
        resumePending_ = false;
        ResumeGame();
    }
}

void HouseAdNetwork::Deliver() {
    // Reports queued while delivering these wait for the next Poll, as a real client's would.
    std::vector<std::pair<AdId, Report>> due;
    // The swap leaves queue_ empty, so a handler can call Show or Close, which add to it, without
    // disturbing this loop.
    due.swap(queue_);
    for (auto& [id, report] : due) {
        // Looked up afresh for each report, because an earlier handler may have destroyed this ad.
        auto it = ads_.find(id);
        if (it == ads_.end()) continue;  // destroyed: it reports nothing more
        const AdListener& l = it->second.listener;
        std::function<void()> call;
        switch (report) {
            case Report::Loaded:
                call = l.loaded;
                break;
            case Report::Failed:
                if (l.failedToLoad) call = [f = l.failedToLoad] { f("no fill"); };
                break;
            case Report::Opened:
                call = l.opened;
                break;
            case Report::Closed:
                call = l.closed;
                break;
            case Report::Earned:
                call = l.earnedReward;
                break;
        }
        if (call) call();  // a copy: the handler may destroy its own ad
    }
}

}  // namespace game
