/*
 * Turns game actions into analytics events and drives the push-message service alongside them.
 * Awake claims the singleton and reads the topic; Start checks the sink's dependencies, and only a
 * good answer sets up collection, starts push and logs the login. Update then polls push and pumps
 * the sink each frame, and OnDestroy shuts the sink down. The report methods themselves do not
 * wait for that setup: they hand their event straight to the sink, which is never null.
 */
#include "game/services/analytics_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/services/game_settings.hpp"
#include "game/services/null_analytics_sink.hpp"

namespace game {
namespace {
// Minutes a visit lasts without activity.
constexpr double VISIT_TIMEOUT_SECONDS = 30 * 60;

std::string LevelName(int level) {
    return "level_" + std::to_string(level);
}

// Level 7 gives the number 7 and the text "level_7". The cast picks the 64-bit integer form of a
// parameter value.
AnalyticsParams LevelParams(int level) {
    return {{AnalyticsSink::PARAM_LEVEL, int64_t(level)},
            {AnalyticsSink::PARAM_LEVEL_NAME, LevelName(level)}};
}
}  // namespace

// A null sink becomes a NullAnalyticsSink, so the other methods can use sink_ without testing it.
AnalyticsController::AnalyticsController(std::unique_ptr<AnalyticsSink> sink)
    : sink_(sink ? std::move(sink) : std::make_unique<NullAnalyticsSink>()) {}
AnalyticsController::~AnalyticsController() = default;

AnalyticsSink& AnalyticsController::SetSink(std::unique_ptr<AnalyticsSink> sink) {
    // The previous sink is destroyed here, so references obtained earlier from sink() must not be
    // used any more.
    sink_ = sink ? std::move(sink) : std::make_unique<NullAnalyticsSink>();
    return *sink_;
}

void AnalyticsController::Awake() {
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    // Read before Start, because the subscription made during setup uses this topic.
    topic = GameSettings::Current().pushTopic;
}

void AnalyticsController::OnDestroy() {
    // A duplicate never started the services, so its removal must not shut anything down.
    if (instance != this) return;
    // Last of all at quit (after the other components' quit reports): keep or send what is left.
    if (!shutDown_) sink_->Shutdown();
    shutDown_ = true;
    instance = nullptr;
}

void AnalyticsController::Update() {
    if (instance != this) return;
    if (push_) push_->Poll();
    sink_->Pump();
}

void AnalyticsController::Start() {
    if (instance != this) return;
    // The answer may arrive after this object has been destroyed, hence the Ref in the callback.
    // If the dependencies are not available, neither the setup nor the login event happens.
    sink_->CheckDependencies(
        [ref = engine::Ref<AnalyticsController>(this)](bool available, const std::string& status) {
            if (!ref) return;
            if (!available) {
                engine::Log::Error("analytics: could not resolve all dependencies: " + status);
                return;
            }
            ref->InitializeServices();
            ref->AnalyticsLogin();
        });
}

// Sets up the sink first and push second. The user and session settings are in place before
// AnalyticsLogin sends its event, as Start calls that afterwards. Without a push service the
// method ends once the sink is ready.
void AnalyticsController::InitializeServices() {
    const GameSettings& settings = GameSettings::Current();
    sink_->SetCollectionEnabled(true);
    sink_->SetUserProperty(AnalyticsSink::USER_PROPERTY_SIGN_UP_METHOD, settings.analyticsSignUpMethod);
    sink_->SetUserId(settings.analyticsUserId);
    sink_->SetSessionTimeout(VISIT_TIMEOUT_SECONDS);
    analyticsInitialized = true;
    engine::Log::Info("analytics: initialised with " + sink_->Name());
    if (!push_) return;
    engine::Ref<AnalyticsController> self(this);
    // The registration choice is handed over before Start, so it is known when the service starts.
    // The subscription and the permission request follow, once the message and token handlers are
    // in place.
    push_->SetTokenRegistrationOnInit(tokenRegistrationOnInit);
    push_->Start([self](const PushMessage& m) { if (self) self->OnMessageReceived(m); },
                 [self](const std::string& t) { if (self) self->OnTokenReceived(t); });
    push_->Subscribe(topic, [](const PushTaskOutcome& o) { LogTaskCompletion(o, "SubscribeAsync"); });
    push_->RequestPermission([](const PushTaskOutcome& o) { LogTaskCompletion(o, "RequestPermissionAsync"); });
}

bool AnalyticsController::LogTaskCompletion(const PushTaskOutcome& task, const std::string& operation) {
    switch (task.state) {
        case PushTaskOutcome::State::Canceled:
            engine::Log::Info(operation + " canceled.");
            return false;
        case PushTaskOutcome::State::Failed:
            engine::Log::Info(operation + " encounted an error.");
            // A code of 0 or more is put before the text, so code 7 with "timeout" logs "Error.7:
            // timeout"; a negative code logs the text alone.
            for (const auto& [code, text] : task.errors)
                engine::Log::Info(code >= 0 ? "Error." + std::to_string(code) + ": " + text : text);
            return false;
        case PushTaskOutcome::State::Completed:
            engine::Log::Info(operation + " completed");
            return true;
    }
    // Reached only with a state outside the enumeration, which counts as not completed.
    return false;
}

void AnalyticsController::OnTokenReceived(const std::string&) {
    // The token addresses this device: it is not written to the log.
    engine::Log::Info("push: received a registration token");
}

void AnalyticsController::OnMessageReceived(const PushMessage& message) {
    engine::Log::Info("Received a new message");
    if (message.hasNotification) {
        engine::Log::Info("title: " + message.title);
        engine::Log::Info("body: " + message.body);
    }
    if (!message.from.empty()) engine::Log::Info("from: " + message.from);
    if (!message.link.empty()) engine::Log::Info("link: " + message.link);
    // The flag is gathered over the whole loop, so all the data is logged before the scene changes
    // and the scene is loaded once at most. Only the key "update" counts; its value is not looked
    // at.
    bool update = false;
    for (const auto& [key, value] : message.data) {
        engine::Log::Info("data: " + key + ": " + value);
        update = update || key == "update";
    }
    if (update) engine::SceneManager::LoadScene(UPDATE_SCENE);
}

void AnalyticsController::AnalyticsLogin() {
    sink_->LogEvent(AnalyticsSink::EVENT_LOGIN, {});
}

void AnalyticsController::ReportStoredCount(const char* key) {
    // The callers count the action up first; the count is read back at the moment of the report.
    const int count = engine::PrefsStore::Exists() ? engine::PrefsStore::Instance().GetInt(key, 0) : 0;
    // One key serves as the stored counter's name, the event name and the parameter name. With 3
    // stored under "GameClosed", the event "GameClosed" carries GameClosed = 3. Without a store,
    // or with nothing stored, it carries 0. Renaming a key therefore changes both the lookup and
    // the report.
    sink_->LogEvent(key, {{key, int64_t(count)}});
}

void AnalyticsController::SpinWheelClicked() {
    ReportStoredCount("SpinWheelOpenedCount");
}
void AnalyticsController::GhostPanelClicked() {
    ReportStoredCount("GhostPanelClicked");
}
void AnalyticsController::PlayButtonClicked() {
    ReportStoredCount("PlayButtonClicked");
}
void AnalyticsController::ExitGame() {
    ReportStoredCount("GameClosed");
}
void AnalyticsController::NextLevelClicked() {
    ReportStoredCount("NextLevelClicked");
}
void AnalyticsController::SkipLevelClicked() {
    ReportStoredCount("SkipLevelClicked");
}

// The level travels under the parameter "RestartLevel", the same text as the event name. The
// trailing blank in "Click Count " is part of that name.
void AnalyticsController::RestartLevel(int level, int count) {
    sink_->LogEvent("RestartLevel", {{"RestartLevel", int64_t(level)}, {"Click Count ", int64_t(count)}});
}

void AnalyticsController::BuyGhost(int id) {
    sink_->LogEvent("GhostBuyed", {{"GHOST ID : ", int64_t(id)}});
}

// Opens the level in both reports: an event with the level's parameters, and a progression entry
// under "Levels". AnalyticsLevelUp completes the entry with the same group and level name, so the
// two must stay alike.
void AnalyticsController::AnalyticsLevelStarted(int level) {
    sink_->LogEvent(AnalyticsSink::EVENT_LEVEL_START, LevelParams(level));
    sink_->ProgressionEvent(ProgressionStatus::Start, "Levels", LevelName(level));
}

// The tests run from low to high, so each range only sees levels the earlier ones let through.
// Level 12 fails (12 % 5 is 2) and 45 passes; 50 passes by tens while 55 fails (55 % 10 is 5).
// Zero and negative levels pass the first test.
bool AnalyticsController::IsLevelMilestone(int level) {
    if (level <= 10) return true;
    if (level <= 49) return level % 5 == 0;
    if (level <= 99) return level % 10 == 0;
    return false;
}

void AnalyticsController::AnalyticsLevelUp(int level) {
    sink_->LogEvent(AnalyticsSink::EVENT_LEVEL_UP, LevelParams(level));
    // Level 15 sends the general event and a second one whose name ends in "_15"; level 16 sends
    // the general one only. Limiting this to milestones bounds the number of distinct event names.
    if (IsLevelMilestone(level))
        sink_->LogEvent(std::string(AnalyticsSink::EVENT_LEVEL_UP) + "_" + std::to_string(level),
                        {{"level", int64_t(level)}, {AnalyticsSink::PARAM_LEVEL_NAME, LevelName(level)}});
    sink_->ProgressionEvent(ProgressionStatus::Complete, "Levels", LevelName(level));
}

// For level 4 the first service receives the number 4 and the second the text "5".
void AnalyticsController::AnalyticsHintUsed(int level) {
    sink_->LogEvent("hint_taken", {{AnalyticsSink::PARAM_LEVEL, int64_t(level)}});
    // The second service counts levels from one more (kept as the reports have always been sent).
    sink_->CustomEvent("hintUsed", {{"level", std::to_string(level + 1)}});
}

void AnalyticsController::AdShown(AdEventType type, const std::string& placement) {
    sink_->AdEvent(type, placement);
}

// The value sent is a constant and does not depend on the game's state.
void AnalyticsController::AnalyticsProgress() {
    sink_->LogEvent("progress", {{"percent", 0.4}});
}
void AnalyticsController::MoreGamesClicked() {
    sink_->LogEvent("More_Games_clicked", {{"clicked", 1.0}});
}
void AnalyticsController::AnalyticsScore() {
    sink_->LogEvent(AnalyticsSink::EVENT_POST_SCORE, {{AnalyticsSink::PARAM_SCORE, int64_t(42)}});
}
void AnalyticsController::AnalyticsGroupJoin() {
    sink_->LogEvent(AnalyticsSink::EVENT_JOIN_GROUP,
                    {{AnalyticsSink::PARAM_GROUP_ID, std::string("spoon_welders")}});
}
void AnalyticsController::AnalyticsSkipLevel(int level) {
    sink_->LogEvent("level_skip", {{AnalyticsSink::PARAM_LEVEL, int64_t(level)}});
}
void AnalyticsController::AnalyticsRewardClaimed(int rewardCount) {
    sink_->LogEvent("reward_claimed", {{"rewarded_count", int64_t(rewardCount)}});
}
void AnalyticsController::AnalyticsLanguageChange(const std::string& language) {
    sink_->LogEvent("language_change", {{"language", language}});
}
void AnalyticsController::AnalyticsRewardedNotLoaded(int level) {
    sink_->LogEvent("rewarded_not_loaded", LevelParams(level));
}
void AnalyticsController::AnalycticsNotificationData(const std::string& time) {
    sink_->LogEvent("NotificationData", {{"notificationData", time}});
}

// The text passed to the callback is the id on success and the reason on failure. The callback
// captures nothing, so it may run after the controller is gone.
void AnalyticsController::DisplayAnalyticsInstanceId() {
    sink_->RequestInstanceId([](bool ok, const std::string& idOrWhy) {
        if (ok)
            engine::Log::Info("App instance ID: " + idOrWhy);
        else
            engine::Log::Warning("analytics: the app instance ID request failed: " + idOrWhy);
    });
}

// Unlike LogTaskCompletion, this lists no error details and returns no result.
void AnalyticsController::FetchComplete(const PushTaskOutcome& fetchTask) {
    switch (fetchTask.state) {
        case PushTaskOutcome::State::Canceled: engine::Log::Info("Fetch canceled."); break;
        case PushTaskOutcome::State::Failed: engine::Log::Info("Fetch encountered an error."); break;
        case PushTaskOutcome::State::Completed: engine::Log::Info("Fetch completed successfully!"); break;
    }
}

AnalyticsParams AnalyticsController::RemoteConfigDefaults() {
    // The version is held as a floating-point value and the coin count as an integer, so a reader
    // has to ask for the matching type.
    return {{"current_app_version", 1.1}, {"Coins_Initialized", int64_t(100)}};
}

// Before the setup the flag is just remembered and passed on by InitializeServices; a push service
// that is already set is told at once as well.
void AnalyticsController::ToggleTokenOnInit() {
    tokenRegistrationOnInit = !tokenRegistrationOnInit;
    if (push_) push_->SetTokenRegistrationOnInit(tokenRegistrationOnInit);
    engine::Log::Info(std::string("analytics: push registration at start-up is now ") +
                      (tokenRegistrationOnInit ? "on" : "off"));
}

}  // namespace game
