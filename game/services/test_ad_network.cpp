/*
 * Simulates an ad client with a table of ads by id and a queue of reports that only Poll delivers.
 * Create queues loaded or failed, Show gives the screen to a loaded full-screen ad, and
 * FinishShowing releases it; the listener hears of each step at the next Poll. Once created,
 * banners skip the screen handling: Show and Hide just flip their visible flag. The counts per
 * kind are kept apart from the ads, so Created and Shown still answer after Destroy.
 */
#include "game/services/test_ad_network.hpp"

namespace game {

void TestAdNetwork::Initialize(const std::string& appId) {
    initialized_ = true;
    appId_ = appId;
}

AdId TestAdNetwork::Create(AdKind kind, const std::string& unitId, AdListener listener) {
    // Ids start at 1 and count up, which leaves 0 free to mean no ad on the screen and keeps an
    // old queued report from reaching a newer ad.
    const AdId id = next_++;
    ads_[id] = Ad{kind, unitId, std::move(listener)};
    ++created_[kind];
    lastUnit_[kind] = unitId;
    // The outcome is fixed here by the current fill setting, and a later SetFill doesn't change
    // it. The state stays Loading until Poll delivers the report, so IsLoaded is false right after
    // Create.
    Queue(id, fill_ ? Report::Loaded : Report::Failed);
    return id;
}

bool TestAdNetwork::IsLoaded(AdId id) const {
    auto it = ads_.find(id);
    return it != ads_.end() && it->second.state == State::Loaded;
}

void TestAdNetwork::Show(AdId id) {
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    Ad& ad = it->second;
    if (ad.kind == AdKind::Banner) {
        // Counts only the change from hidden to visible: Show, Show, Hide, Show adds 2.
        if (!ad.visible) ++shown_[ad.kind];
        ad.visible = true;
        return;
    }
    // One full-screen ad at a time, and only one that has loaded.
    if (ad.state != State::Loaded || onScreen_) return;
    ad.state = State::Showing;
    onScreen_ = id;
    onScreenKind_ = ad.kind;
    ++shown_[ad.kind];
    Queue(id, Report::Opened);
}

void TestAdNetwork::Hide(AdId id) {
    auto it = ads_.find(id);
    if (it != ads_.end() && it->second.kind == AdKind::Banner) it->second.visible = false;
}

void TestAdNetwork::Destroy(AdId id) {
    ads_.erase(id);
    // Without this, Show would go on refusing full-screen ads until FinishShowing was called for
    // an ad that is gone.
    if (onScreen_ == id) onScreen_ = 0;
}

bool TestAdNetwork::FinishShowing(bool earned) {
    if (!onScreen_) return false;
    auto it = ads_.find(onScreen_);
    if (it != ads_.end()) {
        it->second.state = State::Shown;
        const bool rewarded =
            it->second.kind == AdKind::Rewarded || it->second.kind == AdKind::RewardedInterstitial;
        // Earned goes in before Closed and Poll keeps the queue's order, so the listener knows of
        // the reward by the time the ad closes.
        if (earned && rewarded) Queue(onScreen_, Report::Earned);
        Queue(onScreen_, Report::Closed);
    }
    onScreen_ = 0;
    return true;
}

void TestAdNetwork::Poll() {
    // Reports queued while delivering these wait for the next Poll, as a real client's would.
    std::vector<std::pair<AdId, Report>> due;
    // The swap also keeps the loop on a vector that handlers can't grow: a push_back into the one
    // being walked could invalidate its iterators.
    due.swap(queue_);
    for (auto& [id, report] : due) {
        auto it = ads_.find(id);
        if (it == ads_.end()) continue;  // destroyed: it reports nothing more
        Ad& ad = it->second;
        std::function<void()> call;
        switch (report) {
            case Report::Loaded:
                if (ad.state == State::Loading) ad.state = State::Loaded;
                call = ad.listener.loaded;
                break;
            case Report::Failed:
                ad.state = State::Failed;
                // The handler is tested before it is wrapped, because the lambda would make call
                // look set even with no handler inside.
                if (ad.listener.failedToLoad) call = [f = ad.listener.failedToLoad] { f("no fill"); };
                break;
            case Report::Opened:
                call = ad.listener.opened;
                break;
            case Report::Closed:
                call = ad.listener.closed;
                break;
            case Report::Earned:
                call = ad.listener.earnedReward;
                break;
        }
        if (call) call();  // a copy: the handler may destroy its own ad
    }
}

AdKind TestAdNetwork::onScreenKind() const {
    return onScreenKind_;
}

bool TestAdNetwork::BannerVisible() const {
    for (auto& [id, ad] : ads_)
        if (ad.kind == AdKind::Banner && ad.visible) return true;
    return false;
}

int TestAdNetwork::Created(AdKind kind) const {
    auto it = created_.find(kind);
    return it == created_.end() ? 0 : it->second;
}

int TestAdNetwork::Shown(AdKind kind) const {
    auto it = shown_.find(kind);
    return it == shown_.end() ? 0 : it->second;
}

int TestAdNetwork::Live(AdKind kind) const {
    int n = 0;
    for (auto& [id, ad] : ads_) n += ad.kind == kind ? 1 : 0;
    return n;
}

std::string TestAdNetwork::LastUnit(AdKind kind) const {
    auto it = lastUnit_.find(kind);
    return it == lastUnit_.end() ? std::string() : it->second;
}

}  // namespace game
