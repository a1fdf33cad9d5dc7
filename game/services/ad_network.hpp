#pragma once
// AdNetwork: what the advertising facade needs from an ad network's client. Each ad is an object made
// for one ad unit and loaded at once; the facade refers to it by its id. Reports (loaded, failed,
// opened, closed, earned reward) arrive through the listener given at creation, on the main thread and
// only from Poll, which the facade calls once a frame: never in the middle of one of the calls below.
// Every operation on an id that is unknown or destroyed does nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace game {

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial };

/// Names one ad object of a network; 0 is "no ad".
using AdId = uint64_t;

struct AdListener {
    std::function<void()> loaded;
    std::function<void(const std::string& why)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> earnedReward;  // rewarded kinds only
};

class AdNetwork {
  public:
    virtual ~AdNetwork();
    /// Short name for logs ("none", "test").
    virtual std::string Name() const = 0;
    /// Starts the client library (its completion is not waited for).
    virtual void Initialize(const std::string& appId) = 0;
    /// Creates an ad of kind for unitId and starts loading it. Returns its id (never 0).
    virtual AdId Create(AdKind kind, const std::string& unitId, AdListener listener) = 0;
    /// Whether the ad has loaded and can be shown (a shown full-screen ad needs a new object).
    virtual bool IsLoaded(AdId id) const = 0;
    /// Shows the ad: a banner becomes visible, a full-screen ad takes the screen if it has loaded.
    virtual void Show(AdId id) = 0;
    /// Hides a banner; no effect on other kinds.
    virtual void Hide(AdId id) = 0;
    /// Destroys the ad; its listener is never called again.
    virtual void Destroy(AdId id) = 0;
    /// Delivers the reports that came in since the last call (the facade calls it every frame).
    virtual void Poll() = 0;
};

/// Readable name of a kind, for logs.
const char* AdKindName(AdKind kind);

}  // namespace game
