/*
 * Answers an instance id request with failure, within the call itself.
 */
#include "game/services/null_analytics_sink.hpp"

namespace game {

void NullAnalyticsSink::RequestInstanceId(InstanceIdReport done) {
    done(false, "no analytics service in this build");
}

}  // namespace game
