#pragma once
// AnalyticsController: the single long-lived reporter. One operation per reported action, each sending
// its event with its parameters to the sink (the first analytics service, and for a few the second).
// Event and parameter names are sent exactly as written, blanks and capitals included. The first
// created becomes `instance` and survives scene loads; a later copy removes its object. Reporting is
// fire-and-forget: nothing here fails towards the game.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "game/services/analytics_sink.hpp"
#include "game/services/push_service.hpp"

namespace game {

class AnalyticsController : public engine::Component {
  public:
    /// The live controller, or null (not owned).
    static inline AnalyticsController* instance = nullptr;

    bool analyticsInitialized = false;
    std::string topic = "TestTopic";  // the push-message topic (the settings may name another)
    bool tokenRegistrationOnInit = true;

    /// A controller reporting to sink (null: a NullAnalyticsSink).
    explicit AnalyticsController(std::unique_ptr<AnalyticsSink> sink = nullptr);
    ~AnalyticsController() override;
    /// Replaces the sink (before the first frame, so that the start-up goes to it too); returns it.
    AnalyticsSink& SetSink(std::unique_ptr<AnalyticsSink> sink);
    AnalyticsSink& sink() { return *sink_; }
    /// Replaces the push-message service (before the first frame); null: none.
    void SetPushService(std::unique_ptr<PushService> push) { push_ = std::move(push); }
    PushService* push() { return push_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Push messages.
    void OnMessageReceived(const PushMessage& message);
    void OnTokenReceived(const std::string& token);
    /// Logs how a push-service task ended; true when it completed.
    static bool LogTaskCompletion(const PushTaskOutcome& task, const std::string& operation);
    /// The scene a message with the data key "update" opens.
    static constexpr const char* UPDATE_SCENE = "Main Menu";

    // Reported by the game.
    void AnalyticsLogin();
    void SpinWheelClicked();
    void GhostPanelClicked();
    void PlayButtonClicked();
    void ExitGame();
    void NextLevelClicked();
    void SkipLevelClicked();
    void RestartLevel(int level, int count);
    void BuyGhost(int id);
    void AnalyticsLevelStarted(int level);
    void AnalyticsLevelUp(int level);
    void AnalyticsHintUsed(int level);
    /// A full-screen ad was shown (the advertising facade reports it to the second service).
    void AdShown(AdEventType type, const std::string& placement);

    // Offered, though no flow of the game calls them.
    void AnalyticsProgress();
    void MoreGamesClicked();
    void AnalyticsScore();
    void AnalyticsGroupJoin();
    void AnalyticsSkipLevel(int level);
    void AnalyticsRewardClaimed(int rewardCount);
    void AnalyticsLanguageChange(const std::string& language);
    void AnalyticsRewardedNotLoaded(int level);
    void AnalycticsNotificationData(const std::string& time);
    void DisplayAnalyticsInstanceId();
    void ToggleTokenOnInit();
    /// Logs how a remote-configuration fetch ended (no fetch is started: the defaults below are all
    /// the game uses).
    static void FetchComplete(const PushTaskOutcome& fetchTask);
    /// The remote-configuration defaults ("current_app_version" = 1.1, "Coins_Initialized" = 100).
    static AnalyticsParams RemoteConfigDefaults();

    /// Whether AnalyticsLevelUp(level) also reports the milestone event: levels 1-10, every fifth to
    /// 49, every tenth to 99; none from 100 on.
    static bool IsLevelMilestone(int level);

  private:
    void InitializeServices();
    void ReportStoredCount(const char* key);

    std::unique_ptr<AnalyticsSink> sink_;
    std::unique_ptr<PushService> push_;
    bool shutDown_ = false;
};

}  // namespace game
